#include "leren/Klas.h"

#include "game/Foutjes.h"
#include "leren/Klasinstelling.h"
#include "leren/Leerboek.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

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

// Creates the roles and grants in the open connection's transaction.
bool Voer(QSqlDatabase& db, const QString& database, const QString& leraar, const QString& leerling,
          const QString& leraarWachtwoord, const QString& leerlingWachtwoord, QString* fout)
{
    {
        QSqlQuery bestaat(db);
        bestaat.prepare(QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname IN (?, ?)"));
        bestaat.addBindValue(leraar);
        bestaat.addBindValue(leerling);
        if (!bestaat.exec())
            return Zeg(fout, bestaat.lastError().text());
        if (bestaat.next())
            return Zeg(fout, QStringLiteral("the role %1 is already there: this class was set up before")
                                 .arg(bestaat.value(0).toString()));
    }
    QFile bestand(QStringLiteral(":/leren/sql/psql/klas_maak.sql"));
    if (!bestand.open(QIODevice::ReadOnly))
        return Zeg(fout, QStringLiteral("klas_maak.sql is missing"));
    // Each place filled in one pass, so a name that holds a place's mark
    // is never filled in again; split before, as a name may hold a semicolon.
    const QHash<QString, QString> plaatsen{
        {QStringLiteral("database"), Naam(database)},
        {QStringLiteral("leraar"), Naam(leraar)},
        {QStringLiteral("leerling"), Naam(leerling)},
        {QStringLiteral("leraar_wachtwoord"), Letterlijk(ScramVerifier(leraarWachtwoord))},
        {QStringLiteral("leerling_wachtwoord"), Letterlijk(ScramVerifier(leerlingWachtwoord))},
    };
    static const QRegularExpression plaats(QStringLiteral("\\{(\\w+)\\}"));
    const QStringList opdrachten =
        QString::fromUtf8(bestand.readAll()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& sjabloon : opdrachten) {
        if (sjabloon.trimmed().isEmpty())
            continue;
        QString opdracht;
        qsizetype na = 0;
        for (const QRegularExpressionMatch& treffer : plaats.globalMatch(sjabloon)) {
            if (!plaatsen.contains(treffer.captured(1)))
                return Zeg(fout, QStringLiteral("klas_maak.sql names an unknown place %1").arg(treffer.captured(0)));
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

} // namespace

std::optional<Klasadressen> MaakKlas(const QUrl& beheerder, QString* fout)
{
    const QString database = beheerder.path(QUrl::FullyDecoded).mid(1);
    if (database.isEmpty()) {
        Zeg(fout, QStringLiteral("the address names no database"));
        return std::nullopt;
    }
    const QString leraar = database + QStringLiteral("_leraar");
    const QString leerling = database + QStringLiteral("_leerling");
    if (leerling.toUtf8().size() > LangsteNaam) {
        Zeg(fout, QStringLiteral("the database's name is too long for its roles' names (%1 bytes at most)")
                      .arg(LangsteNaam - int(QByteArrayLiteral("_leerling").size())));
        return std::nullopt;
    }
    const QString leraarWachtwoord = NieuwWachtwoord();
    const QString leerlingWachtwoord = NieuwWachtwoord();

    const QString verbinding = QStringLiteral("klas-beheer");
    bool gelukt = false;
    {
        // The record's own opening makes or updates the schema, as the
        // administrator, who then owns its tables.
        Leerboek boek(beheerder, verbinding);
        if (boek.Open() != Boektoestand::Goed)
            return Zeg(fout, boek.Foutmelding()), std::nullopt;
        QSqlDatabase db = QSqlDatabase::database(verbinding, false);
        if (!db.transaction())
            return Zeg(fout, db.lastError().text()), std::nullopt;
        gelukt = Voer(db, database, leraar, leerling, leraarWachtwoord, leerlingWachtwoord, fout);
        if (gelukt && !db.commit())
            gelukt = Zeg(fout, db.lastError().text());
        if (!gelukt)
            db.rollback();
    }
    if (!gelukt)
        return std::nullopt;
    return Klasadressen{Adres(beheerder, leerling, leerlingWachtwoord),
                        Adres(beheerder, leraar, leraarWachtwoord)};
}

bool VoerKlasUit(const QUrl& adres, const QString& pad, QString* fout)
{
    const QString verbinding = QStringLiteral("klas-uitvoer");
    std::optional<QList<Reeksuitslag>> reeksen;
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
        if (!reeksen)
            return Zeg(fout, QStringLiteral("De uitslagen konden niet gelezen worden: %1")
                                 .arg(boek.Foutmelding().trimmed()));
    }
    return SchrijfKlasuitvoer(pad, *reeksen, fout);
}

namespace {

// The value after an option, or none when the option is the last word.
std::optional<QString> Waarde(const QStringList& argumenten, qsizetype plaats)
{
    if (plaats + 1 >= argumenten.size())
        return std::nullopt;
    return argumenten.at(plaats + 1);
}

int MaakKlasOpdracht(const QString& tekst, QTextStream& uit, QTextStream& fout)
{
    QString reden;
    const std::optional<QUrl> adres = LeesKlasAdres(tekst, &reden);
    if (!adres) {
        fout << reden << '\n';
        return 2;
    }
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
        << "Het adres voor de computers van de leerlingen:\n"
        << klas->leerling << '\n';
    return 0;
}

int ZetKlasOpdracht(const QString& tekst, QTextStream& uit, QTextStream& fout)
{
    QString reden;
    if (!ZetKlasAdres(tekst, &reden)) {
        fout << reden << '\n';
        return 2;
    }
    const std::optional<QUrl> adres = KlasAdres();
    if (!adres) {
        uit << "Deze computer speelt niet meer in een klas.\n";
        return 0;
    }
    uit << "Deze computer speelt nu in de klas " << adres->path(QUrl::FullyDecoded).mid(1) << " op "
        << adres->toDisplayString(QUrl::RemovePassword) << ".\n";
    Leerboek boek(*adres, QStringLiteral("klas-proef"));
    if (boek.Open() != Boektoestand::Goed)
        uit << "De server is nu niet bereikbaar (" << boek.Foutmelding().trimmed() << ").\n"
            << "Het spel bewaart de antwoorden op deze computer en stuurt ze zodra de server er is.\n";
    else if (boek.MagKlasLezen())
        uit << "Dit is het adres van de leraar: het klasoverzicht opent met valtekst --leraar.\n";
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
        if (optie == QStringLiteral("--klas")) {
            const std::optional<QString> adres = Waarde(argumenten, i);
            if (!adres) {
                fout << "Gebruik: valtekst --klas postgresql://gebruiker:wachtwoord@server/klas "
                        "(of --klas geen)\n";
                return 2;
            }
            return ZetKlasOpdracht(*adres, uit, fout);
        }
        if (optie == QStringLiteral("--klas-uitvoer")) {
            if (i + 2 >= argumenten.size()) {
                fout << "Gebruik: valtekst --klas-uitvoer postgresql://leraar@server/klas BESTAND.csv\n";
                return 2;
            }
            QString reden;
            const std::optional<QUrl> adres = LeesKlasAdres(argumenten.at(i + 1), &reden);
            if (!adres) {
                fout << reden << '\n';
                return 2;
            }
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
