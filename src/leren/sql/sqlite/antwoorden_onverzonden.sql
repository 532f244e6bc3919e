SELECT a.uid, k.naam, a.woord, a.niveau, a.getikt, a.uitkomst, a.moment, a.duur_ms, a.computer
FROM antwoorden a
JOIN kinderen k ON k.id = a.kind
WHERE a.verzonden = 0
ORDER BY a.id
LIMIT :hoeveel
