SELECT k.sleutel, a.woord
FROM antwoorden a
JOIN kinderen k ON k.id = a.kind
WHERE a.dag >= :weekbegin AND a.uitkomst IN ('fout', 'te laat')
GROUP BY k.sleutel, a.woord
ORDER BY k.sleutel, a.woord
