/*
 * Carries out the teacher's buttons on the class overview. Toon opens frmKlas and wires its
 * signals. Each handler passes a job to Klasband::OpServer, which runs it on the link's thread
 * with the server's store. There each job reads and does the heavy work (categories, maps, the CSV
 * file), then queues a lambda on qApp to update the windows. Those lambdas check that the window,
 * and this object where it is captured, still exist, since the answer can come after they are
 * gone.
 */
#include "leren/Klasleraar.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Bladen.h"
#include "common/Schaal.h"
#include "game/Foutjes.h"
#include "leren/Beheersing.h"
#include "leren/Klasband.h"
#include "leren/Rapport.h"
#include "leren/frmKlas.h"
#include "leren/frmKlaskaart.h"
#include "leren/frmVoortgang.h"
#include "woorden/Categoriezoeker.h"
#include "woorden/Weeklijst.h"
#include "woorden/frmWeekwoorden.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Shows a window of the teacher's over the overview, in front.
void ToonBovenKlas(QWidget& venster)
{
    // Centred on the overview only when it is loaded.
    if (frmKlas* klas = frmKlas::Geladen())
        venster.move(klas->geometry().center() - venster.rect().center());
    HoudOpScherm(&venster);
    venster.show();
    venster.raise();
    venster.activateWindow();
}

} // namespace

Klasleraar::Klasleraar(Klasband* band, QObject* ouder) : QObject(ouder), band(band) {}

QString Klasleraar::Klasnaam() const
{
    // The database name is the path without its leading slash, so "/groep5" gives "groep5"; it is
    // empty without a band.
    return band ? QUrl(band->Adres()).path(QUrl::FullyDecoded).mid(1) : QString();
}

void Klasleraar::Toon(QWidget* boven)
{
    frmKlas& venster = frmKlas::Laad();
    // Toon can run again; UniqueConnection keeps a handler from being connected, and so run, twice
    // for the same window.
    connect(&venster, &frmKlas::Vernieuw, this, &Klasleraar::Vernieuw, Qt::UniqueConnection);
    connect(&venster, &frmKlas::ToonKind, this, &Klasleraar::ToonKind, Qt::UniqueConnection);
    connect(&venster, &frmKlas::Exporteer, this, &Klasleraar::Exporteer, Qt::UniqueConnection);
    connect(&venster, &frmKlas::Afdrukken, this, &Klasleraar::Afdrukken, Qt::UniqueConnection);
    connect(&venster, &frmKlas::Weekwoorden, this, &Klasleraar::Weekwoorden, Qt::UniqueConnection);
    connect(&venster, &frmKlas::Klaskaart, this, &Klasleraar::Klaskaart, Qt::UniqueConnection);
    // A window already on screen stays where the teacher put it.
    if (boven && !venster.isVisible())
        venster.move(boven->geometry().center() - venster.rect().center());
    // An empty list is shown at once; Vernieuw fills it when the server answers.
    venster.Toon(Klasnaam(), {});
    venster.raise();
    venster.activateWindow();
    Vernieuw();
}

void Klasleraar::Vernieuw()
{
    if (!band)
        return;
    const QDate vandaag = QDate::currentDate();
    // The job may finish after this object is gone, so it holds a guarded pointer.
    QPointer<Klasleraar> mij(this);
    band->OpServer([mij, vandaag](Leerboek* boek, const QString& fout) {
        std::optional<QList<Kindoverzicht>> overzicht;
        QList<Klasweigering> geweigerd;
        QString reden = fout;
        if (boek) {
            // A pupils' login opens the store but may not read the class.
            if (!boek->MagKlasLezen())
                reden = QStringLiteral("Deze computer gebruikt het adres van de leerlingen: dat mag het "
                                       "overzicht van de klas niet lezen.");
            else if (!(overzicht = boek->LeesKlasoverzicht(vandaag)))
                reden = boek->Foutmelding();
            else
                geweigerd = boek->Geweigerd().value_or(QList<Klasweigering>());
        }
        if (overzicht) {
            // The store knows words; their categories are the lists' on this
            // computer, read afresh (a teacher may have mended them) here on
            // the link's thread rather than the screen's.
            const Categoriezoeker zoeker = StandaardCategoriezoeker();
            for (Kindoverzicht& kind : *overzicht)
                kind.categorieenDezeWeek = CategorieenVan(kind.woordenGemistDezeWeek, zoeker);
        }
        // Overzicht, refusals and reason are copied into the screen's lambda.
        QMetaObject::invokeMethod(qApp, [mij, overzicht, geweigerd, reden] {
            frmKlas* venster = frmKlas::Geladen();
            if (!mij || !venster)
                return;
            venster->ToonGeweigerd(geweigerd);
            if (overzicht)
                venster->Toon(mij->Klasnaam(), *overzicht);
            else
                venster->ToonFout(QStringLiteral("De klas is nu niet bereikbaar.\n\n") + reden.trimmed());
        });
    });
}

void Klasleraar::ToonKind(const QString& naam)
{
    if (!band)
        return;
    const QDate vandaag = QDate::currentDate();
    band->OpServer([naam, vandaag](Leerboek* boek, const QString&) {
        // With no store or no progress, nothing is shown and no message is given.
        std::optional<Voortgang> voortgang = boek ? boek->LeesVoortgang(naam, vandaag) : std::nullopt;
        if (voortgang)
            voortgang->perCategorie = TelPerCategorie(voortgang->perWoord, StandaardCategoriezoeker());
        QMetaObject::invokeMethod(qApp, [voortgang] {
            if (!voortgang)
                return;
            frmVoortgang& venster = frmVoortgang::Laad();
            venster.Toon(*voortgang);
            // The class's answers are the children's: the teacher's login
            // cannot remove them, so the button would only fail.
            venster.cmdVergeet->hide();
            ToonBovenKlas(venster);
        });
    });
}

void Klasleraar::Klaskaart()
{
    if (!band)
        return;
    const QDate vandaag = QDate::currentDate();
    QPointer<Klasleraar> mij(this);
    band->OpServer([mij, vandaag](Leerboek* boek, const QString& fout) {
        std::optional<QList<std::pair<QString, QList<Kortantwoord>>>> antwoorden;
        QString reden = fout;
        // When there is no store, reden keeps the reason OpServer gave.
        if (boek && !(antwoorden = boek->KlasAntwoorden()))
            reden = boek->Foutmelding();
        // Every child's map made here, on the link's thread, with the
        // categories of this computer's lists.
        QList<std::pair<QString, Beheersing::Kaart>> kaarten;
        if (antwoorden) {
            const Categoriezoeker zoeker = StandaardCategoriezoeker();
            for (const auto& [naam, lijst] : std::as_const(*antwoorden))
                kaarten.append({naam, Beheersing::KaartVan(lijst, zoeker)});
        }
        // Only whether the answers were read crosses back; a read with no children still opens the
        // map.
        QMetaObject::invokeMethod(qApp, [mij, kaarten, gelezen = antwoorden.has_value(), reden, vandaag] {
            if (!mij)
                return;
            if (!gelezen) {
                if (frmKlas* venster = frmKlas::Geladen())
                    venster->ToonFout(QStringLiteral("De klas is nu niet bereikbaar.\n\n") + reden.trimmed());
                return;
            }
            frmKlaskaart& kaart = frmKlaskaart::Laad();
            kaart.Toon(mij->Klasnaam(), kaarten, vandaag);
            ToonBovenKlas(kaart);
        });
    });
}

void Klasleraar::Exporteer()
{
    if (!band)
        return;
    frmKlas* venster = frmKlas::Geladen();
    // Suggests the class name with today's ISO date as a CSV in the documents folder.
    const QString begin = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("%1-%2.csv")
                                            .arg(Klasnaam(), QDate::currentDate().toString(Qt::ISODate)));
    const QString pad = QFileDialog::getSaveFileName(venster, QStringLiteral("Uitslagen van de klas bewaren"),
                                                     begin, QStringLiteral("CSV-bestanden (*.csv)"));
    // The dialog was cancelled.
    if (pad.isEmpty())
        return;
    band->OpServer([pad](Leerboek* boek, const QString& fout) {
        QString reden = fout;
        bool gelukt = false;
        if (boek) {
            if (!boek->MagKlasLezen())
                reden = QStringLiteral("Dit adres mag de uitslagen van de klas niet lezen.");
            else if (const std::optional<QList<Reeksuitslag>> reeksen = boek->Reeksen()) {
                // Each child's mastered categories in the last column.
                const auto antwoorden = boek->KlasAntwoorden();
                // Unreadable answers leave the mastered column empty, but the export still goes
                // ahead.
                const QHash<QString, QString> beheerst =
                    antwoorden ? Beheersing::BeheerstPerNaam(*antwoorden, StandaardCategoriezoeker(),
                                                             QDate::currentDate())
                               : QHash<QString, QString>();
                gelukt = SchrijfKlasuitvoer(pad, *reeksen, &reden, {}, [beheerst](const QString& naam) {
                    // Names are looked up trimmed and case-folded.
                    return beheerst.value(naam.trimmed().toCaseFolded());
                });
            } else {
                reden = boek->Foutmelding();
            }
        }
        QMetaObject::invokeMethod(qApp, [pad, gelukt, reden] {
            MsgBox(frmKlas::Geladen(),
                   gelukt ? QStringLiteral("De uitslagen van de klas staan in ' ") + QFileInfo(pad).fileName()
                                + QStringLiteral(" ', in ") + MapInWoorden(pad) + QStringLiteral(".")
                          : QStringLiteral("De uitslagen zijn niet bewaard.") + CrLf + CrLf + reden.trimmed(),
                   Knoppen::OK, gelukt ? Pictogram::Informatie : Pictogram::Uitroep,
                   QStringLiteral("EXPORTEREN"), QDir::toNativeSeparators(pad));
        });
    });
}

void Klasleraar::Afdrukken()
{
    if (!band)
        return;
    const QDate vandaag = QDate::currentDate();
    const QString klas = Klasnaam();
    band->OpServer([klas, vandaag](Leerboek* boek, const QString& fout) {
        std::optional<Klasrapport> rapport;
        QString reden = fout;
        if (boek) {
            if (!boek->MagKlasLezen())
                reden = QStringLiteral("Dit adres mag de voortgang van de klas niet lezen.");
            else if (!(rapport = LeesKlasrapport(*boek, klas, vandaag, StandaardCategoriezoeker())))
                reden = boek->Foutmelding();
        }
        QMetaObject::invokeMethod(qApp, [rapport, reden] {
            frmKlas* venster = frmKlas::Geladen();
            if (!venster)
                return;
            // A read report with no children and an unreachable class get different messages; only
            // the latter adds the reason.
            if (!rapport || rapport->kinderen.isEmpty()) {
                MsgBox(venster,
                       rapport ? QStringLiteral("Nog geen kind heeft in deze klas gespeeld, dus er is nog niets om "
                                                "af te drukken.")
                               : QStringLiteral("De klas is nu niet bereikbaar, dus er kan niets worden "
                                                "afgedrukt.")
                                     + CrLf + CrLf + reden.trimmed(),
                       Knoppen::OK, rapport ? Pictogram::Informatie : Pictogram::Uitroep,
                       QStringLiteral("AFDRUKKEN"));
                return;
            }
            // The report is captured by value in the lambda, so the page drawer can use it by
            // reference while DrukAf runs.
            DrukAf(venster, QStringLiteral("Klasoverzicht ") + rapport->klas,
                   [&rapport](QPagedPaintDevice& blad) { TekenKlasrapport(blad, *rapport); });
        });
    });
}

void Klasleraar::Weekwoorden()
{
    if (!band)
        return;
    QPointer<Klasleraar> mij(this);
    band->OpServer([mij](Leerboek* boek, const QString& fout) {
        const std::optional<QString> inhoud = boek ? boek->LeesKlaswoorden() : std::nullopt;
        // On success the store's message is read too, but it is only shown when there is no list.
        const QString reden = boek ? boek->Foutmelding() : fout;
        QMetaObject::invokeMethod(qApp, [mij, inhoud, reden] {
            if (!mij)
                return;
            if (!inhoud) {
                MsgBox(frmKlas::Geladen(),
                       QStringLiteral("De klas is nu niet bereikbaar, dus de woorden van de week van de "
                                      "klas kunnen nu niet veranderd worden.")
                           + CrLf + CrLf + reden.trimmed(),
                       Knoppen::OK, Pictogram::Uitroep, QStringLiteral("WOORDEN VAN DE WEEK"));
                return;
            }
            frmWeekwoorden& venster = frmWeekwoorden::Laad();
            connect(&venster, &frmWeekwoorden::LijstGewijzigd, mij, &Klasleraar::StuurWeekwoorden,
                    Qt::UniqueConnection);
            // The class's list, when it differs from this computer's, is
            // shown first to take over: the teacher's own file changes only
            // on "Overnemen" (which sends it back, changed or not).
            const Inlezing klas = LeesValtekst(inhoud->toUtf8());
            const QList<Weekwoord> eigen = LeesWeeklijst();
            // A class list that differs from this computer's is offered to take over. An empty
            // class list with a non-empty own list sends the own list up. Otherwise the window
            // simply opens.
            if (!klas.woorden.isEmpty() && klas.woorden != eigen)
                venster.ToonVoorstel(klas.woorden, {}, klas.geweigerd);
            else if (klas.woorden.isEmpty() && !eigen.isEmpty())
                mij->StuurWeekwoorden();
            ToonBovenKlas(venster);
        });
    });
}

void Klasleraar::StuurWeekwoorden()
{
    if (!band)
        return;
    // Sends this computer's list as stored. The callback runs on the band's thread and speaks only
    // when the write failed.
    band->ZetKlaswoorden(QString::fromUtf8(SchrijfValtekst(LeesWeeklijst())), [](bool gelukt) {
        if (!gelukt)
            MsgBox(frmWeekwoorden::Geladen(),
                   QStringLiteral("De lijst staat op deze computer, maar de klas is nu niet bereikbaar. "
                                  "Verander de lijst nog eens als de klas er weer is."),
                   Knoppen::OK, Pictogram::Uitroep, QStringLiteral("WOORDEN VAN DE WEEK"));
    });
}
