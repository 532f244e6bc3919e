DELETE FROM antwoorden WHERE kind = :kind
