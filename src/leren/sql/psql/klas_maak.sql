CREATE ROLE {leraar} LOGIN NOINHERIT NOCREATEDB NOCREATEROLE PASSWORD {leraar_wachtwoord};
CREATE ROLE {leerling} LOGIN NOCREATEDB NOCREATEROLE PASSWORD {leerling_wachtwoord};
REVOKE ALL ON DATABASE {database} FROM PUBLIC;
GRANT CONNECT ON DATABASE {database} TO {leraar}, {leerling};
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO {leraar}, {leerling};
CREATE VIEW klas_overzicht AS
SELECT k.naam,
       COUNT(a.id) AS antwoorden,
       COUNT(a.id) FILTER (WHERE a.uitkomst = 'goed') AS goed,
       COUNT(a.id) FILTER (WHERE a.uitkomst IN ('fout', 'te laat')) AS gemist,
       MAX(a.dag) AS laatste_dag
FROM kinderen k
LEFT JOIN antwoorden a ON a.kind = k.id
GROUP BY k.id, k.naam;
GRANT SELECT ON ALL TABLES IN SCHEMA public TO {leraar};
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO {leraar};
GRANT SELECT ON schema_versie TO {leerling};
GRANT SELECT, INSERT (naam, sleutel) ON kinderen TO {leerling}, {leraar};
GRANT SELECT (id, uid, kind, woord, uitkomst, dag),
      INSERT (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms, computer, verzonden)
      ON antwoorden TO {leerling}, {leraar};
GRANT SELECT, INSERT, UPDATE (niveau, vak, laatst_gevraagd), DELETE ON vakken TO {leerling}, {leraar};
GRANT SELECT (uid), INSERT (uid, kind, moment, dag, niveau, aantal, punten, goed, gemist, computer, verzonden)
      ON reeksen TO {leerling}, {leraar};
GRANT SELECT ON klaswoorden TO {leerling};
GRANT INSERT, UPDATE ON klaswoorden TO {leraar};
ALTER TABLE kinderen ENABLE ROW LEVEL SECURITY;
ALTER TABLE antwoorden ENABLE ROW LEVEL SECURITY;
ALTER TABLE vakken ENABLE ROW LEVEL SECURITY;
ALTER TABLE reeksen ENABLE ROW LEVEL SECURITY;
CREATE POLICY klas_leraar ON kinderen TO {leraar} USING (true) WITH CHECK (true);
CREATE POLICY klas_leraar ON antwoorden TO {leraar} USING (true) WITH CHECK (true);
CREATE POLICY klas_leraar ON vakken TO {leraar} USING (true) WITH CHECK (true);
CREATE POLICY klas_leraar ON reeksen TO {leraar} USING (true) WITH CHECK (true);
CREATE POLICY klas_leerling ON kinderen TO {leerling}
    USING (login IS NULL OR login = current_user) WITH CHECK (login IS NULL OR login = current_user);
CREATE POLICY klas_leerling ON antwoorden TO {leerling}
    USING (kind IN (SELECT id FROM kinderen)) WITH CHECK (kind IN (SELECT id FROM kinderen));
CREATE POLICY klas_leerling ON vakken TO {leerling}
    USING (kind IN (SELECT id FROM kinderen)) WITH CHECK (kind IN (SELECT id FROM kinderen));
CREATE POLICY klas_leerling ON reeksen TO {leerling}
    USING (kind IN (SELECT id FROM kinderen)) WITH CHECK (kind IN (SELECT id FROM kinderen))
