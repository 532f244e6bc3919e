SELECT vak, COUNT(*) FROM vakken WHERE kind = :kind GROUP BY vak
