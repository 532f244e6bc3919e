SELECT r.uid, k.naam, r.moment, r.niveau, r.aantal, r.punten, r.goed, r.gemist, r.computer
FROM reeksen r
JOIN kinderen k ON k.id = r.kind
WHERE r.verzonden = 0
ORDER BY r.id
LIMIT :hoeveel
