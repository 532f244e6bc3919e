SELECT woord,
       SUM(CASE WHEN uitkomst = 'goed' THEN 1 ELSE 0 END),
       SUM(CASE WHEN uitkomst IN ('fout', 'te laat') THEN 1 ELSE 0 END)
FROM antwoorden
WHERE kind IN (SELECT k2.id FROM kinderen k2 WHERE k2.sleutel = (SELECT k1.sleutel FROM kinderen k1 WHERE k1.id = :kind)) AND dag >= :van AND dag <= :tot
GROUP BY woord
ORDER BY woord COLLATE "C"
