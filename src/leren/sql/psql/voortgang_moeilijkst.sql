SELECT v.woord, MIN(v.vak), COUNT(a.id) AS gemist
FROM vakken v
JOIN antwoorden a ON a.kind = v.kind AND a.woord = v.woord AND a.uitkomst IN ('fout', 'te laat')
WHERE v.kind IN (SELECT k2.id FROM kinderen k2 WHERE k2.sleutel = (SELECT k1.sleutel FROM kinderen k1 WHERE k1.id = :kind))
GROUP BY v.woord
ORDER BY gemist DESC, v.woord COLLATE "C"
LIMIT 10
