SELECT has_table_privilege('reeksen', 'SELECT') AND has_table_privilege('klaswoorden', 'UPDATE')
