SELECT niveau, vak, laatst_gevraagd FROM vakken WHERE kind = :kind AND woord = :woord
