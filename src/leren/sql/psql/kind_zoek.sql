SELECT id, naam FROM kinderen WHERE sleutel = :sleutel
