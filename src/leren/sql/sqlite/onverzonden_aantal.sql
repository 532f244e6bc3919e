SELECT (SELECT COUNT(*) FROM antwoorden WHERE verzonden = 0)
     + (SELECT COUNT(*) FROM reeksen WHERE verzonden = 0)
