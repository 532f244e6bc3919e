UPDATE reeksen SET verzonden = 2 WHERE uid = :uid
