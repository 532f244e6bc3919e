CREATE ROLE {leraar} LOGIN NOINHERIT NOCREATEDB NOCREATEROLE PASSWORD {leraar_wachtwoord};
CREATE ROLE {leerling} LOGIN NOINHERIT NOCREATEDB NOCREATEROLE;
CREATE ROLE {spelers} NOLOGIN NOINHERIT NOCREATEDB NOCREATEROLE;
INSERT INTO valtekst_geheim.klas (sleutel, waarde)
VALUES ('leraar', {leraar_tekst}), ('leerling', {leerling_tekst}), ('spelers', {spelers_tekst}),
       ('voorvoegsel', {voorvoegsel_tekst});
CREATE VIEW klas_overzicht AS
SELECT k.naam,
       COUNT(a.id) AS antwoorden,
       COUNT(a.id) FILTER (WHERE a.uitkomst = 'goed') AS goed,
       COUNT(a.id) FILTER (WHERE a.uitkomst IN ('fout', 'te laat')) AS gemist,
       MAX(a.dag) AS laatste_dag
FROM kinderen k
LEFT JOIN antwoorden a ON a.kind = k.id
GROUP BY k.id, k.naam;
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO {leraar}
