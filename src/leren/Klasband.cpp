#include "leren/Klasband.h"

#include <QMetaObject>
#include <QSemaphore>

#include <memory>

class Klasband::Bode : public QObject
{
public:
    Bode(Klasband* band, const QString& pad, const QUrl& server) : band(band), pad(pad), server(server) {}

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
        for (;;) {
            const std::optional<QList<Antwoord>> antwoorden = lokaal->OnverzondenAntwoorden(Stapgrootte);
            const std::optional<QList<Reeksuitslag>> reeksen = lokaal->OnverzondenReeksen(Stapgrootte);
            // Held by the record's own writer for a moment: what is left
            // goes at the next answer.
            if (!antwoorden || !reeksen)
                break;
            if (antwoorden->isEmpty() && reeksen->isEmpty())
                break;
            if (!klas->Bewaar(*antwoorden, true) || !klas->BewaarReeksen(*reeksen, true)) {
                fout = klas->Foutmelding();
                Weg();
                return;
            }
            QStringList antwoordUids;
            for (const Antwoord& antwoord : *antwoorden)
                antwoordUids.append(antwoord.uid);
            QStringList reeksUids;
            for (const Reeksuitslag& reeks : *reeksen)
                reeksUids.append(reeks.uid);
            // Unmarked, they go again and the server passes them over.
            if (!lokaal->MarkeerVerzonden(antwoordUids, reeksUids))
                break;
        }
        weg = false;
        fout.clear();
        Meld(Stand::Verbonden);
    }

    void LeesVakken(const QString& naam, const std::function<void(Vakken)>& klaar)
    {
        Stuur(false);
        if (weg || !klas)
            return;
        std::optional<Vakken> vakken = klas->LeesVakken(naam);
        if (!vakken) {
            fout = klas->Foutmelding();
            Weg();
            return;
        }
        QMetaObject::invokeMethod(band, [klaar, v = *vakken] { klaar(v); });
    }

    void LeesKlaswoorden(const std::function<void(QString)>& klaar)
    {
        if (weg || !Verbind())
            return;
        const std::optional<QString> inhoud = klas->LeesKlaswoorden();
        if (!inhoud) {
            fout = klas->Foutmelding();
            Weg();
            return;
        }
        QMetaObject::invokeMethod(band, [klaar, i = *inhoud] { klaar(i); });
    }

    void ZetKlaswoorden(const QString& inhoud, const std::function<void(bool)>& klaar)
    {
        bool gelukt = Verbind() && klas->ZetKlaswoorden(inhoud, QDateTime::currentDateTime());
        if (!gelukt && klas)
            fout = klas->Foutmelding();
        QMetaObject::invokeMethod(band, [klaar, gelukt] { klaar(gelukt); });
    }

    void OpServer(const std::function<void(Leerboek*, const QString&)>& werk)
    {
        if (Verbind()) {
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
        klas.reset();
        lokaal.reset();
    }

private:
    bool Lokaal()
    {
        if (lokaal)
            return true;
        auto boek = std::make_unique<Leerboek>(pad, QStringLiteral("klasband-lokaal-%1").arg(quintptr(this), 0, 16));
        if (boek->Open() != Boektoestand::Goed)
            return false;
        lokaal = std::move(boek);
        return true;
    }

    bool Verbind()
    {
        if (klas)
            return true;
        auto boek = std::make_unique<Leerboek>(server, QStringLiteral("klasband-server-%1").arg(quintptr(this), 0, 16));
        if (boek->Open() != Boektoestand::Goed) {
            fout = boek->Foutmelding();
            return false;
        }
        klas = std::move(boek);
        leraar = klas->MagKlasLezen();
        return true;
    }

    // A broken connection is made anew at the next try.
    void Weg()
    {
        weg = true;
        klas.reset();
        Meld(Stand::Weg);
    }

    void Meld(Stand stand)
    {
        const int aantal = lokaal ? lokaal->OnverzondenAantal().value_or(0) : 0;
        QMetaObject::invokeMethod(band, [b = band, stand, aantal, f = fout, l = leraar] { b->Meld(stand, aantal, f, l); });
    }

    Klasband* band;
    QString pad;
    QUrl server;
    std::unique_ptr<Leerboek> lokaal;
    std::unique_ptr<Leerboek> klas;
    bool weg = false;
    bool leraar = false;
    QString fout;
};

Klasband::Klasband(const QString& boekPad, const QUrl& server, QObject* ouder)
    : QObject(ouder), server(server)
{
    draad.setObjectName(QStringLiteral("klas"));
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
    const bool anders = nieuw != stand || nogWachtend != wachtend || magLezen != leraar;
    leraar = magLezen;
    stand = nieuw;
    wachtend = nogWachtend;
    foutmelding = fout;
    if (anders)
        emit StandGewijzigd(stand, wachtend, foutmelding);
}
