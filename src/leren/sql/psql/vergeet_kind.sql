DELETE FROM kinderen WHERE id = :kind
