SELECT id FROM kinderen WHERE sleutel = :sleutel
