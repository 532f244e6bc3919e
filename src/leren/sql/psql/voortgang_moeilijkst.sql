SELECT v.woord, v.vak, COUNT(a.id) AS gemist
FROM vakken v
JOIN antwoorden a ON a.kind = v.kind AND a.woord = v.woord AND a.uitkomst IN ('fout', 'te laat')
WHERE v.kind = :kind
GROUP BY v.woord, v.vak
ORDER BY gemist DESC, v.woord COLLATE "C"
LIMIT 10
