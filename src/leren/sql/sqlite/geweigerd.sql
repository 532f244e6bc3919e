SELECT '', a.moment, 'antwoord', a.uid, '', a.computer FROM antwoorden a WHERE a.verzonden = 2
UNION ALL
SELECT '', r.moment, 'reeks', r.uid, '', r.computer FROM reeksen r WHERE r.verzonden = 2
ORDER BY 2
