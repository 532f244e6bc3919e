SELECT versie FROM schema_versie
