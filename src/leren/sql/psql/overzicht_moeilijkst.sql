SELECT kind, woord, vak, gemist
FROM (SELECT v.kind, v.woord, v.vak, COUNT(*) AS gemist,
             ROW_NUMBER() OVER (PARTITION BY v.kind ORDER BY COUNT(*) DESC, v.woord) AS rang
      FROM vakken v
      JOIN antwoorden a ON a.kind = v.kind AND a.woord = v.woord AND a.uitkomst IN ('fout', 'te laat')
      GROUP BY v.kind, v.woord, v.vak) gerangschikt
WHERE rang <= 10
ORDER BY kind, rang
