INSERT INTO kinderen (naam, sleutel) VALUES (:naam, :sleutel) ON CONFLICT (sleutel) DO NOTHING
