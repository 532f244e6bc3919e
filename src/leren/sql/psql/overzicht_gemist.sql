SELECT kind, woord
FROM antwoorden
WHERE dag >= :weekbegin AND uitkomst IN ('fout', 'te laat')
GROUP BY kind, woord
ORDER BY kind, woord COLLATE "C"
