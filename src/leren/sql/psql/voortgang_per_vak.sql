SELECT vak, COUNT(DISTINCT woord) FROM vakken WHERE kind IN (SELECT k2.id FROM kinderen k2 WHERE k2.sleutel = (SELECT k1.sleutel FROM kinderen k1 WHERE k1.id = :kind)) GROUP BY vak
