INSERT INTO klaswoorden (id, inhoud, gewijzigd) VALUES (1, :inhoud, :gewijzigd)
ON CONFLICT (id) DO UPDATE SET inhoud = excluded.inhoud, gewijzigd = excluded.gewijzigd
