INSERT INTO kinderen (naam, sleutel) VALUES (:naam, :sleutel) ON CONFLICT ((COALESCE(login, '')), sleutel) DO NOTHING
