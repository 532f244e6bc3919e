/*
 * Keeps the class's address and the secrets that go with it. The address sits in the user's
 * QSettings under klas/adres without its password. The class password is kept in a file of its own
 * beside the settings, and the computer's own login in another such file. LeesKlasAdres checks and
 * normalises typed text, ZetKlasAdres stores the result with the password split off, and KlasAdres
 * joins them again on reading. Each secret file begins with the address it belongs to, and its
 * reader gives nothing when that line does not match.
 */
#include "leren/Klasinstelling.h"

#include "leren/Klaslijn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QUrlQuery>

namespace {

const QString Sleutel = QStringLiteral("klas/adres");

QSettings Gebruiker()
{
    // As the game's other settings: ~/.config/ZOVARO/Valtekst.conf, over
    // /etc/xdg/ZOVARO/Valtekst.conf.
    return QSettings(QSettings::UserScope, QStringLiteral("ZOVARO"), QStringLiteral("Valtekst"));
}

// The address the password belongs to stands on the first line, so a
// password is never sent to a server it was not given for.
std::optional<QString> WachtwoordVoor(const QUrl& adres)
{
    // A missing file, fewer than two lines, or a first line that differs from the encoded address
    // gives nothing, so KlasAdres leaves the password empty.
    QFile bestand(KlasWachtwoordPad());
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> regels = bestand.readAll().split('\n');
    if (regels.size() < 2 || QString::fromUtf8(regels.at(0)) != adres.toString(QUrl::FullyEncoded))
        return std::nullopt;
    return QString::fromUtf8(regels.at(1));
}

} // namespace

QString KlasWachtwoordPad()
{
    // Beside the user's settings, wherever those are.
    return QFileInfo(Gebruiker().fileName()).dir().filePath(QStringLiteral("Valtekst-klas.wachtwoord"));
}

std::optional<QUrl> LeesKlasAdres(const QString& tekst, QString* fout)
{
    // Checked in order: valid URL, postgres scheme, one database segment, a user, then only known
    // query keys. The first failure is the reason given.
    const QUrl adres(tekst.trimmed(), QUrl::StrictMode);
    const auto zeg = [&](const QString& reden) {
        if (fout)
            *fout = reden;
        return std::nullopt;
    };
    if (!adres.isValid())
        return zeg(QStringLiteral("Dit is geen geldig adres: %1").arg(adres.errorString()));
    if (adres.scheme() != QStringLiteral("postgresql") && adres.scheme() != QStringLiteral("postgres"))
        return zeg(QStringLiteral("Het adres van een klas begint met postgresql://"));
    // The path must be one segment after the slash: "/klas" passes, while "/" and "/a/b" do not.
    if (adres.path().size() < 2 || adres.path().indexOf(QLatin1Char('/'), 1) >= 0)
        return zeg(QStringLiteral("Het adres noemt geen database: postgresql://gebruiker@server/klas"));
    if (adres.userName().isEmpty())
        return zeg(QStringLiteral("Het adres noemt geen gebruiker: postgresql://gebruiker@server/klas"));
    QUrl gelezen = adres;
    QUrlQuery vraag(adres);
    const QString wachtwoordSleutel = QStringLiteral("password");
    if (vraag.hasQueryItem(wachtwoordSleutel)) {
        // A password in the query fills only an empty password place; the query item is dropped
        // either way.
        if (adres.password().isEmpty())
            gelezen.setPassword(vraag.queryItemValue(wachtwoordSleutel, QUrl::FullyDecoded), QUrl::DecodedMode);
        vraag.removeAllQueryItems(wachtwoordSleutel);
    }
    // Each key goes to the server's client library as a key of its own: one
    // it does not know, or that the game sets itself, could change what the
    // connection does.
    for (const auto& [sleutel, waarde] : vraag.queryItems(QUrl::FullyDecoded)) {
        Q_UNUSED(waarde)
        if (!KlasAdresSleutels().contains(sleutel))
            return zeg(QStringLiteral("Het adres van een klas mag '%1' niet noemen; wel: %2")
                           .arg(sleutel, KlasAdresSleutels().join(QStringLiteral(", "))));
    }
    // An empty query is cleared so the address gets no trailing "?".
    gelezen.setQuery(vraag.isEmpty() ? QString() : vraag.query(QUrl::FullyEncoded));
    return gelezen;
}

std::optional<QUrl> KlasAdres()
{
    QSettings instellingen = Gebruiker();
    const QString tekst = instellingen.value(Sleutel).toString().trimmed();
    // "geen" is what ZetKlasAdres writes to turn off a system-wide class.
    if (tekst.isEmpty() || tekst == QStringLiteral("geen"))
        return std::nullopt;
    std::optional<QUrl> adres = LeesKlasAdres(tekst, nullptr);
    if (!adres)
        return std::nullopt;
    // A password carried in the address, such as a system-wide one, wins over the file.
    if (adres->password().isEmpty()) {
        if (const std::optional<QString> wachtwoord = WachtwoordVoor(*adres))
            adres->setPassword(*wachtwoord, QUrl::DecodedMode);
    }
    return adres;
}

QString EigenKlasLoginPad()
{
    return QFileInfo(Gebruiker().fileName()).dir().filePath(QStringLiteral("Valtekst-klas.login"));
}

namespace {

// The class's address as the computer's own login is kept under it: no
// password, so a new password for joining keeps the computer's login.
QString AdresZonderWachtwoord(QUrl adres)
{
    adres.setPassword(QString());
    return adres.toString(QUrl::FullyEncoded);
}

} // namespace

std::optional<QUrl> EigenKlasLogin(const QUrl& klasAdres)
{
    QFile bestand(EigenKlasLoginPad());
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most 64 KiB. It needs address, login and password lines, and a non-empty login.
    const QList<QByteArray> regels = bestand.read(64 * 1024).split('\n');
    if (regels.size() < 3 || QString::fromUtf8(regels.at(0)) != AdresZonderWachtwoord(klasAdres)
        || regels.at(1).isEmpty())
        return std::nullopt;
    QUrl eigen = klasAdres;
    eigen.setUserName(QString::fromUtf8(regels.at(1)), QUrl::DecodedMode);
    eigen.setPassword(QString::fromUtf8(regels.at(2)), QUrl::DecodedMode);
    return eigen;
}

bool BewaarEigenKlasLogin(const QUrl& klasAdres, const QString& login, const QString& wachtwoord)
{
    // Creates the settings folder in case it is not there yet.
    QDir().mkpath(QFileInfo(EigenKlasLoginPad()).path());
    QSaveFile bestand(EigenKlasLoginPad());
    // Permissions are set before the secret is written, and commit replaces the file as a whole or
    // not at all.
    return bestand.open(QIODevice::WriteOnly)
           && bestand.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           && bestand.write(AdresZonderWachtwoord(klasAdres).toUtf8() + '\n' + login.toUtf8() + '\n'
                            + wachtwoord.toUtf8() + '\n') >= 0
           && bestand.commit();
}

bool ZetKlasAdres(const QString& tekst, QString* fout)
{
    QSettings instellingen = Gebruiker();
    if (tekst.trimmed().isEmpty() || tekst.trimmed() == QStringLiteral("geen")) {
        // "geen", not removed: a system-wide class would come back otherwise.
        instellingen.setValue(Sleutel, QStringLiteral("geen"));
        instellingen.sync();
        // The password of the previous class goes with it.
        QFile::remove(KlasWachtwoordPad());
        return instellingen.status() == QSettings::NoError;
    }
    std::optional<QUrl> adres = LeesKlasAdres(tekst, fout);
    if (!adres)
        return false;
    const QString wachtwoord = adres->password(QUrl::FullyDecoded);
    adres->setPassword(QString());
    if (!wachtwoord.isEmpty()) {
        QDir().mkpath(QFileInfo(KlasWachtwoordPad()).path());
        QSaveFile bestand(KlasWachtwoordPad());
        // Readable by the user alone before the password is in it.
        if (!bestand.open(QIODevice::WriteOnly)
            || !bestand.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || bestand.write(adres->toString(QUrl::FullyEncoded).toUtf8() + '\n' + wachtwoord.toUtf8() + '\n') < 0
            || !bestand.commit()) {
            if (fout)
                *fout = QStringLiteral("Het wachtwoord kon niet bewaard worden in %1").arg(KlasWachtwoordPad());
            return false;
        }
    } else {
        // An address without a password removes any old password file, so a stale one is not
        // paired with the new address.
        QFile::remove(KlasWachtwoordPad());
    }
    instellingen.setValue(Sleutel, adres->toString(QUrl::FullyEncoded));
    instellingen.sync();
    if (instellingen.status() != QSettings::NoError) {
        if (fout)
            *fout = QStringLiteral("De instelling kon niet bewaard worden in %1").arg(instellingen.fileName());
        return false;
    }
    return true;
}
