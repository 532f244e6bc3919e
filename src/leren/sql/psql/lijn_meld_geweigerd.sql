SELECT valtekst_meld_geweigerd($1, $2, $3)
