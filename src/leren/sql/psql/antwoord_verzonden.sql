UPDATE antwoorden SET verzonden = 1 WHERE uid = :uid
