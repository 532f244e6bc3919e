-- A child is a name within one login: a computer's or a child's own. No
-- login can then add to, read or move another login's children.
ALTER TABLE kinderen DROP CONSTRAINT kinderen_sleutel_key;
CREATE UNIQUE INDEX kinderen_login_sleutel ON kinderen ((COALESCE(login, '')), sleutel);

-- What the server stores is checked by the server. Rows stored before stay
-- as they are.
ALTER TABLE kinderen ADD CONSTRAINT kind_lengtes
    CHECK (char_length(btrim(naam)) BETWEEN 1 AND 64 AND char_length(sleutel) BETWEEN 1 AND 64) NOT VALID;
ALTER TABLE antwoorden ADD CONSTRAINT antwoord_uitkomst
    CHECK (uitkomst IN ('goed', 'fout', 'te laat', 'bijna')) NOT VALID;
ALTER TABLE antwoorden ADD CONSTRAINT antwoord_niveau CHECK (niveau BETWEEN 0 AND 4) NOT VALID;
ALTER TABLE antwoorden ADD CONSTRAINT antwoord_dag
    CHECK (dag BETWEEN DATE '2000-01-01' AND DATE '2200-01-01'
           AND dag BETWEEN (moment AT TIME ZONE 'UTC')::date - 1 AND (moment AT TIME ZONE 'UTC')::date + 1) NOT VALID;
ALTER TABLE antwoorden ADD CONSTRAINT antwoord_duur CHECK (duur_ms BETWEEN 0 AND 86400000) NOT VALID;
ALTER TABLE antwoorden ADD CONSTRAINT antwoord_lengtes
    CHECK (char_length(woord) BETWEEN 1 AND 64 AND char_length(getikt) <= 200
           AND char_length(uid) BETWEEN 1 AND 64 AND char_length(computer) <= 255) NOT VALID;
ALTER TABLE reeksen ADD CONSTRAINT reeks_waarden
    CHECK (niveau BETWEEN 0 AND 4 AND aantal BETWEEN 1 AND 1000 AND goed BETWEEN 0 AND aantal
           AND punten BETWEEN 0 AND 4 * aantal) NOT VALID;
ALTER TABLE reeksen ADD CONSTRAINT reeks_dag
    CHECK (dag BETWEEN DATE '2000-01-01' AND DATE '2200-01-01'
           AND dag BETWEEN (moment AT TIME ZONE 'UTC')::date - 1 AND (moment AT TIME ZONE 'UTC')::date + 1) NOT VALID;
ALTER TABLE reeksen ADD CONSTRAINT reeks_lengtes
    CHECK (char_length(uid) BETWEEN 1 AND 64 AND char_length(gemist) <= 65 * 1000
           AND char_length(computer) <= 255) NOT VALID;
ALTER TABLE vakken ADD CONSTRAINT vak_waarden
    CHECK (vak BETWEEN 1 AND 3 AND niveau BETWEEN 0 AND 4 AND char_length(woord) BETWEEN 1 AND 64) NOT VALID;

-- How much each login stored on each day, so one login cannot fill the
-- server: a child answers a word in a few seconds at best.
CREATE TABLE valtekst_aantallen (
    login TEXT NOT NULL,
    dag DATE NOT NULL,
    aantal INTEGER NOT NULL,
    PRIMARY KEY (login, dag)
);

-- Answers and series a computer sent that the server refused for good: the
-- computer keeps them in its own file, and the teacher reads here that
-- they never arrived.
CREATE TABLE valtekst_geweigerd (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    login TEXT NOT NULL,
    moment TIMESTAMPTZ NOT NULL,
    soort TEXT NOT NULL,
    uid TEXT NOT NULL,
    reden TEXT NOT NULL,
    computer TEXT NOT NULL
);

-- The class's logins and their passwords, for the administrator's repair
-- only: a schema of its own, so no default grant of the public schema ever
-- reaches it.
CREATE SCHEMA valtekst_geheim;
REVOKE ALL ON SCHEMA valtekst_geheim FROM PUBLIC;
CREATE TABLE valtekst_geheim.klas (
    sleutel TEXT PRIMARY KEY,
    waarde TEXT NOT NULL
);
CREATE TABLE valtekst_geheim.logins (
    login TEXT PRIMARY KEY,
    wachtwoord TEXT NOT NULL,
    soort TEXT NOT NULL,
    computer TEXT NOT NULL,
    gemaakt TIMESTAMPTZ NOT NULL
);
CREATE SEQUENCE valtekst_geheim.login_nummer;

-- Counts one thing stored by the session's login today; refuses past the
-- day's limit with a code that says "try again later", never "refused for
-- good". The session's login, not the function's owner: every function
-- below runs as its owner.
CREATE FUNCTION valtekst_tel() RETURNS void
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    n INTEGER;
BEGIN
    INSERT INTO valtekst_aantallen AS t (login, dag, aantal) VALUES (session_user, current_date, 1)
    ON CONFLICT (login, dag) DO UPDATE SET aantal = t.aantal + 1
    RETURNING t.aantal INTO n;
    IF n > 20000 THEN
        RAISE EXCEPTION 'this login stored 20000 things today' USING ERRCODE = '53400';
    END IF;
END
$$;

-- The child of this name on the session's login, made when it is new.
CREATE FUNCTION valtekst_kind(p_naam TEXT, p_sleutel TEXT) RETURNS BIGINT
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    v_id BIGINT;
BEGIN
    SELECT id INTO v_id FROM kinderen WHERE login = session_user AND sleutel = p_sleutel;
    IF v_id IS NULL THEN
        INSERT INTO kinderen (naam, sleutel, login) VALUES (btrim(p_naam), p_sleutel, session_user)
        ON CONFLICT ((COALESCE(login, '')), sleutel) DO NOTHING
        RETURNING id INTO v_id;
        IF v_id IS NULL THEN
            SELECT id INTO v_id FROM kinderen WHERE login = session_user AND sleutel = p_sleutel;
        END IF;
    END IF;
    RETURN v_id;
END
$$;

-- Stores one answer of a child of the session's login, and moves that
-- child's box for the word: a miss puts it in box 1, right on a later day
-- one box up, right in the last box lets it go, a same-sounding answer
-- leaves it. Boxes follow from answers alone; no login writes them. An
-- answer whose uid is there already changes nothing: false.
CREATE FUNCTION valtekst_antwoord(p_uid TEXT, p_naam TEXT, p_sleutel TEXT, p_woord TEXT, p_niveau INTEGER,
                                  p_getikt TEXT, p_uitkomst TEXT, p_moment TIMESTAMPTZ, p_dag DATE,
                                  p_duur_ms BIGINT, p_computer TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    v_kind BIGINT;
    v_id BIGINT;
    v_vak INTEGER;
    v_laatst DATE;
BEGIN
    PERFORM valtekst_tel();
    IF p_dag > current_date + 1 OR p_moment > now() + INTERVAL '1 day' THEN
        RAISE EXCEPTION 'an answer from the future' USING ERRCODE = '22008';
    END IF;
    v_kind := valtekst_kind(p_naam, p_sleutel);
    INSERT INTO antwoorden (uid, kind, woord, niveau, getikt, uitkomst, moment, dag, duur_ms, computer, verzonden)
    VALUES (p_uid, v_kind, p_woord, p_niveau, p_getikt, p_uitkomst, p_moment, p_dag, p_duur_ms, p_computer, 1)
    ON CONFLICT (uid) DO NOTHING
    RETURNING id INTO v_id;
    IF v_id IS NULL THEN
        RETURN false;
    END IF;
    IF p_uitkomst = 'bijna' THEN
        RETURN true;
    END IF;
    IF p_uitkomst IN ('fout', 'te laat') THEN
        INSERT INTO vakken (kind, woord, niveau, vak, laatst_gevraagd) VALUES (v_kind, p_woord, p_niveau, 1, p_dag)
        ON CONFLICT (kind, woord) DO UPDATE SET niveau = excluded.niveau, vak = 1,
            laatst_gevraagd = excluded.laatst_gevraagd;
        RETURN true;
    END IF;
    SELECT vak, laatst_gevraagd INTO v_vak, v_laatst FROM vakken WHERE kind = v_kind AND woord = p_woord FOR UPDATE;
    IF NOT FOUND THEN
        RETURN true;
    END IF;
    IF p_dag > v_laatst THEN
        IF v_vak >= 3 THEN
            DELETE FROM vakken WHERE kind = v_kind AND woord = p_woord;
            RETURN true;
        END IF;
        v_vak := v_vak + 1;
    END IF;
    UPDATE vakken SET vak = v_vak, laatst_gevraagd = p_dag WHERE kind = v_kind AND woord = p_woord;
    RETURN true;
END
$$;

-- Stores one finished series of a child of the session's login.
CREATE FUNCTION valtekst_reeks(p_uid TEXT, p_naam TEXT, p_sleutel TEXT, p_moment TIMESTAMPTZ, p_dag DATE,
                               p_niveau INTEGER, p_aantal INTEGER, p_punten INTEGER, p_goed INTEGER,
                               p_gemist TEXT, p_computer TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    v_id BIGINT;
BEGIN
    PERFORM valtekst_tel();
    IF p_dag > current_date + 1 OR p_moment > now() + INTERVAL '1 day' THEN
        RAISE EXCEPTION 'a series from the future' USING ERRCODE = '22008';
    END IF;
    INSERT INTO reeksen (uid, kind, moment, dag, niveau, aantal, punten, goed, gemist, computer, verzonden)
    VALUES (p_uid, valtekst_kind(p_naam, p_sleutel), p_moment, p_dag, p_niveau, p_aantal, p_punten, p_goed,
            p_gemist, p_computer, 1)
    ON CONFLICT (uid) DO NOTHING
    RETURNING id INTO v_id;
    RETURN v_id IS NOT NULL;
END
$$;

-- The boxes of a child of the session's login.
CREATE FUNCTION valtekst_vakken(p_sleutel TEXT)
RETURNS TABLE (woord TEXT, niveau INTEGER, vak INTEGER, laatst_gevraagd DATE)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
    SELECT v.woord, v.niveau, v.vak, v.laatst_gevraagd
    FROM vakken v
    JOIN kinderen k ON k.id = v.kind
    WHERE k.login = session_user AND k.sleutel = p_sleutel
$$;

CREATE FUNCTION valtekst_klaswoorden() RETURNS TEXT
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
    SELECT inhoud FROM klaswoorden WHERE id = 1
$$;

-- Notes for the teacher that an answer or series of this login was
-- refused for good.
CREATE FUNCTION valtekst_meld_geweigerd(p_soort TEXT, p_uid TEXT, p_reden TEXT) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
    PERFORM valtekst_tel();
    INSERT INTO valtekst_geweigerd (login, moment, soort, uid, reden, computer)
    VALUES (session_user, now(), left(p_soort, 20), left(p_uid, 64), left(p_reden, 500),
            COALESCE((SELECT l.computer FROM valtekst_geheim.logins l WHERE l.login = session_user), ''));
END
$$;

-- What the session's login is in its class: 'leraar', 'speler' (a
-- computer's or a child's own login), 'aanmelding' (the address every
-- computer joins with), or '' for anything else.
CREATE FUNCTION valtekst_rol() RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    v_rol TEXT;
BEGIN
    FOR v_rol IN SELECT sleutel FROM valtekst_geheim.klas
                 WHERE sleutel IN ('leraar', 'spelers', 'leerling')
                   AND EXISTS (SELECT 1 FROM pg_roles WHERE rolname = waarde)
                   AND pg_has_role(session_user, waarde, 'MEMBER')
                 ORDER BY CASE sleutel WHEN 'leraar' THEN 1 WHEN 'spelers' THEN 2 ELSE 3 END
    LOOP
        RETURN CASE v_rol WHEN 'spelers' THEN 'speler' WHEN 'leerling' THEN 'aanmelding' ELSE v_rol END;
    END LOOP;
    RETURN '';
END
$$;

-- The limits of a class's login, set again whatever the login did to its
-- own defaults.
CREATE FUNCTION valtekst_zet_grenzen(p_login TEXT, p_verbindingen INTEGER) RETURNS void
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
BEGIN
    EXECUTE format('ALTER ROLE %I RESET ALL', p_login);
    EXECUTE format('ALTER ROLE %I CONNECTION LIMIT %s', p_login, p_verbindingen);
    EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', p_login, '20s');
    EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', p_login, '3s');
    EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', p_login, '60s');
    EXECUTE format('ALTER ROLE %I SET idle_session_timeout = %L', p_login, '30min');
    EXECUTE format('ALTER ROLE %I SET default_transaction_read_only = off', p_login);
END
$$;

-- How many computers a class may have: each login may hold two
-- connections, and what is left of the server's connections stays free
-- for the teacher and the administrator whatever the logins do.
CREATE FUNCTION valtekst_meeste_logins() RETURNS INTEGER
LANGUAGE sql STABLE SET search_path = public, pg_temp AS $$
    SELECT GREATEST(0, (current_setting('max_connections')::INTEGER
                        - current_setting('superuser_reserved_connections')::INTEGER - 12) / 2)
$$;

-- Makes a login of the class (or gives an existing one a new password),
-- with a long random password made here, so the password never stands in
-- a statement's text; returns it. `p_soort`: 'computer' and 'kind' play
-- (members of the players' group), 'aanmelding' only joins computers.
CREATE FUNCTION valtekst_maak_login(p_login TEXT, p_soort TEXT, p_computer TEXT) RETURNS TEXT
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    v_spelers TEXT;
    v_wachtwoord TEXT;
BEGIN
    SELECT waarde INTO v_spelers FROM valtekst_geheim.klas WHERE sleutel = 'spelers';
    IF v_spelers IS NULL THEN
        RAISE EXCEPTION 'this database is no class' USING ERRCODE = '55000';
    END IF;
    v_wachtwoord := replace(gen_random_uuid()::TEXT, '-', '') || replace(gen_random_uuid()::TEXT, '-', '');
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = p_login) THEN
        EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', p_login, v_wachtwoord);
    ELSE
        EXECUTE format('CREATE ROLE %I LOGIN NOCREATEDB NOCREATEROLE PASSWORD %L', p_login, v_wachtwoord);
    END IF;
    IF p_soort = 'aanmelding' THEN
        EXECUTE format('ALTER ROLE %I NOINHERIT', p_login);
    ELSE
        EXECUTE format('ALTER ROLE %I INHERIT', p_login);
        EXECUTE format('GRANT %I TO %I', v_spelers, p_login);
    END IF;
    PERFORM valtekst_zet_grenzen(p_login, CASE p_soort WHEN 'aanmelding' THEN 4 ELSE 2 END);
    INSERT INTO valtekst_geheim.logins (login, wachtwoord, soort, computer, gemaakt)
    VALUES (p_login, v_wachtwoord, p_soort, left(COALESCE(p_computer, ''), 255), now())
    ON CONFLICT (login) DO UPDATE SET wachtwoord = excluded.wachtwoord, soort = excluded.soort;
    RETURN v_wachtwoord;
END
$$;

-- Gives a computer that joins with the class's address a login of its
-- own; its name says nothing of the computer or of a child.
CREATE FUNCTION valtekst_aanmelden(p_computer TEXT) RETURNS TABLE (login TEXT, wachtwoord TEXT)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    v_login TEXT;
BEGIN
    -- No lock for the count: a join held open by one session must not stop
    -- the others, and two joins at one moment may pass the limit by one.
    IF (SELECT COUNT(*) FROM valtekst_geheim.logins WHERE soort <> 'aanmelding') >= valtekst_meeste_logins() THEN
        RAISE EXCEPTION 'this class has as many computers as the server takes' USING ERRCODE = '53400';
    END IF;
    v_login := (SELECT waarde FROM valtekst_geheim.klas WHERE sleutel = 'voorvoegsel')
               || '_c' || nextval('valtekst_geheim.login_nummer');
    RETURN QUERY SELECT v_login, valtekst_maak_login(v_login, 'computer', p_computer);
END
$$;

-- The administrator's repair: every login of the class back to the
-- password, defaults and limits it was given, and its sessions ended, which
-- lets go of whatever they held. Only the owner may run it.
CREATE FUNCTION valtekst_herstel() RETURNS INTEGER
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    v_rij RECORD;
    v_aantal INTEGER := 0;
BEGIN
    FOR v_rij IN SELECT l.login, l.wachtwoord, l.soort FROM valtekst_geheim.logins l
                 WHERE EXISTS (SELECT 1 FROM pg_roles WHERE rolname = l.login)
    LOOP
        EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', v_rij.login, v_rij.wachtwoord);
        PERFORM valtekst_zet_grenzen(v_rij.login, CASE v_rij.soort WHEN 'aanmelding' THEN 4 ELSE 2 END);
        v_aantal := v_aantal + 1;
    END LOOP;
    -- The class's address for joining keeps its password where the
    -- administrator never gave it to the server (a class made by an
    -- earlier version of the game): its computers have it.
    FOR v_rij IN SELECT k.sleutel, k.waarde FROM valtekst_geheim.klas k
                 WHERE k.sleutel IN ('leraar', 'leerling')
                   AND EXISTS (SELECT 1 FROM pg_roles WHERE rolname = k.waarde)
    LOOP
        PERFORM valtekst_zet_grenzen(v_rij.waarde, CASE v_rij.sleutel WHEN 'leraar' THEN 10 ELSE 4 END);
        v_aantal := v_aantal + 1;
    END LOOP;
    FOR v_rij IN SELECT a.pid FROM pg_stat_activity a
                 WHERE a.datname = current_database() AND a.pid <> pg_backend_pid()
                   AND (a.usename IN (SELECT l.login FROM valtekst_geheim.logins l)
                        OR a.usename IN (SELECT k.waarde FROM valtekst_geheim.klas k
                                         WHERE k.sleutel IN ('leraar', 'leerling')))
    LOOP
        BEGIN
            PERFORM pg_terminate_backend(v_rij.pid);
        EXCEPTION WHEN insufficient_privilege THEN
            NULL;
        END;
    END LOOP;
    RETURN v_aantal;
END
$$;

REVOKE ALL ON FUNCTION valtekst_tel(), valtekst_kind(TEXT, TEXT),
    valtekst_antwoord(TEXT, TEXT, TEXT, TEXT, INTEGER, TEXT, TEXT, TIMESTAMPTZ, DATE, BIGINT, TEXT),
    valtekst_reeks(TEXT, TEXT, TEXT, TIMESTAMPTZ, DATE, INTEGER, INTEGER, INTEGER, INTEGER, TEXT, TEXT),
    valtekst_vakken(TEXT), valtekst_klaswoorden(), valtekst_meld_geweigerd(TEXT, TEXT, TEXT),
    valtekst_zet_grenzen(TEXT, INTEGER), valtekst_meeste_logins(),
    valtekst_maak_login(TEXT, TEXT, TEXT), valtekst_aanmelden(TEXT), valtekst_herstel() FROM PUBLIC;
UPDATE schema_versie SET versie = 4
