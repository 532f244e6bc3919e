ALTER TABLE antwoorden ADD COLUMN uid TEXT;
ALTER TABLE antwoorden ADD COLUMN computer TEXT NOT NULL DEFAULT '';
ALTER TABLE antwoorden ADD COLUMN verzonden INTEGER NOT NULL DEFAULT 0;
UPDATE antwoorden SET uid = replace(gen_random_uuid()::text, '-', '') WHERE uid IS NULL;
CREATE UNIQUE INDEX antwoorden_uid ON antwoorden (uid);
CREATE INDEX antwoorden_onverzonden ON antwoorden (id) WHERE verzonden = 0;
CREATE INDEX antwoorden_kind_moment ON antwoorden (kind, moment);
CREATE INDEX antwoorden_gemist ON antwoorden (kind, woord) WHERE uitkomst IN ('fout', 'te laat');
ALTER TABLE kinderen ADD COLUMN login TEXT;
CREATE TABLE reeksen (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    kind BIGINT NOT NULL REFERENCES kinderen (id),
    moment TIMESTAMPTZ NOT NULL,
    dag DATE NOT NULL,
    niveau INTEGER NOT NULL,
    aantal INTEGER NOT NULL,
    punten INTEGER NOT NULL,
    goed INTEGER NOT NULL,
    gemist TEXT NOT NULL,
    computer TEXT NOT NULL,
    verzonden INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX reeksen_kind_dag ON reeksen (kind, dag);
CREATE INDEX reeksen_onverzonden ON reeksen (id) WHERE verzonden = 0;
CREATE TABLE klaswoorden (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    inhoud TEXT NOT NULL,
    gewijzigd TIMESTAMPTZ NOT NULL
);
UPDATE schema_versie SET versie = 3
