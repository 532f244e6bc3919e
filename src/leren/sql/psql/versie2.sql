CREATE TABLE vakken (
    kind BIGINT NOT NULL REFERENCES kinderen (id),
    woord TEXT NOT NULL,
    niveau INTEGER NOT NULL,
    vak INTEGER NOT NULL,
    laatst_gevraagd DATE NOT NULL,
    PRIMARY KEY (kind, woord)
);
CREATE INDEX antwoorden_kind_dag ON antwoorden (kind, dag);
CREATE INDEX antwoorden_kind_woord ON antwoorden (kind, woord);
UPDATE schema_versie SET versie = 2
