SELECT k.id, k.naam,
       (SELECT COUNT(*) FROM reeksen r WHERE r.kind = k.id AND r.dag >= :weekbegin),
       (SELECT COUNT(*) FROM antwoorden a
         WHERE a.kind = k.id AND a.dag >= :weekbegin AND a.uitkomst = 'goed'),
       (SELECT COUNT(*) FROM antwoorden a
         WHERE a.kind = k.id AND a.dag >= :weekbegin AND a.uitkomst IN ('fout', 'te laat')),
       (SELECT MAX(a.moment) FROM antwoorden a WHERE a.kind = k.id)
FROM kinderen k
ORDER BY k.sleutel
