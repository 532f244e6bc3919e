INSERT INTO reeksen (uid, kind, moment, dag, niveau, aantal, punten, goed, gemist, computer, verzonden)
VALUES (:uid, :kind, :moment, :dag, :niveau, :aantal, :punten, :goed, :gemist, :computer, :verzonden)
ON CONFLICT (uid) DO NOTHING
