SELECT id FROM kinderen
