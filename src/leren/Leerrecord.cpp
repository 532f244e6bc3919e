#include "leren/Leerrecord.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "leren/Klasinstelling.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSemaphore>
#include <QSysInfo>
#include <QUuid>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// Lives on the record's thread and owns the store there: a database
// connection may only be used on the thread that made it.
class Leerrecord::Schrijver : public QObject
{
public:
    explicit Schrijver(Leerrecord* record) : record(record) {}

    std::unique_ptr<Leerboek> boek;
    QList<Antwoord> wachtend;
    QList<Reeksuitslag> wachtendeReeksen;
    // Told of what was written, to send it to the class's server.
    Klasband* band = nullptr;

    // Set once the file is found damaged: nothing more is written into it,
    // so what somebody may rescue stays as it was, and the answers wait for
    // the new record that takes its place.
    bool kapot = false;

    // Writes every waiting answer in one transaction; on failure they stay
    // waiting, to go with the next answer or at the close.
    void Schrijf()
    {
        if (!boek || !boek->IsOpen() || kapot || (wachtend.isEmpty() && wachtendeReeksen.isEmpty()))
            return;
        if (boek->Bewaar(wachtend)) {
            wachtend.clear();
            if (boek->BewaarReeksen(wachtendeReeksen)) {
                wachtendeReeksen.clear();
                HoudReserve();
                if (band)
                    band->Stuur();
                return;
            }
        }
        qWarning("Valtekst: %lld answers wait to be written: %s",
                 qlonglong(wachtend.size() + wachtendeReeksen.size()), qPrintable(boek->Foutmelding()));
        Meld(boek->LaatsteToestand());
    }

    // The last try, as the game closes: on a full disk the room kept for it
    // is given up, so the waiting answers land rather than go with the
    // program.
    void SchrijfLaatste()
    {
        Schrijf();
        if (!boek || (wachtend.isEmpty() && wachtendeReeksen.isEmpty())
            || boek->LaatsteToestand() != Boektoestand::Vol)
            return;
        if (!QFile::remove(ReservePad()))
            return;
        reserveIsEr = false;
        Schrijf();
    }

    // Keeps a file of room beside the record while the disk has some: the
    // journal of the last answers needs space on a disk that has filled up
    // meanwhile. Written out, not just sized, so its blocks are really held.
    void HoudReserve()
    {
        if (reserveIsEr || !boek)
            return;
        const QString pad = ReservePad();
        if (QFileInfo(pad).size() == ReserveGrootte) {
            reserveIsEr = true;
            return;
        }
        QFile reserve(pad);
        const QByteArray blok(64 * 1024, '\0');
        bool gelukt = reserve.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 geschreven = 0; gelukt && geschreven < ReserveGrootte; geschreven += blok.size())
            gelukt = reserve.write(blok) == blok.size();
        gelukt = gelukt && reserve.flush();
        reserve.close();
        if (!gelukt)
            QFile::remove(pad);
        reserveIsEr = gelukt;
    }

    QString ReservePad() const
    {
        return QFileInfo(boek->Pad()).dir().filePath(QStringLiteral("leerboek.reserve"));
    }

    // Room enough for the journal of a few hundred answers.
    static constexpr qint64 ReserveGrootte = 256 * 1024;
    bool reserveIsEr = false;

    // The whole file looked through once, after the opening: damage in
    // pages the opening never read is found now, not halfway a series.
    void KijkNa()
    {
        if (boek && !kapot && boek->Nakijken() == Boektoestand::Kapot) {
            qWarning("Valtekst: the record is damaged: %s", qPrintable(boek->Foutmelding()));
            Meld(Boektoestand::Kapot);
        }
    }

    // Tells the game's thread of a problem; damage also stops the writing.
    void Meld(Boektoestand toestand)
    {
        if (toestand == Boektoestand::Kapot)
            kapot = true;
        QMetaObject::invokeMethod(record, [r = record, toestand] { emit r->SchrijvenMislukt(toestand); },
                                  Qt::QueuedConnection);
    }

private:
    Leerrecord* record;
};

Leerrecord::Leerrecord(QObject* ouder) : QObject(ouder), klok([] { return QDateTime::currentDateTime(); })
{
    draad.setObjectName(QStringLiteral("leerrecord"));
    schrijver = new Schrijver(this);
    schrijver->moveToThread(&draad);
    connect(&draad, &QThread::finished, schrijver, &QObject::deleteLater);
    connect(this, &Leerrecord::SchrijvenMislukt, this, [this](Boektoestand toestand) {
        // Damage is never passed over, nor put behind another problem: each
        // damaged file must be laid aside, and the writer tells of it once
        // a file.
        if (teMelden == Boektoestand::Kapot)
            return;
        if (toestand == Boektoestand::Kapot || !gemeld.contains(int(toestand)))
            teMelden = toestand;
    });
    draad.start();
#ifdef Q_OS_LINUX
    // A commit now and then must not take the processor from a falling word
    // on a child's one-core laptop: the writer runs at a lower priority.
    // (Linux keeps a nice value per thread; Qt's own priorities change
    // nothing under the default scheduler.)
    QMetaObject::invokeMethod(schrijver, [] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    });
#endif
    // The game may end without its main screen being destroyed: the last
    // answers are written before the program goes all the same.
    if (QCoreApplication* toepassing = QCoreApplication::instance())
        connect(toepassing, &QCoreApplication::aboutToQuit, this, [this] {
            auto klaar = std::make_shared<QSemaphore>();
            QMetaObject::invokeMethod(schrijver, [s = schrijver, klaar] {
                s->SchrijfLaatste();
                klaar->release();
            });
            klaar->tryAcquire(1, 5000);
            // Damage found while the last answers were written would lose
            // them with the file: said now, they go into a new record.
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            if (teMelden == Boektoestand::Kapot)
                ToonMelding(nullptr);
        });
}

Leerrecord::~Leerrecord()
{
    // Posted after every answer, so all of them get their last try; the
    // store closes on its own thread, and the thread stops only then: a
    // quit from here could end its loop with answers still posted.
    QMetaObject::invokeMethod(schrijver, [s = schrijver] {
        s->SchrijfLaatste();
        s->boek.reset();
        QThread::currentThread()->quit();
    });
    draad.wait();
    band.reset();
}

QString Leerrecord::BoekPad()
{
    return EigenPad(QStringLiteral("Data"), QStringLiteral("leerboek.sqlite"));
}

template <typename Resultaat>
Resultaat Leerrecord::OpDraad(const std::function<Resultaat(Leerboek&)>& werk)
{
    Resultaat resultaat{};
    QMetaObject::invokeMethod(
        schrijver,
        [&] {
            if (!schrijver->boek)
                return;
            resultaat = werk(*schrijver->boek);
            // Damage met while reading is as much damage as met while writing.
            if (schrijver->boek->LaatsteToestand() == Boektoestand::Kapot && !schrijver->kapot)
                schrijver->Meld(Boektoestand::Kapot);
        },
        Qt::BlockingQueuedConnection);
    return resultaat;
}

Boektoestand Leerrecord::OpenBoek(const QString& pad)
{
    Boektoestand toestand = Boektoestand::Onbereikbaar;
    QMetaObject::invokeMethod(
        schrijver,
        [&] {
            // One connection per record: two records may live side by side.
            schrijver->boek = std::make_unique<Leerboek>(
                pad, QStringLiteral("leerrecord-%1").arg(quintptr(this), 0, 16));
            toestand = schrijver->boek->Open();
            if (toestand != Boektoestand::Goed)
                schrijver->boek.reset();
        },
        Qt::BlockingQueuedConnection);
    return toestand;
}

bool Leerrecord::Open(QWidget* ouder)
{
    if (open)
        return true;
    const QString pad = BoekPad();
    Boektoestand toestand = OpenBoek(pad);
    if (toestand == Boektoestand::Kapot) {
        // The parent reads what happens before it happens; the damaged file
        // is kept, as somebody may want to rescue it.
        const QString opzij = OpzijPad(pad, Nu().date());
        Meld(ouder, toestand, opzij);
        toestand = LegOpzij(pad, opzij) ? OpenBoek(pad) : Boektoestand::Onbereikbaar;
        if (toestand != Boektoestand::Goed)
            Meld(ouder, toestand);
    } else if (toestand != Boektoestand::Goed) {
        Meld(ouder, toestand);
    }
    open = toestand == Boektoestand::Goed;
    if (!open)
        return false;
    // Queued behind the names and boxes the start asks for, so the name
    // prompt does not wait for it; the answers of the first words wait
    // behind it instead.
    QMetaObject::invokeMethod(schrijver, [s = schrijver] {
        s->KijkNa();
        s->HoudReserve();
    });
    if (!klasAdres)
        klasAdres = KlasAdres();
    BeginKlasband();
    return open;
}

void Leerrecord::BeginKlasband()
{
    if (!klasAdres || !*klasAdres)
        return;
    band = std::make_unique<Klasband>(BoekPad(), **klasAdres);
    connect(band.get(), &Klasband::StandGewijzigd, this, &Leerrecord::KlasGewijzigd);
    QMetaObject::invokeMethod(schrijver, [s = schrijver, b = band.get()] { s->band = b; },
                              Qt::BlockingQueuedConnection);
    band->ProbeerOpnieuw();
    LeesKlaswoorden();
}

void Leerrecord::VervangKapotBoek(QWidget* ouder)
{
    const QString pad = BoekPad();
    const QString opzij = OpzijPad(pad, Nu().date());
    Meld(ouder, Boektoestand::Kapot, opzij);
    // The class's link reads the same file on a connection of its own: it
    // lets go first, and starts again on the new file.
    QMetaObject::invokeMethod(schrijver, [s = schrijver] { s->band = nullptr; }, Qt::BlockingQueuedConnection);
    band.reset();
    bool opzijGelegd = false;
    QMetaObject::invokeMethod(
        schrijver,
        [&] {
            // Closed before it moves, so its journal moves with it whole and
            // no connection writes into it afterwards.
            schrijver->boek.reset();
            opzijGelegd = LegOpzij(pad, opzij);
            schrijver->kapot = !opzijGelegd;
        },
        Qt::BlockingQueuedConnection);
    const Boektoestand toestand = opzijGelegd ? OpenBoek(pad) : Boektoestand::Onbereikbaar;
    open = toestand == Boektoestand::Goed;
    if (!open) {
        Meld(ouder, toestand);
        return;
    }
    // What waited for the damaged file goes into the new one.
    QMetaObject::invokeMethod(schrijver, [s = schrijver] { s->Schrijf(); });
    BeginKlasband();
}

void Leerrecord::ZetKlas(const std::optional<QUrl>& adres)
{
    klasAdres = adres;
}

void Leerrecord::LeesKlaswoorden()
{
    if (!band)
        return;
    band->LeesKlaswoorden([this](QString inhoud) {
        if (inhoud == klaswoorden)
            return;
        klaswoorden = inhoud;
        emit KlaswoordenOntvangen(klaswoorden);
    });
}

QString Leerrecord::KlasRegel() const
{
    if (!band || band->HuidigeStand() != Klasband::Stand::Weg)
        return QString();
    QString regel = QStringLiteral("Klas niet bereikbaar: je antwoorden wachten op deze computer");
    if (band->Wachtend() > 0)
        regel += QStringLiteral(" (%1)").arg(band->Wachtend());
    return regel + QLatin1Char('.');
}

void Leerrecord::BewaarReeks(int niveau, int aantal, int punten, int goed, const QStringList& gemist)
{
    if (!open || kind.isEmpty())
        return;
    Reeksuitslag reeks{QUuid::createUuid().toString(QUuid::Id128), kind, Nu(), niveau, aantal, punten, goed,
                       gemist, QSysInfo::machineHostName()};
    QMetaObject::invokeMethod(schrijver, [s = schrijver, reeks] {
        s->wachtendeReeksen.append(reeks);
        s->Schrijf();
    });
    // The teacher's list may have changed during the series: the next one
    // plays the new list.
    LeesKlaswoorden();
}

void Leerrecord::NieuweReeks()
{
    if (band)
        band->ProbeerOpnieuw();
}

QString Leerrecord::OpzijPad(const QString& pad, QDate dag)
{
    const QFileInfo info(pad);
    const QString begin = info.dir().filePath(info.completeBaseName() + QStringLiteral("-kapot-")
                                              + dag.toString(Qt::ISODate));
    QString opzij = begin + QLatin1Char('.') + info.suffix();
    for (int nummer = 2; QFileInfo::exists(opzij); ++nummer)
        opzij = begin + QLatin1Char('-') + QString::number(nummer) + QLatin1Char('.') + info.suffix();
    return opzij;
}

bool Leerrecord::LegOpzij(const QString& pad, const QString& opzij)
{
    // The journal goes with its file, or the next open would replay it into
    // the new one.
    for (const QString& staart : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(pad + staart) && !QFile::rename(pad + staart, opzij + staart))
            return false;
    }
    return QFile::rename(pad, opzij);
}

QStringList Leerrecord::BekendeNamen()
{
    if (!open)
        return {};
    return OpDraad<QStringList>([](Leerboek& boek) { return boek.Namen(); });
}

void Leerrecord::KiesKind(const QString& naam)
{
    kind = Leerboek::Kindnaam(naam);
    vakken.clear();
    kaart.reset();
    if (!open || kind.isEmpty())
        return;
    vakken = OpDraad<Vakken>([naam = kind](Leerboek& boek) { return boek.LeesVakken(naam).value_or(Vakken()); });
    if (!band)
        return;
    // The boxes on the class's server follow the child from computer to
    // computer; until they come, and when the server is away, this
    // computer's own stand in.
    sindsKeuze.clear();
    band->LeesVakken(kind, [this, sleutel = Leerboek::Sleutel(kind)](Vakken vanKlas) {
        if (sleutel != Leerboek::Sleutel(kind))
            return;
        for (const Antwoord& antwoord : std::as_const(sindsKeuze))
            Leitner::Verwerk(vanKlas, antwoord.woord, antwoord.niveau, antwoord.uitkomst, antwoord.moment.date());
        vakken = vanKlas;
    });
}

QStringList Leerrecord::AanDeBeurt(int niveau) const
{
    return Leitner::AanDeBeurt(vakken, niveau, Nu().date());
}

void Leerrecord::Bewaar(const QString& woord, int niveau, const QString& getikt, Uitkomst uitkomst,
                        qint64 duurMs)
{
    if (!open || kind.isEmpty())
        return;
    Antwoord antwoord{kind,     woord, niveau, getikt, uitkomst, Nu(), duurMs,
                      QUuid::createUuid().toString(QUuid::Id128), QSysInfo::machineHostName()};
    Leitner::Verwerk(vakken, woord, niveau, uitkomst, antwoord.moment.date());
    if (kaart)
        Beheersing::Verwerk(*kaart, woord, categoriezoeker ? categoriezoeker(woord) : CategorieSet(), uitkomst,
                            antwoord.moment.date());
    if (band)
        sindsKeuze.append(antwoord);
    QMetaObject::invokeMethod(schrijver, [s = schrijver, antwoord] {
        s->wachtend.append(antwoord);
        s->Schrijf();
    });
}

std::optional<Voortgang> Leerrecord::LeesVoortgang()
{
    if (!open || kind.isEmpty())
        return std::nullopt;
    const QDate vandaag = Nu().date();
    std::optional<Voortgang> voortgang =
        OpDraad<std::optional<Voortgang>>([s = schrijver, naam = kind, vandaag](Leerboek& boek) {
            // What is still waiting belongs in the figures too.
            s->Schrijf();
            return boek.LeesVoortgang(naam, vandaag);
        });
    // Counted here, on the game's thread, where the lookup was given.
    if (voortgang)
        voortgang->perCategorie = TelPerCategorie(voortgang->perWoord, categoriezoeker);
    return voortgang;
}

const Beheersing::Kaart* Leerrecord::Kaart()
{
    if (kaart)
        return &*kaart;
    if (!open || kind.isEmpty())
        return nullptr;
    const std::optional<QList<Kortantwoord>> antwoorden =
        OpDraad<std::optional<QList<Kortantwoord>>>([s = schrijver, naam = kind](Leerboek& boek) {
            // What is still waiting belongs in the map too.
            s->Schrijf();
            return boek.Antwoordgeschiedenis(naam);
        });
    if (!antwoorden)
        return nullptr;
    // Looked up here, on the game's thread, where the lookup was given.
    kaart = Beheersing::KaartVan(*antwoorden, categoriezoeker);
    return &*kaart;
}

bool Leerrecord::Vergeet(const QString& naam)
{
    if (!open)
        return false;
    const bool gelukt = OpDraad<bool>([s = schrijver, naam](Leerboek& boek) {
        // An answer of this child still waiting would bring it back.
        s->Schrijf();
        return boek.Vergeet(naam);
    });
    if (gelukt && Leerboek::Sleutel(naam) == Leerboek::Sleutel(kind)) {
        vakken.clear();
        kaart.reset();
    }
    return gelukt;
}

bool Leerrecord::WachtOpSchrijven(int ms)
{
    auto klaar = std::make_shared<QSemaphore>();
    auto leeg = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(schrijver, [s = schrijver, klaar, leeg] {
        s->Schrijf();
        *leeg = s->wachtend.isEmpty();
        klaar->release();
    });
    return klaar->tryAcquire(1, ms) && *leeg;
}

void Leerrecord::ToonMelding(QWidget* ouder)
{
    if (!teMelden)
        return;
    const Boektoestand toestand = *teMelden;
    teMelden.reset();
    if (toestand == Boektoestand::Kapot)
        VervangKapotBoek(ouder);
    else
        Meld(ouder, toestand);
}

void Leerrecord::Meld(QWidget* ouder, Boektoestand toestand, const QString& opzij)
{
    gemeld.insert(int(toestand));
    MsgBox(ouder, Melding(toestand, BoekPad(), opzij), Knoppen::OK, Pictogram::Uitroep, MeldingTitel(toestand),
           MeldingDetails(BoekPad(), opzij));
}

void Leerrecord::ZetKlok(Klok nieuweKlok)
{
    klok = std::move(nieuweKlok);
}

QDateTime Leerrecord::Nu() const
{
    return klok();
}

QString Leerrecord::MeldingTitel(Boektoestand toestand)
{
    switch (toestand) {
    case Boektoestand::Kapot:
        return QStringLiteral("LEERBOEK BESCHADIGD");
    case Boektoestand::Bezet:
        return QStringLiteral("LEERBOEK BEZET");
    case Boektoestand::Vol:
        return QStringLiteral("SCHIJF VOL");
    case Boektoestand::Goed:
    case Boektoestand::Onbereikbaar:
        break;
    }
    return QStringLiteral("LEERBOEK NIET BEREIKBAAR");
}

QString Leerrecord::Melding(Boektoestand toestand, const QString& pad, const QString& opzij)
{
    const QString wat = QStringLiteral("In het leerboek houdt Valtekst bij welke woorden elk kind "
                                       "moeilijk vindt, zodat ze later terugkomen.");
    // The file by its name and its folder in words: a parent looks for a
    // folder, and finds the whole path under the message's details.
    const QString boek = QStringLiteral("Het leerboek ' ") + QFileInfo(pad).fileName() + QStringLiteral(" ' in ")
                         + MapInWoorden(pad);
    switch (toestand) {
    case Boektoestand::Kapot:
        if (!opzij.isEmpty())
            return boek + QStringLiteral(" is beschadigd.") + CrLf + wat + CrLf + CrLf
                   + QStringLiteral("Valtekst bewaart het oude bestand in dezelfde map als ' ")
                   + QFileInfo(opzij).fileName()
                   + QStringLiteral(" ' en begint een nieuw leerboek. Wie het oude wil laten "
                                    "nakijken, vindt het daar terug.")
                   + CrLf + CrLf + QStringLiteral("Je kunt gewoon verder spelen.");
        return boek + QStringLiteral(" is beschadigd.") + CrLf + wat + CrLf + CrLf
               + QStringLiteral("Je kunt gewoon verder spelen, maar wat je nu fout doet, komt later "
                                "niet terug. Start Valtekst opnieuw: dan legt het het beschadigde "
                                "bestand opzij en begint het een nieuw leerboek.");
    case Boektoestand::Bezet:
        return boek + QStringLiteral(" wordt al enkele seconden vastgehouden door een ander venster van "
                                     "Valtekst.")
               + CrLf + wat + CrLf + CrLf
               + QStringLiteral("Je kunt gewoon verder spelen. Sluit het andere venster van "
                                "Valtekst als het niet meer reageert.");
    case Boektoestand::Vol:
        return QStringLiteral("De schijf met ") + boek.sliced(0, 1).toLower() + boek.sliced(1)
               + QStringLiteral(" is vol.") + CrLf + wat + CrLf + CrLf
               + QStringLiteral("Je kunt gewoon verder spelen. Valtekst houdt je antwoorden vast "
                                "zolang het spel open is en schrijft ze weg zodra er weer plaats "
                                "is. Een ouder kan plaats maken door bestanden op te ruimen.");
    case Boektoestand::Goed:
    case Boektoestand::Onbereikbaar:
        break;
    }
    return QStringLiteral("Valtekst kan ") + boek.sliced(0, 1).toLower() + boek.sliced(1)
           + QStringLiteral(" niet openen of niet beschrijven.") + CrLf + wat + CrLf + CrLf
           + QStringLiteral("Je kunt gewoon spelen, maar wat je nu fout doet, komt later niet "
                            "terug. Een ouder kan nakijken of dat bestand en zijn map beschreven "
                            "mogen worden.");
}

QString Leerrecord::MeldingDetails(const QString& pad, const QString& opzij)
{
    QString details = QStringLiteral("Het leerboek: ") + QDir::toNativeSeparators(pad);
    if (!opzij.isEmpty())
        details += CrLf + QStringLiteral("Het oude, beschadigde leerboek: ") + QDir::toNativeSeparators(opzij);
    return details;
}
