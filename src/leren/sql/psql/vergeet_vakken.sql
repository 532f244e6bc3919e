DELETE FROM vakken WHERE kind = :kind
