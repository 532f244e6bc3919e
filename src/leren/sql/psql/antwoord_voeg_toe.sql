INSERT INTO antwoorden (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms, computer, verzonden)
VALUES (:uid, :kind, :woord, :niveau, :getikt, :uitkomst, :moment, :dag, :duur_ms, :computer, :verzonden)
ON CONFLICT (uid) DO NOTHING
RETURNING id
