INSERT INTO vakken (kind, woord, niveau, vak, laatst_gevraagd)
VALUES (:kind, :woord, :niveau, :vak, :laatst_gevraagd)
ON CONFLICT (kind, woord) DO UPDATE SET niveau = excluded.niveau, vak = excluded.vak,
    laatst_gevraagd = excluded.laatst_gevraagd
