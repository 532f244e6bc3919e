CREATE TABLE schema_versie (versie INTEGER NOT NULL);
CREATE TABLE kinderen (
    id INTEGER PRIMARY KEY,
    naam TEXT NOT NULL,
    sleutel TEXT NOT NULL UNIQUE
);
CREATE TABLE antwoorden (
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL REFERENCES kinderen (id),
    woord TEXT NOT NULL,
    niveau INTEGER NOT NULL,
    getikt TEXT NOT NULL,
    uitkomst TEXT NOT NULL,
    moment TEXT NOT NULL,
    dag TEXT NOT NULL,
    duur_ms INTEGER NOT NULL
);
INSERT INTO schema_versie (versie) VALUES (1)
