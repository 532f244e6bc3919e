DELETE FROM reeksen WHERE kind = :kind
