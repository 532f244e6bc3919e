SELECT valtekst_klaswoorden()
