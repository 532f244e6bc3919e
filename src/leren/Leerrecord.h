#pragma once

#include "leren/Beheersing.h"
#include "leren/Klasband.h"
#include "leren/Leerboek.h"
#include "leren/Leitner.h"
#include "leren/Voortgang.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// What the game knows of the child at the keyboard, as the main screen
// sees it: which missed words are due, and each answer told to it. Behind it
// the record file, written on a thread of its own so that no commit ever
// holds a falling word; the current child's boxes are kept here as well, so
// choosing a series' words never waits for the file.
//
// Nothing here stops the game: a file that cannot be used is said once, and
// the game plays on without it. An answer that cannot be written yet stays
// in memory and is written with the next one, or when the game closes.
class Leerrecord : public QObject
{
    Q_OBJECT
public:
    using Klok = std::function<QDateTime()>;

    explicit Leerrecord(QObject* ouder = nullptr);
    // Writes what is waiting before it goes.
    ~Leerrecord() override;

    // The record file in the user's own folder, beside the top ten.
    static QString BoekPad();

    // Puts the record in a class whose server is at `adres`, instead of the
    // class the settings name (tests, the teacher's own window). Before Open.
    void ZetKlas(const std::optional<QUrl>& adres);

    // Opens the record; false when the game plays without one. With a class
    // set, the link to its server starts too, without waiting for it. A problem is
    // said over `ouder`; a damaged file is laid aside, with the day in its
    // name, only after the message, and a new record begun.
    bool Open(QWidget* ouder);
    bool IsOpen() const { return open; }

    // The names of the children the record knows, for the name prompt.
    QStringList BekendeNamen();
    // The child whose answers follow; its boxes are read now.
    void KiesKind(const QString& naam);
    QString Kind() const { return kind; }

    // The current child's due words of a letters level, the longest waiting
    // first.
    QStringList AanDeBeurt(int niveau) const;
    // Keeps an answer of the current child; its moment is now by the
    // record's clock.
    void Bewaar(const QString& woord, int niveau, const QString& getikt, Uitkomst uitkomst,
                qint64 duurMs);

    // Keeps a finished series of the current child, for the class's
    // results.
    void BewaarReeks(int niveau, int aantal, int punten, int goed, const QStringList& gemist);
    // A series begins: a class's server that was away is tried again, and
    // what waited is sent.
    void NieuweReeks();

    // The link to the class's server; none without a class.
    Klasband* Klas() const { return band.get(); }
    // The class's list of words of the week as last read from its server,
    // as its file holds it; empty without one.
    QString Klaswoorden() const { return klaswoorden; }
    // The line the main screen shows about the class; empty when all is well.
    QString KlasRegel() const;

    // The current child's progress, with every answer told so far; its
    // figures per category come from the lookup set here.
    std::optional<Voortgang> LeesVoortgang();
    // The current child's map of spelling categories: read from the record
    // the first time it is asked after the child was chosen, then kept up to
    // date with each answer; none without a record or a child.
    const Beheersing::Kaart* Kaart();
    // How the game tells a word's spelling categories: the store keeps
    // words only. Called on this object's own thread.
    void ZetCategoriezoeker(Categoriezoeker zoeker) { categoriezoeker = std::move(zoeker); }
    const Categoriezoeker& CategorieZoeker() const { return categoriezoeker; }
public slots:
    // Removes a child and all the record holds of it.
    bool Vergeet(const QString& naam);

public:

    // Says a problem met while writing or reading, once for each kind of
    // problem; the main screen calls it between words, never while one
    // falls. A damaged file is laid aside then, after the message, as at
    // the opening, and the answers that waited go into the new record.
    void ToonMelding(QWidget* ouder);
    // Waits up to `ms` for every answer told so far to be written; true when
    // none is left waiting.
    bool WachtOpSchrijven(int ms);

    // The record's day and time; tests set a day of their own.
    void ZetKlok(Klok nieuweKlok);
    QDateTime Nu() const;

    // The text said for a problem with the file at `pad`: its folder in
    // words, the name a damaged file was laid aside under; and for the
    // message's details, both whole paths.
    static QString Melding(Boektoestand toestand, const QString& pad, const QString& opzij);
    static QString MeldingDetails(const QString& pad, const QString& opzij);
    static QString MeldingTitel(Boektoestand toestand);

signals:
    // From the writing thread: a batch of answers could not be written.
    void SchrijvenMislukt(Boektoestand toestand);
    // The class's server came or went: the line to show changed.
    void KlasGewijzigd();
    // A new list of words of the week came from the class's server.
    void KlaswoordenOntvangen(const QString& inhoud);

private:
    class Schrijver;

    // Runs `werk` on the record's thread with its store and waits for it.
    template <typename Resultaat>
    Resultaat OpDraad(const std::function<Resultaat(Leerboek&)>& werk);
    Boektoestand OpenBoek(const QString& pad);
    void Meld(QWidget* ouder, Boektoestand toestand, const QString& opzij = QString());
    // A name beside `pad` for a damaged file, with the day in it, that no
    // file has yet.
    static QString OpzijPad(const QString& pad, QDate dag);
    // Moves a damaged file and its journal there.
    static bool LegOpzij(const QString& pad, const QString& opzij);

    void LeesKlaswoorden();
    // Starts the link to the class's server on the record's file, when the
    // record is in a class.
    void BeginKlasband();
    // Says that the file is damaged and where it goes, lays it aside, and
    // writes what waited into a new record.
    void VervangKapotBoek(QWidget* ouder);

    QThread draad;
    Schrijver* schrijver = nullptr;
    std::optional<std::optional<QUrl>> klasAdres;
    std::unique_ptr<Klasband> band;
    QString klaswoorden;
    // The current child's answers since its boxes were asked of the class's
    // server: laid over them when they come.
    QList<Antwoord> sindsKeuze;
    bool open = false;
    QString kind;
    Vakken vakken;
    std::optional<Beheersing::Kaart> kaart;
    Klok klok;
    Categoriezoeker categoriezoeker;
    // Problems found while writing, not yet said, and those said already.
    std::optional<Boektoestand> teMelden;
    QSet<int> gemeld;
};
