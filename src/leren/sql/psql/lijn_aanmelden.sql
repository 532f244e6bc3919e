SELECT login, wachtwoord FROM valtekst_aanmelden($1)
