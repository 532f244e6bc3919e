INSERT INTO antwoorden (kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms)
VALUES (:kind, :woord, :niveau, :getikt, :uitkomst, :moment, :dag, :duur_ms)
