SELECT k.sleutel, k.naam, a.woord, a.uitkomst, a.dag
FROM antwoorden a
JOIN kinderen k ON k.id = a.kind
ORDER BY k.sleutel, a.id
