UPDATE antwoorden SET verzonden = 2 WHERE uid = :uid
