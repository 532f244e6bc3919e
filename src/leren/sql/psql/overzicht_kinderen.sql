SELECT per.sleutel,
       (SELECT k2.naam FROM kinderen k2 WHERE k2.sleutel = per.sleutel ORDER BY k2.id LIMIT 1),
       SUM(per.reeksen), SUM(per.goed), SUM(per.gemist), MAX(per.laatst)
FROM (SELECT k.sleutel,
             (SELECT COUNT(*) FROM reeksen r WHERE r.kind = k.id AND r.dag >= :weekbegin) AS reeksen,
             (SELECT COUNT(*) FROM antwoorden a
               WHERE a.kind = k.id AND a.dag >= :weekbegin AND a.uitkomst = 'goed') AS goed,
             (SELECT COUNT(*) FROM antwoorden a
               WHERE a.kind = k.id AND a.dag >= :weekbegin AND a.uitkomst IN ('fout', 'te laat')) AS gemist,
             (SELECT MAX(a.moment) FROM antwoorden a WHERE a.kind = k.id) AS laatst
      FROM kinderen k) per
GROUP BY per.sleutel
ORDER BY per.sleutel
