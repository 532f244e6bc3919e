SET application_name = 'valtekst'
