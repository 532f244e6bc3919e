SELECT valtekst_rol()
