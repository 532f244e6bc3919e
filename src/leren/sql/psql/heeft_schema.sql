SELECT COUNT(*) FROM pg_class
WHERE relname = 'schema_versie' AND relnamespace = current_schema()::regnamespace
