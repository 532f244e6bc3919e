SELECT sleutel, woord, vak, gemist
FROM (SELECT k.sleutel, v.woord, MIN(v.vak) AS vak, COUNT(*) AS gemist,
             ROW_NUMBER() OVER (PARTITION BY k.sleutel ORDER BY COUNT(*) DESC, v.woord) AS rang
      FROM vakken v
      JOIN kinderen k ON k.id = v.kind
      JOIN antwoorden a ON a.kind = v.kind AND a.woord = v.woord AND a.uitkomst IN ('fout', 'te laat')
      GROUP BY k.sleutel, v.woord) gerangschikt
WHERE rang <= 10
ORDER BY sleutel, rang
