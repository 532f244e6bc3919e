SELECT valtekst_antwoord($1, $2, $3, $4, $5::INTEGER, $6, $7, $8::TIMESTAMPTZ, $9::DATE, $10::BIGINT, $11)
