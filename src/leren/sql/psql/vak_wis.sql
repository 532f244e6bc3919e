DELETE FROM vakken WHERE kind = :kind AND woord = :woord
