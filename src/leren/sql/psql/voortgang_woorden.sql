SELECT woord,
       SUM(CASE WHEN uitkomst = 'goed' THEN 1 ELSE 0 END),
       SUM(CASE WHEN uitkomst IN ('fout', 'te laat') THEN 1 ELSE 0 END)
FROM antwoorden
WHERE kind = :kind AND dag >= :van AND dag <= :tot
GROUP BY woord
ORDER BY woord COLLATE "C"
