/*
 * Runs the class link on a thread of its own. Klasband's public calls only queue lambdas onto the
 * Bode that lives on that thread. The Bode works on three stores: the computer's own record file
 * (lokaal), a Klaslijn (lijn) for sending and pupil reads, and a Leerboek opened on the server
 * (klas) for teacher work. Sending takes unsent answers and series from the record in steps,
 * writes each step in one transaction and marks in the record what landed or was refused. Results
 * come back to Klasband's thread through queued calls, where Meld keeps the last state and emits
 * StandGewijzigd only on a change.
 */
#include "leren/Klasband.h"

#include "leren/Klasinstelling.h"

#include <QMetaObject>
#include <QSemaphore>
#include <QSysInfo>

#include <memory>

namespace {

// The moment with its offset from UTC, as the record keeps it.
QString Momenttekst(const QDateTime& moment)
{
    // Converting to the moment's own offset keeps the wall time but makes the ISO text carry an
    // explicit offset such as +02:00 instead of none.
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

// Values in the order of the answer query's placeholders; the uid must stay first, because
// Verzend's one-by-one pass takes waarden.first() as the uid it marks or refuses.
QStringList AntwoordWaarden(const Antwoord& antwoord)
{
    // Nothing typed is an empty text, not a missing one.
    return {antwoord.uid,
            antwoord.naam.trimmed(),
            Leerboek::Sleutel(antwoord.naam),
            antwoord.woord,
            QString::number(antwoord.niveau),
            antwoord.getikt.isNull() ? QStringLiteral("") : antwoord.getikt,
            UitkomstTekst(antwoord.uitkomst),
            Momenttekst(antwoord.moment),
            antwoord.moment.date().toString(Qt::ISODate),
            QString::number(antwoord.duurMs),
            antwoord.computer.isNull() ? QStringLiteral("") : antwoord.computer};
}

// Values for the series query, also with the uid first for the same reason.
QStringList ReeksWaarden(const Reeksuitslag& reeks)
{
    // Words never hold a space, so the missed ones are one text.
    return {reeks.uid,
            reeks.naam.trimmed(),
            Leerboek::Sleutel(reeks.naam),
            Momenttekst(reeks.moment),
            reeks.moment.date().toString(Qt::ISODate),
            QString::number(reeks.niveau),
            QString::number(reeks.aantal),
            QString::number(reeks.punten),
            QString::number(reeks.goed),
            reeks.gemist.join(QLatin1Char(' ')),
            reeks.computer.isNull() ? QStringLiteral("") : reeks.computer};
}

// One step of what waits, as the server took it.
struct Verzending
{
    // Uids of answers that landed; MarkeerVerzonden gets them.
    QStringList antwoorden;
    QStringList reeksen;
    // Uids the server refused for good; MarkeerGeweigerd sets them aside so they stop blocking the
    // queue.
    QStringList geweigerdeAntwoorden;
    QStringList geweigerdeReeksen;
    // False when the step failed for any reason but a refusal for good; Stuur then reconnects once
    // or counts the server as away.
    bool gelukt = true;
};

} // namespace

// Uses the computer's stored login for this address when there is one. Otherwise it connects with
// the address itself, and if the role is "aanmelding" it registers the host name, stores the login
// it gets and reconnects with that. vraagRol takes the first cell of the first row, empty when
// there are no rows, and copies it to rol.
bool Klasband::Verbind(Klaslijn& lijn, const QUrl& adres, QString* rol)
{
    QString gevonden;
    const auto vraagRol = [&] {
        const Klaslijn::Uitslag uitslag = lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_rol")));
        gevonden = uitslag.rijen.value(0).value(0);
        if (rol)
            *rol = gevonden;
        return uitslag.gelukt;
    };
    // With a stored login there is no fallback to the class's address when that login fails.
    if (const std::optional<QUrl> eigen = EigenKlasLogin(adres))
        return lijn.Verbind(*eigen) && vraagRol();
    if (!lijn.Verbind(adres) || !vraagRol())
        return false;
    // Any other role means the address itself is a usable login.
    if (gevonden != QStringLiteral("aanmelding"))
        return true;
    // The class's own address only lets a computer join: the class gives
    // it a login of its own, which is all it plays with from now on.
    const Klaslijn::Uitslag nieuw =
        lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_aanmelden")), {QSysInfo::machineHostName()});
    if (!nieuw.gelukt || nieuw.rijen.isEmpty())
        return false;
    // The login could not be kept, so the session on the join-only address is closed before
    // failing.
    if (!BewaarEigenKlasLogin(adres, nieuw.rijen.first().value(0), nieuw.rijen.first().value(1))) {
        lijn.Sluit();
        return false;
    }
    const std::optional<QUrl> eigen = EigenKlasLogin(adres);
    return eigen && lijn.Verbind(*eigen) && vraagRol();
}

class Klasband::Bode : public QObject
{
public:
    Bode(Klasband* band, const QString& pad, const QUrl& server) : band(band), pad(pad), server(server) {}

    // opnieuw lets a retry go past a remembered away state; without it an away band only reports
    // that state again.
    void Stuur(bool opnieuw)
    {
        if (weg && !opnieuw) {
            Meld(Stand::Weg);
            return;
        }
        // The record says what is wrong with the file itself.
        if (!Lokaal())
            return;
        if (!Verbind()) {
            Weg();
            return;
        }
        bool nogEens = true;
        // Each pass asks for at most Stapgrootte answers and Stapgrootte series, so one
        // transaction holds up to 1000 rows. It stops when nothing is unsent, the record cannot be
        // read, or a mark fails. nogEens allows one reconnect per call.
        for (;;) {
            const std::optional<QList<Antwoord>> antwoorden = lokaal->OnverzondenAntwoorden(Stapgrootte);
            const std::optional<QList<Reeksuitslag>> reeksen = lokaal->OnverzondenReeksen(Stapgrootte);
            // Held by the record's own writer for a moment: what is left
            // goes at the next answer.
            if (!antwoorden || !reeksen)
                break;
            if (antwoorden->isEmpty() && reeksen->isEmpty())
                break;
            const Verzending verzending = Verzend(*antwoorden, *reeksen);
            // Unmarked, they go again and the server passes them over.
            const bool gemarkeerd =
                lokaal->MarkeerVerzonden(verzending.antwoorden, verzending.reeksen)
                && lokaal->MarkeerGeweigerd(verzending.geweigerdeAntwoorden, verzending.geweigerdeReeksen);
            if (!verzending.gelukt) {
                // A session the server ended (restarted, or idle too long)
                // is made anew once before the server counts as away.
                if (nogEens && !lijn.IsVerbonden() && Verbind()) {
                    nogEens = false;
                    continue;
                }
                fout = lijn.Foutmelding();
                Weg();
                return;
            }
            // A step that cannot be marked would come back unchanged on every pass, so the loop
            // stops and leaves it for the next call.
            if (!gemarkeerd)
                break;
        }
        weg = false;
        fout.clear();
        Meld(Stand::Verbonden);
    }

    // Sends first so the boxes include this computer's answers. When that leaves the band away or
    // unconnected, klaar never runs.
    void LeesVakken(const QString& naam, const std::function<void(Vakken)>& klaar)
    {
        Stuur(false);
        if (weg || !lijn.IsVerbonden())
            return;
        const Klaslijn::Uitslag uitslag =
            lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_vakken")), {Leerboek::Sleutel(naam)});
        if (!uitslag.gelukt) {
            fout = lijn.Foutmelding();
            Weg();
            return;
        }
        Vakken vakken;
        for (const QStringList& rij : uitslag.rijen) {
            const Vak vak{rij.value(0), rij.value(1).toInt(), rij.value(2).toInt(),
                          QDate::fromString(rij.value(3), Qt::ISODate)};
            // Rows without a word or with an unreadable date are dropped.
            if (!vak.woord.isEmpty() && vak.laatstGevraagd.isValid())
                vakken.insert(vak.woord, vak);
        }
        // klaar runs on the band's thread, with a copy of the boxes.
        QMetaObject::invokeMethod(band, [klaar, vakken] { klaar(vakken); });
    }

    // Unlike LeesVakken, this sends nothing first. klaar gets an empty text when the query returns
    // no rows.
    void LeesKlaswoorden(const std::function<void(QString)>& klaar)
    {
        if (weg || !Verbind())
            return;
        const Klaslijn::Uitslag uitslag = lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_klaswoorden")));
        if (!uitslag.gelukt) {
            fout = lijn.Foutmelding();
            Weg();
            return;
        }
        QMetaObject::invokeMethod(band, [klaar, i = uitslag.rijen.value(0).value(0)] { klaar(i); });
    }

    void ZetKlaswoorden(const QString& inhoud, const std::function<void(bool)>& klaar)
    {
        // klaar is called in every case, with false when the teacher's store would not open or the
        // write failed.
        bool gelukt = Leraarsboek() && klas->ZetKlaswoorden(inhoud, QDateTime::currentDateTime());
        if (!gelukt && klas)
            fout = klas->Foutmelding();
        QMetaObject::invokeMethod(band, [klaar, gelukt] { klaar(gelukt); });
    }

    void OpServer(const std::function<void(Leerboek*, const QString&)>& werk)
    {
        // werk always runs on this thread: with the open store, or with null and the reason held
        // in fout.
        if (Leraarsboek()) {
            werk(klas.get(), QString());
            // A connection that broke while it worked is made anew next time.
            if (klas->LaatsteToestand() == Boektoestand::Onbereikbaar)
                klas.reset();
        } else {
            werk(nullptr, fout);
        }
    }

    void Sluit()
    {
        // The server connections are dropped before the local record.
        klas.reset();
        lijn.Sluit();
        lokaal.reset();
    }

private:
    bool Lokaal()
    {
        if (lokaal)
            return true;
        // The object's address in hex makes the connection name unique to this Bode.
        auto boek = std::make_unique<Leerboek>(pad, QStringLiteral("klasband-lokaal-%1").arg(quintptr(this), 0, 16));
        if (boek->Open() != Boektoestand::Goed)
            return false;
        lokaal = std::move(boek);
        return true;
    }

    bool Verbind()
    {
        if (lijn.IsVerbonden())
            return true;
        QString gevonden;
        if (!Klasband::Verbind(lijn, server, &gevonden)) {
            // One particular error code from the link gets a message about updating the server;
            // every other failure keeps the link's own message.
            fout = lijn.Code() == QStringLiteral("42883")
                       ? QStringLiteral("the class's server is older than this game: its administrator runs "
                                        "valtekst --klas-herstel once")
                       : lijn.Foutmelding();
            return false;
        }
        // Kept so Meld can tell the screen whether this login is the teacher's.
        rol = gevonden;
        return true;
    }

    // The teacher's reading and the class's list go through the record's
    // own store on the teacher's login, which reads the class's tables.
    bool Leraarsboek()
    {
        if (klas)
            return true;
        // Opened once and cached until Weg, Sluit or an unreachable state in OpServer resets it.
        auto boek = std::make_unique<Leerboek>(server, QStringLiteral("klasband-server-%1").arg(quintptr(this), 0, 16));
        if (boek->Open() != Boektoestand::Goed) {
            fout = boek->Foutmelding();
            return false;
        }
        klas = std::move(boek);
        return true;
    }

    // Sends one step in one transaction. A value the server refuses for
    // good fails the whole step, which then goes again one by one, so the
    // refused one is set aside and no other waits behind it.
    Verzending Verzend(const QList<Antwoord>& antwoorden, const QList<Reeksuitslag>& reeksen)
    {
        Verzending verzending;
        const QString antwoordSql = Klaslijn::Sql(QStringLiteral("lijn_antwoord"));
        const QString reeksSql = Klaslijn::Sql(QStringLiteral("lijn_reeks"));
        bool eenVoorEen = false;
        // Without a transaction nothing is sent and nothing is marked.
        if (!lijn.Begin()) {
            verzending.gelukt = false;
            return verzending;
        }
        // Stops at the first failed row; the step counts only when Bevestig commits.
        const auto stuurAlles = [&] {
            for (const Antwoord& antwoord : antwoorden)
                if (!lijn.Voer(antwoordSql, AntwoordWaarden(antwoord)).gelukt)
                    return false;
            for (const Reeksuitslag& reeks : reeksen)
                if (!lijn.Voer(reeksSql, ReeksWaarden(reeks)).gelukt)
                    return false;
            return lijn.Bevestig();
        };
        if (stuurAlles()) {
            for (const Antwoord& antwoord : antwoorden)
                verzending.antwoorden.append(antwoord.uid);
            for (const Reeksuitslag& reeks : reeksen)
                verzending.reeksen.append(reeks.uid);
            return verzending;
        }
        // The failed statement's code decides. Only a refusal for good is worth the one-by-one
        // pass; any other failure rolls back and fails the step with nothing marked.
        eenVoorEen = Klaslijn::IsVoorGoedGeweigerd(lijn.Code());
        lijn.Terug();
        if (!eenVoorEen) {
            verzending.gelukt = false;
            return verzending;
        }
        // Each on its own now: what lands is marked, what is refused is
        // kept back and told to the teacher once.
        const auto stuurEen = [&](const QString& soort, const QString& sql, const QStringList& waarden,
                                  QStringList& verzonden, QStringList& geweigerd) {
            const Klaslijn::Uitslag uitslag = lijn.Voer(sql, waarden);
            if (uitslag.gelukt) {
                verzonden.append(waarden.first());
                return true;
            }
            // A passing failure ends the pass, but what landed before it is already in verzonden
            // and still gets marked.
            if (!Klaslijn::IsVoorGoedGeweigerd(uitslag.code))
                return false;
            geweigerd.append(waarden.first());
            // The refusal is reported to the server with its kind, uid and the server's message;
            // this report's own result is not checked.
            lijn.Voer(Klaslijn::Sql(QStringLiteral("lijn_meld_geweigerd")), {soort, waarden.first(), uitslag.fout});
            return true;
        };
        for (const Antwoord& antwoord : antwoorden)
            if (!stuurEen(QStringLiteral("antwoord"), antwoordSql, AntwoordWaarden(antwoord), verzending.antwoorden,
                          verzending.geweigerdeAntwoorden)) {
                verzending.gelukt = false;
                return verzending;
            }
        for (const Reeksuitslag& reeks : reeksen)
            if (!stuurEen(QStringLiteral("reeks"), reeksSql, ReeksWaarden(reeks), verzending.reeksen,
                          verzending.geweigerdeReeksen)) {
                verzending.gelukt = false;
                return verzending;
            }
        return verzending;
    }

    // A broken connection is made anew at the next try.
    void Weg()
    {
        // Both server connections go; the local record stays open so Meld can still count what
        // waits.
        weg = true;
        lijn.Sluit();
        klas.reset();
        Meld(Stand::Weg);
    }

    void Meld(Stand stand)
    {
        // The waiting count is 0 when the record is not open or cannot be counted.
        const int aantal = lokaal ? lokaal->OnverzondenAantal().value_or(0) : 0;
        // Everything is captured by value, so the band's thread never reads the Bode's fields.
        QMetaObject::invokeMethod(band, [b = band, stand, aantal, f = fout, l = rol == QStringLiteral("leraar")] {
            b->Meld(stand, aantal, f, l);
        });
    }

    Klasband* band;
    QString pad;
    QUrl server;
    std::unique_ptr<Leerboek> lokaal;
    Klaslijn lijn;
    // The teacher's store on the server, only when the teacher reads.
    std::unique_ptr<Leerboek> klas;
    QString rol;
    bool weg = false;
    QString fout;
};

Klasband::Klasband(const QString& boekPad, const QUrl& server, QObject* ouder)
    : QObject(ouder), server(server)
{
    draad.setObjectName(QStringLiteral("klas"));
    // Made without a parent so it can move to the thread; deleteLater removes it when the thread
    // finishes.
    bode = new Bode(this, boekPad, server);
    bode->moveToThread(&draad);
    connect(&draad, &QThread::finished, bode, &QObject::deleteLater);
    draad.start();
}

Klasband::~Klasband()
{
    // The connections close on the thread that made them.
    QMetaObject::invokeMethod(bode, [b = bode] {
        b->Sluit();
        QThread::currentThread()->quit();
    });
    draad.wait();
}

QString Klasband::Adres() const
{
    return server.toDisplayString(QUrl::RemovePassword);
}

void Klasband::Stuur()
{
    QMetaObject::invokeMethod(bode, [b = bode] { b->Stuur(false); });
}

void Klasband::ProbeerOpnieuw()
{
    QMetaObject::invokeMethod(bode, [b = bode] { b->Stuur(true); });
}

void Klasband::LeesVakken(const QString& naam, std::function<void(Vakken)> klaar)
{
    QMetaObject::invokeMethod(bode, [b = bode, naam, klaar] { b->LeesVakken(naam, klaar); });
}

void Klasband::LeesKlaswoorden(std::function<void(QString)> klaar)
{
    QMetaObject::invokeMethod(bode, [b = bode, klaar] { b->LeesKlaswoorden(klaar); });
}

void Klasband::ZetKlaswoorden(const QString& inhoud, std::function<void(bool)> klaar)
{
    QMetaObject::invokeMethod(bode, [b = bode, inhoud, klaar] { b->ZetKlaswoorden(inhoud, klaar); });
}

bool Klasband::WachtTotKlaar(int ms)
{
    // The Bode's queue runs in order, so a release means every earlier request has run. The
    // semaphore is shared so that a release after a timeout still has an object to touch.
    auto klaar = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(bode, [klaar] { klaar->release(); });
    return klaar->tryAcquire(1, ms);
}

void Klasband::OpServer(std::function<void(Leerboek*, const QString&)> werk)
{
    QMetaObject::invokeMethod(bode, [b = bode, werk] { b->OpServer(werk); });
}

void Klasband::Meld(Stand nieuw, int nogWachtend, const QString& fout, bool magLezen)
{
    // A change of message alone emits nothing, but foutmelding is still updated for Foutmelding().
    const bool anders = nieuw != stand || nogWachtend != wachtend || magLezen != leraar;
    leraar = magLezen;
    stand = nieuw;
    wachtend = nogWachtend;
    foutmelding = fout;
    if (anders)
        emit StandGewijzigd(stand, wachtend, foutmelding);
}
