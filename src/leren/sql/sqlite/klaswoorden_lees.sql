SELECT inhoud FROM klaswoorden WHERE id = 1
