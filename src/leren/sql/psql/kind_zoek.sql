SELECT id, naam FROM kinderen WHERE sleutel = :sleutel ORDER BY login IS NOT NULL, id LIMIT 1
