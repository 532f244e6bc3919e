SELECT woord, niveau, uitkomst, dag FROM antwoorden WHERE kind = :kind ORDER BY id
