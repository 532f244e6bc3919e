SELECT woord, niveau, vak, laatst_gevraagd FROM vakken WHERE kind = :kind
