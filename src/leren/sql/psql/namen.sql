SELECT naam FROM kinderen ORDER BY sleutel COLLATE "C"
