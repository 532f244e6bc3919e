SET LOCAL client_min_messages = warning;
REVOKE ALL ON DATABASE {database} FROM PUBLIC;
GRANT CONNECT ON DATABASE {database} TO {leraar}, {leerling}, {spelers};
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO {leraar}, {leerling}, {spelers};
REVOKE ALL ON ALL TABLES IN SCHEMA public FROM {leerling}, {spelers}, {leraar};
REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM {leerling}, {spelers}, {leraar};
GRANT SELECT ON ALL TABLES IN SCHEMA public TO {leraar};
GRANT INSERT, UPDATE ON klaswoorden TO {leraar};
GRANT SELECT ON schema_versie TO {leerling}, {spelers};
ALTER TABLE kinderen ENABLE ROW LEVEL SECURITY;
ALTER TABLE antwoorden ENABLE ROW LEVEL SECURITY;
ALTER TABLE vakken ENABLE ROW LEVEL SECURITY;
ALTER TABLE reeksen ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS klas_leerling ON kinderen;
DROP POLICY IF EXISTS klas_leerling ON antwoorden;
DROP POLICY IF EXISTS klas_leerling ON vakken;
DROP POLICY IF EXISTS klas_leerling ON reeksen;
DROP POLICY IF EXISTS klas_leraar ON kinderen;
DROP POLICY IF EXISTS klas_leraar ON antwoorden;
DROP POLICY IF EXISTS klas_leraar ON vakken;
DROP POLICY IF EXISTS klas_leraar ON reeksen;
CREATE POLICY klas_leraar ON kinderen FOR SELECT TO {leraar} USING (true);
CREATE POLICY klas_leraar ON antwoorden FOR SELECT TO {leraar} USING (true);
CREATE POLICY klas_leraar ON vakken FOR SELECT TO {leraar} USING (true);
CREATE POLICY klas_leraar ON reeksen FOR SELECT TO {leraar} USING (true);
GRANT EXECUTE ON FUNCTION
    valtekst_antwoord(TEXT, TEXT, TEXT, TEXT, INTEGER, TEXT, TEXT, TIMESTAMPTZ, DATE, BIGINT, TEXT),
    valtekst_reeks(TEXT, TEXT, TEXT, TIMESTAMPTZ, DATE, INTEGER, INTEGER, INTEGER, INTEGER, TEXT, TEXT),
    valtekst_vakken(TEXT), valtekst_klaswoorden(), valtekst_meld_geweigerd(TEXT, TEXT, TEXT), valtekst_rol()
    TO {spelers}, {leraar};
GRANT EXECUTE ON FUNCTION valtekst_aanmelden(TEXT), valtekst_rol() TO {leerling}
