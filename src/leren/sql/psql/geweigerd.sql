SELECT g.login, g.moment, g.soort, g.uid, g.reden, g.computer
FROM valtekst_geweigerd g
ORDER BY g.moment, g.id
