#include "leren/Klas.h"

#include "leren/Beheersing.h"

#include "game/Foutjes.h"
#include "leren/Klasband.h"
#include "leren/Klasinstelling.h"
#include "leren/Klaslijn.h"
#include "leren/Leerboek.h"
#include "woorden/Categoriezoeker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <functional>

#include <termios.h>
#include <unistd.h>

namespace {

// The server cuts longer names short, which could make the two roles one.
constexpr int LangsteNaam = 63;

// Enough for any guess over the network: 32 of 62 characters, some 190 bits.
constexpr int WachtwoordLengte = 32;

// As PostgreSQL's own clients hash a password before it goes to the server.
constexpr int ScramRondes = 4096;

// A name in double quotes, whatever it holds. Not the driver's
// escapeIdentifier: that splits a name at its dots, and passes a name that
// begins with a double quote as it stands.
QString Naam(QString naam)
{
    naam.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + naam + QLatin1Char('"');
}

QString Letterlijk(QString tekst)
{
    tekst.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + tekst + QLatin1Char('\'');
}

QString NieuwWachtwoord()
{
    // Letters and digits only: an address and a configuration file carry
    // it as it is.
    static const QString tekens =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString wachtwoord;
    for (int i = 0; i < WachtwoordLengte; ++i)
        wachtwoord.append(tekens.at(QRandomGenerator::system()->bounded(int(tekens.size()))));
    return wachtwoord;
}

QByteArray Hmac(const QByteArray& sleutel, const QByteArray& bericht)
{
    return QMessageAuthenticationCode::hash(bericht, sleutel, QCryptographicHash::Sha256);
}

// The password as the server keeps it (SCRAM-SHA-256, RFC 5802 and 7677),
// so the password itself never reaches the server or its log. A password
// of letters and digits is its own SASLprep form.
QString ScramVerifier(const QString& wachtwoord)
{
    QByteArray zout(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(zout.begin(), zout.end());
    // PBKDF2 with HMAC-SHA-256; one block is the 32 bytes asked.
    const QByteArray sleutel = wachtwoord.toUtf8();
    QByteArray u = Hmac(sleutel, zout + QByteArray("\x00\x00\x00\x01", 4));
    QByteArray gezouten = u;
    for (int ronde = 1; ronde < ScramRondes; ++ronde) {
        u = Hmac(sleutel, u);
        for (int i = 0; i < gezouten.size(); ++i)
            gezouten[i] = char(gezouten[i] ^ u[i]);
    }
    const QByteArray clientSleutel = Hmac(gezouten, QByteArrayLiteral("Client Key"));
    const QByteArray opgeslagen = QCryptographicHash::hash(clientSleutel, QCryptographicHash::Sha256);
    const QByteArray serverSleutel = Hmac(gezouten, QByteArrayLiteral("Server Key"));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(ScramRondes)
        .arg(QString::fromLatin1(zout.toBase64()), QString::fromLatin1(opgeslagen.toBase64()),
             QString::fromLatin1(serverSleutel.toBase64()));
}

QString Adres(QUrl adres, const QString& rol, const QString& wachtwoord)
{
    adres.setUserName(rol, QUrl::DecodedMode);
    adres.setPassword(wachtwoord, QUrl::DecodedMode);
    return adres.toString(QUrl::FullyEncoded);
}

bool Zeg(QString* fout, const QString& tekst)
{
    if (fout)
        *fout = tekst;
    return false;
}

// The class's role names, as the database's name makes them.
struct Rollen
{
    QString leraar;
    QString leerling;
    QString spelers;
};

Rollen RollenVan(const QString& database)
{
    return {database + QStringLiteral("_leraar"), database + QStringLiteral("_leerling"),
            database + QStringLiteral("_spelers")};
}

// Runs one of the class's SQL files in the open connection's transaction,
// with the places in it filled: {naam} by an identifier, {naam_tekst} by a
// literal, {leraar_wachtwoord} by the teacher's password as the server
// keeps it.
bool VoerSjabloon(QSqlDatabase& db, const QString& bestandsnaam, const QHash<QString, QString>& plaatsen,
                  QString* fout)
{
    QFile bestand(QStringLiteral(":/leren/sql/psql/%1.sql").arg(bestandsnaam));
    if (!bestand.open(QIODevice::ReadOnly))
        return Zeg(fout, QStringLiteral("%1.sql is missing").arg(bestandsnaam));
    // Each place filled in one pass, so a name that holds a place's mark
    // is never filled in again; split before, as a name may hold a semicolon.
    static const QRegularExpression plaats(QStringLiteral("\\{(\\w+)\\}"));
    for (const QString& sjabloon : SqlOpdrachten(QString::fromUtf8(bestand.readAll()))) {
        QString opdracht;
        qsizetype na = 0;
        for (const QRegularExpressionMatch& treffer : plaats.globalMatch(sjabloon)) {
            if (!plaatsen.contains(treffer.captured(1)))
                return Zeg(fout, QStringLiteral("%1.sql names an unknown place %2")
                                     .arg(bestandsnaam, treffer.captured(0)));
            opdracht += sjabloon.mid(na, treffer.capturedStart() - na) + plaatsen.value(treffer.captured(1));
            na = treffer.capturedEnd();
        }
        opdracht += sjabloon.mid(na);
        QSqlQuery vraag(db);
        if (!vraag.exec(opdracht))
            return Zeg(fout, vraag.lastError().text());
    }
    return true;
}

QHash<QString, QString> Plaatsen(const QString& database, const Rollen& rollen)
{
    return {
        {QStringLiteral("database"), Naam(database)},
        {QStringLiteral("leraar"), Naam(rollen.leraar)},
        {QStringLiteral("leerling"), Naam(rollen.leerling)},
        {QStringLiteral("spelers"), Naam(rollen.spelers)},
        {QStringLiteral("leraar_tekst"), Letterlijk(rollen.leraar)},
        {QStringLiteral("leerling_tekst"), Letterlijk(rollen.leerling)},
        {QStringLiteral("spelers_tekst"), Letterlijk(rollen.spelers)},
        {QStringLiteral("voorvoegsel_tekst"), Letterlijk(database)},
    };
}

// One value of one query with bound values, or none with the reason.
std::optional<QString> Waarde(QSqlDatabase& db, const QString& sql, const QVariantList& waarden, QString* fout)
{
    QSqlQuery vraag(db);
    vraag.prepare(sql);
    for (const QVariant& waarde : waarden)
        vraag.addBindValue(waarde);
    if (!vraag.exec()) {
        Zeg(fout, vraag.lastError().text());
        return std::nullopt;
    }
    return vraag.next() ? vraag.value(0).toString() : QString();
}

// Which of the roles are there already.
std::optional<QStringList> BestaandeRollen(QSqlDatabase& db, const QStringList& namen, QString* fout)
{
    QSqlQuery bestaat(db);
    bestaat.prepare(QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname = ANY (?::TEXT[])"));
    QStringList gequoot;
    for (QString naam : namen) {
        naam.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        naam.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        gequoot.append(QLatin1Char('"') + naam + QLatin1Char('"'));
    }
    bestaat.addBindValue(QLatin1Char('{') + gequoot.join(QLatin1Char(',')) + QLatin1Char('}'));
    if (!bestaat.exec()) {
        Zeg(fout, bestaat.lastError().text());
        return std::nullopt;
    }
    QStringList er;
    while (bestaat.next())
        er.append(bestaat.value(0).toString());
    return er;
}

// Large objects are the one kind of storage any login may make by default;
// only the functions' owner may take that away, so this is tried and
// reported, never required.
bool SluitGroteObjectenAf(QSqlDatabase& db)
{
    QSqlQuery vraag(db);
    return vraag.exec(QStringLiteral("REVOKE EXECUTE ON FUNCTION lo_create(oid), lo_creat(integer), "
                                     "lo_from_bytea(oid, bytea) FROM PUBLIC"));
}

// Runs `werk` in one transaction of the administrator's open record.
bool InTransactie(const QString& verbinding, QString* fout, const std::function<bool(QSqlDatabase&)>& werk)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding, false);
    if (!db.transaction())
        return Zeg(fout, db.lastError().text());
    bool gelukt = werk(db);
    if (gelukt && !db.commit())
        gelukt = Zeg(fout, db.lastError().text());
    if (!gelukt)
        db.rollback();
    return gelukt;
}

} // namespace

std::optional<Klasadressen> MaakKlas(const QUrl& beheerder, QString* fout)
{
    const QString database = beheerder.path(QUrl::FullyDecoded).mid(1);
    if (database.isEmpty()) {
        Zeg(fout, QStringLiteral("the address names no database"));
        return std::nullopt;
    }
    const Rollen rollen = RollenVan(database);
    // A computer's login adds "_c" and its number.
    if (rollen.leerling.toUtf8().size() > LangsteNaam) {
        Zeg(fout, QStringLiteral("the database's name is too long for its roles' names (%1 bytes at most)")
                      .arg(LangsteNaam - int(QByteArrayLiteral("_leerling").size())));
        return std::nullopt;
    }
    const QString leraarWachtwoord = NieuwWachtwoord();
    QString leerlingWachtwoord;

    const QString verbinding = QStringLiteral("klas-beheer");
    bool gelukt = false;
    {
        // The record's own opening makes or updates the schema, as the
        // administrator, who then owns its tables and functions.
        Leerboek boek(beheerder, verbinding);
        if (boek.Open() != Boektoestand::Goed)
            return Zeg(fout, boek.Foutmelding()), std::nullopt;
        gelukt = InTransactie(verbinding, fout, [&](QSqlDatabase& db) {
            const std::optional<QStringList> er =
                BestaandeRollen(db, {rollen.leraar, rollen.leerling, rollen.spelers}, fout);
            if (!er)
                return false;
            if (!er->isEmpty())
                return Zeg(fout, QStringLiteral("the role %1 is already there: this class was set up before")
                                     .arg(er->first()));
            QHash<QString, QString> plaatsen = Plaatsen(database, rollen);
            plaatsen.insert(QStringLiteral("leraar_wachtwoord"), Letterlijk(ScramVerifier(leraarWachtwoord)));
            if (!VoerSjabloon(db, QStringLiteral("klas_maak"), plaatsen, fout)
                || !VoerSjabloon(db, QStringLiteral("klas_rechten"), plaatsen, fout))
                return false;
            // The address's password is made by the server, where the
            // administrator's repair finds it again.
            const std::optional<QString> wachtwoord =
                Waarde(db, QStringLiteral("SELECT valtekst_maak_login(?, 'aanmelding', '')"), {rollen.leerling}, fout);
            if (!wachtwoord)
                return false;
            leerlingWachtwoord = *wachtwoord;
            return true;
        });
        if (gelukt) {
            QSqlDatabase db = QSqlDatabase::database(verbinding, false);
            SluitGroteObjectenAf(db);
        }
    }
    if (!gelukt)
        return std::nullopt;
    return Klasadressen{Adres(beheerder, rollen.leerling, leerlingWachtwoord),
                        Adres(beheerder, rollen.leraar, leraarWachtwoord)};
}

std::optional<Klasherstel> HerstelKlas(const QUrl& beheerder, QString* fout)
{
    const QString database = beheerder.path(QUrl::FullyDecoded).mid(1);
    if (database.isEmpty()) {
        Zeg(fout, QStringLiteral("the address names no database"));
        return std::nullopt;
    }
    const QString verbinding = QStringLiteral("klas-herstel");
    Klasherstel herstel;
    {
        Leerboek boek(beheerder, verbinding);
        if (boek.Open() != Boektoestand::Goed)
            return Zeg(fout, boek.Foutmelding()), std::nullopt;
        const bool gelukt = InTransactie(verbinding, fout, [&](QSqlDatabase& db) {
            QSqlQuery klas(db);
            if (!klas.exec(QStringLiteral("SELECT sleutel, waarde FROM valtekst_geheim.klas")))
                return Zeg(fout, klas.lastError().text());
            QHash<QString, QString> namen;
            while (klas.next())
                namen.insert(klas.value(0).toString(), klas.value(1).toString());
            Rollen rollen = RollenVan(database);
            if (namen.contains(QStringLiteral("leraar"))) {
                rollen = {namen.value(QStringLiteral("leraar")), namen.value(QStringLiteral("leerling")),
                          namen.value(QStringLiteral("spelers"))};
            } else {
                // A class made by an earlier version of the game: its two
                // logins stay as they are, with the passwords its computers
                // have; the players' group is new.
                const std::optional<QStringList> er =
                    BestaandeRollen(db, {rollen.leraar, rollen.leerling, rollen.spelers}, fout);
                if (!er)
                    return false;
                if (!er->contains(rollen.leraar) || !er->contains(rollen.leerling))
                    return Zeg(fout, QStringLiteral("%1 is no class yet: make it with valtekst --klas-maak")
                                         .arg(database));
                QSqlQuery maak(db);
                if (!er->contains(rollen.spelers)
                    && !maak.exec(QStringLiteral("CREATE ROLE %1 NOLOGIN NOINHERIT NOCREATEDB NOCREATEROLE")
                                      .arg(Naam(rollen.spelers))))
                    return Zeg(fout, maak.lastError().text());
                QSqlQuery zet(db);
                zet.prepare(QStringLiteral("INSERT INTO valtekst_geheim.klas (sleutel, waarde) "
                                           "VALUES ('leraar', ?), ('leerling', ?), ('spelers', ?), ('voorvoegsel', ?)"));
                for (const QString& waarde : {rollen.leraar, rollen.leerling, rollen.spelers, database})
                    zet.addBindValue(waarde);
                if (!zet.exec())
                    return Zeg(fout, zet.lastError().text());
                herstel.bijgewerkt = true;
            }
            if (!VoerSjabloon(db, QStringLiteral("klas_rechten"), Plaatsen(database, rollen), fout))
                return false;
            const std::optional<QString> aantal = Waarde(db, QStringLiteral("SELECT valtekst_herstel()"), {}, fout);
            if (!aantal)
                return false;
            herstel.logins = aantal->toInt();
            return true;
        });
        if (!gelukt)
            return std::nullopt;
        QSqlDatabase db = QSqlDatabase::database(verbinding, false);
        herstel.groteObjectenDicht = SluitGroteObjectenAf(db);
    }
    return herstel;
}

std::optional<QString> MaakKlasLogin(const QUrl& beheerder, const QString& naam, QString* fout)
{
    const QString database = beheerder.path(QUrl::FullyDecoded).mid(1);
    static const QRegularExpression geldig(QStringLiteral("^[a-z0-9_]{1,30}$"));
    if (!geldig.match(naam).hasMatch()) {
        Zeg(fout, QStringLiteral("a login's name has 1 to 30 small letters, digits or _"));
        return std::nullopt;
    }
    const QString login = database + QLatin1Char('_') + naam;
    if (login.toUtf8().size() > LangsteNaam) {
        Zeg(fout, QStringLiteral("%1 is longer than the server takes (%2 bytes)").arg(login).arg(LangsteNaam));
        return std::nullopt;
    }
    const QString verbinding = QStringLiteral("klas-login");
    QString wachtwoord;
    {
        Leerboek boek(beheerder, verbinding);
        if (boek.Open() != Boektoestand::Goed)
            return Zeg(fout, boek.Foutmelding()), std::nullopt;
        const bool gelukt = InTransactie(verbinding, fout, [&](QSqlDatabase& db) {
            const std::optional<QStringList> er = BestaandeRollen(db, {login}, fout);
            if (!er)
                return false;
            // Not another class's login, nor the administrator's own.
            QSqlQuery eigen(db);
            eigen.prepare(QStringLiteral("SELECT COUNT(*) FROM valtekst_geheim.logins WHERE login = ?"));
            eigen.addBindValue(login);
            if (!eigen.exec() || !eigen.next())
                return Zeg(fout, eigen.lastError().text());
            if (!er->isEmpty() && eigen.value(0).toInt() == 0)
                return Zeg(fout, QStringLiteral("the role %1 is there already, and not as this class's login")
                                     .arg(login));
            const std::optional<QString> nieuw =
                Waarde(db, QStringLiteral("SELECT valtekst_maak_login(?, 'kind', '')"), {login}, fout);
            if (!nieuw)
                return false;
            wachtwoord = *nieuw;
            return true;
        });
        if (!gelukt)
            return std::nullopt;
    }
    QUrl adres = beheerder;
    adres.setUserName(login, QUrl::DecodedMode);
    adres.setPassword(wachtwoord, QUrl::DecodedMode);
    return adres.toString(QUrl::FullyEncoded);
}

bool VoerKlasUit(const QUrl& adres, const QString& pad, QString* fout)
{
    const QString verbinding = QStringLiteral("klas-uitvoer");
    std::optional<QList<Reeksuitslag>> reeksen;
    QHash<QString, QString> beheerst;
    {
        Leerboek boek(adres, verbinding);
        if (boek.Open() != Boektoestand::Goed)
            return Zeg(fout, QStringLiteral("De klas op %1 is niet bereikbaar: %2")
                                 .arg(boek.Pad(), boek.Foutmelding().trimmed()));
        // Asked first, so a pupil's login gets a clear answer rather than
        // the server's refusal halfway.
        if (!boek.MagKlasLezen())
            return Zeg(fout, QStringLiteral("De gebruiker %1 mag de uitslagen van de klas niet lezen: "
                                            "gebruik het adres van de leraar.")
                                 .arg(adres.userName()));
        reeksen = boek.Reeksen();
        const auto antwoorden = boek.KlasAntwoorden();
        if (!reeksen || !antwoorden)
            return Zeg(fout, QStringLiteral("De uitslagen konden niet gelezen worden: %1")
                                 .arg(boek.Foutmelding().trimmed()));
        beheerst = Beheersing::BeheerstPerNaam(*antwoorden, StandaardCategoriezoeker(), QDate::currentDate());
    }
    return SchrijfKlasuitvoer(pad, *reeksen, fout, {},
                              [beheerst](const QString& naam) { return beheerst.value(naam.trimmed().toCaseFolded()); });
}

namespace {

// The value after an option, or none when the option is the last word.
std::optional<QString> Waarde(const QStringList& argumenten, qsizetype plaats)
{
    if (plaats + 1 >= argumenten.size())
        return std::nullopt;
    return argumenten.at(plaats + 1);
}

// Asks for a password on the terminal, without showing what is typed; none
// when there is no terminal to ask on.
std::optional<QString> VraagWachtwoord(const QString& vraag)
{
    FILE* terminal = std::fopen("/dev/tty", "r+");
    if (!terminal)
        return std::nullopt;
    const int nummer = fileno(terminal);
    termios oud{};
    const bool stil = tcgetattr(nummer, &oud) == 0;
    if (stil) {
        termios nieuw = oud;
        nieuw.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(nummer, TCSAFLUSH, &nieuw);
    }
    std::fputs(vraag.toLocal8Bit().constData(), terminal);
    std::fflush(terminal);
    char regel[1024] = {};
    const bool gelezen = std::fgets(regel, sizeof regel, terminal) != nullptr;
    if (stil)
        tcsetattr(nummer, TCSAFLUSH, &oud);
    std::fputs("\n", terminal);
    std::fclose(terminal);
    if (!gelezen)
        return std::nullopt;
    QString wachtwoord = QString::fromLocal8Bit(regel);
    while (wachtwoord.endsWith(QLatin1Char('\n')) || wachtwoord.endsWith(QLatin1Char('\r')))
        wachtwoord.chop(1);
    return wachtwoord;
}

// Whether the client library will find a password of its own: in the
// environment or in its password file.
bool ClientHeeftWachtwoord()
{
    if (!qEnvironmentVariableIsEmpty("PGPASSWORD"))
        return true;
    const QString bestand = qEnvironmentVariableIsEmpty("PGPASSFILE")
                                ? QDir::home().filePath(QStringLiteral(".pgpass"))
                                : qEnvironmentVariable("PGPASSFILE");
    return QFileInfo::exists(bestand);
}

// The address as typed, checked, with the administrator's password asked
// on the terminal when nothing else gives one.
std::optional<QUrl> BeheerdersAdres(const QString& tekst, QTextStream& fout)
{
    QString reden;
    std::optional<QUrl> adres = LeesKlasAdres(tekst, &reden);
    if (!adres) {
        fout << reden << '\n';
        return std::nullopt;
    }
    if (adres->password().isEmpty() && !ClientHeeftWachtwoord()) {
        fout.flush();
        if (const std::optional<QString> wachtwoord =
                VraagWachtwoord(QStringLiteral("Wachtwoord van %1: ").arg(adres->userName())))
            if (!wachtwoord->isEmpty())
                adres->setPassword(*wachtwoord, QUrl::DecodedMode);
    }
    return adres;
}

int MaakKlasOpdracht(const QString& tekst, QTextStream& uit, QTextStream& fout)
{
    const std::optional<QUrl> adres = BeheerdersAdres(tekst, fout);
    if (!adres)
        return 2;
    QString reden;
    const std::optional<Klasadressen> klas = MaakKlas(*adres, &reden);
    if (!klas) {
        fout << "De klas kon niet gemaakt worden: " << reden.trimmed() << '\n';
        return 1;
    }
    const QString database = adres->path(QUrl::FullyDecoded).mid(1);
    uit << "De klas " << database << " staat klaar op " << adres->toDisplayString(QUrl::RemoveUserInfo) << ".\n"
        << "\n"
        << "Het adres voor de computer van de leraar (houd het geheim; het leest de\n"
        << "uitslagen van alle kinderen en verandert de woorden van de week):\n"
        << "  " << klas->leraar << '\n'
        << "\n"
        << "Zet elke computer in de klas met: valtekst --klas ADRES\n"
        << "(of zet het adres voor alle computers in /etc/xdg/ZOVARO/Valtekst.conf).\n"
        << "Met dit adres krijgt elke computer een eigen login in de klas.\n"
        << "Het adres voor de computers van de leerlingen:\n"
        << klas->leerling << '\n';
    return 0;
}

int HerstelKlasOpdracht(const QString& tekst, QTextStream& uit, QTextStream& fout)
{
    const std::optional<QUrl> adres = BeheerdersAdres(tekst, fout);
    if (!adres)
        return 2;
    QString reden;
    const std::optional<Klasherstel> herstel = HerstelKlas(*adres, &reden);
    if (!herstel) {
        fout << "De klas kon niet hersteld worden: " << reden.trimmed() << '\n';
        return 1;
    }
    const QString database = adres->path(QUrl::FullyDecoded).mid(1);
    if (herstel->bijgewerkt)
        uit << "De klas " << database << " is bijgewerkt: elke computer krijgt bij de volgende start een eigen login.\n";
    uit << "De klas " << database << " is hersteld: " << herstel->logins
        << " logins hebben hun wachtwoord, instellingen en grenzen terug.\n";
    if (!herstel->groteObjectenDicht)
        uit << "Let op: alleen de superuser van de server kan de logins het maken van grote objecten afnemen:\n"
            << "  valtekst --klas-herstel met het adres van de superuser (bijvoorbeeld postgres).\n";
    return 0;
}

int KlasLoginOpdracht(const QString& tekst, const QString& naam, QTextStream& uit, QTextStream& fout)
{
    const std::optional<QUrl> adres = BeheerdersAdres(tekst, fout);
    if (!adres)
        return 2;
    QString reden;
    const std::optional<QString> login = MaakKlasLogin(*adres, naam, &reden);
    if (!login) {
        fout << "De login kon niet gemaakt worden: " << reden.trimmed() << '\n';
        return 1;
    }
    uit << "Zet de computer of de gebruiker van dit kind in de klas met: valtekst --klas ADRES\n"
        << "Het adres van dit kind:\n"
        << *login << '\n';
    return 0;
}

int ZetKlasOpdracht(const QString& tekst, QTextStream& uit, QTextStream& fout)
{
    QString reden;
    const bool uit_de_klas = tekst.trimmed().isEmpty() || tekst.trimmed() == QStringLiteral("geen");
    QString gelezen = tekst;
    if (!uit_de_klas) {
        std::optional<QUrl> adres = LeesKlasAdres(tekst, &reden);
        if (!adres) {
            fout << reden << '\n';
            return 2;
        }
        // The game runs without the environment it was set up in: a
        // password from PGPASSWORD goes where the address's password is
        // kept, readable by the user alone.
        if (adres->password().isEmpty() && !qEnvironmentVariableIsEmpty("PGPASSWORD"))
            adres->setPassword(qEnvironmentVariable("PGPASSWORD"), QUrl::DecodedMode);
        Klaslijn proef;
        QString rol;
        if (!Klasband::Verbind(proef, *adres, &rol) && proef.MistWachtwoord()) {
            if (const std::optional<QString> wachtwoord =
                    VraagWachtwoord(QStringLiteral("Wachtwoord van %1: ").arg(adres->userName())))
                adres->setPassword(*wachtwoord, QUrl::DecodedMode);
        }
        gelezen = adres->toString(QUrl::FullyEncoded);
    }
    if (!ZetKlasAdres(gelezen, &reden)) {
        fout << reden << '\n';
        return 2;
    }
    const std::optional<QUrl> adres = KlasAdres();
    if (!adres) {
        uit << "Deze computer speelt niet meer in een klas.\n";
        return 0;
    }
    uit << "Deze computer speelt nu in de klas " << adres->path(QUrl::FullyDecoded).mid(1) << " op "
        << adres->toDisplayString(QUrl::RemoveUserInfo) << ".\n";
    Klaslijn lijn;
    QString rol;
    if (!Klasband::Verbind(lijn, *adres, &rol)) {
        uit << "De server is nu niet bereikbaar (" << lijn.Foutmelding() << ").\n"
            << "Het spel bewaart de antwoorden op deze computer en stuurt ze zodra de server er is.\n";
    } else if (rol == QStringLiteral("leraar")) {
        uit << "Dit is het adres van de leraar: het klasoverzicht opent met valtekst --leraar.\n";
    } else if (rol == QStringLiteral("speler")) {
        uit << "Deze computer speelt met de login " << lijn.Login() << ".\n";
    } else {
        uit << "Deze login hoort niet bij een klas van Valtekst: vraag de beheerder om het adres voor de leerlingen.\n";
    }
    return 0;
}

} // namespace

int KlasOpdracht(const QStringList& argumenten, QTextStream& uit, QTextStream& fout)
{
    for (qsizetype i = 1; i < argumenten.size(); ++i) {
        const QString& optie = argumenten.at(i);
        if (optie == QStringLiteral("--klas-maak")) {
            const std::optional<QString> adres = Waarde(argumenten, i);
            if (!adres) {
                fout << "Gebruik: valtekst --klas-maak postgresql://beheerder@server/klas\n";
                return 2;
            }
            return MaakKlasOpdracht(*adres, uit, fout);
        }
        if (optie == QStringLiteral("--klas-herstel")) {
            const std::optional<QString> adres = Waarde(argumenten, i);
            if (!adres) {
                fout << "Gebruik: valtekst --klas-herstel postgresql://beheerder@server/klas\n";
                return 2;
            }
            return HerstelKlasOpdracht(*adres, uit, fout);
        }
        if (optie == QStringLiteral("--klas-login")) {
            if (i + 2 >= argumenten.size()) {
                fout << "Gebruik: valtekst --klas-login postgresql://beheerder@server/klas NAAM\n";
                return 2;
            }
            return KlasLoginOpdracht(argumenten.at(i + 1), argumenten.at(i + 2), uit, fout);
        }
        if (optie == QStringLiteral("--klas")) {
            const std::optional<QString> adres = Waarde(argumenten, i);
            if (!adres) {
                fout << "Gebruik: valtekst --klas postgresql://gebruiker@server/klas (of --klas geen)\n";
                return 2;
            }
            return ZetKlasOpdracht(*adres, uit, fout);
        }
        if (optie == QStringLiteral("--klas-uitvoer")) {
            if (i + 2 >= argumenten.size()) {
                fout << "Gebruik: valtekst --klas-uitvoer postgresql://leraar@server/klas BESTAND.csv\n";
                return 2;
            }
            const std::optional<QUrl> adres = BeheerdersAdres(argumenten.at(i + 1), fout);
            if (!adres)
                return 2;
            QString reden;
            if (!VoerKlasUit(*adres, argumenten.at(i + 2), &reden)) {
                fout << reden << '\n';
                return 1;
            }
            uit << "De uitslagen van de klas staan in " << argumenten.at(i + 2) << ".\n";
            return 0;
        }
    }
    return 2;
}
