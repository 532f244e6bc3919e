SELECT woord, niveau, vak, laatst_gevraagd FROM valtekst_vakken($1)
