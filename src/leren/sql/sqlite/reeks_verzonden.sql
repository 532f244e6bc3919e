UPDATE reeksen SET verzonden = 1 WHERE uid = :uid
