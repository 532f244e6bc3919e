#pragma once

#include "leren/Leerboek.h"
#include "leren/Klaslijn.h"
#include "leren/Leitner.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>

// The link from one computer's record to its class's server. Every answer
// and series is first written to the computer's own file, which is the
// queue: this sends from there what has not gone yet, marks it as sent, and
// reads back what lives on the server (a child's boxes, the class's words).
//
// All of it runs on a thread of its own with connections of its own, so a
// server that is slow to answer, or away, never holds a falling word or the
// record's own writing. A server that is away is tried again only when
// asked (at the start, at the next series), not on every answer: each try
// may wait up to the connection's timeout.
//
// The server gets every answer once: it passes over an answer whose uid it
// holds, so an answer whose mark got lost (the game stopped between the
// server's commit and the mark) is sent again and changes nothing.
class Klasband : public QObject
{
    Q_OBJECT
public:
    enum class Stand {
        // Not tried yet.
        Onbekend,
        Verbonden,
        // Away, refused the login, or refused a write; the answers wait.
        Weg,
    };

    Klasband(const QString& boekPad, const QUrl& server, QObject* ouder = nullptr);
    // Sends nothing more; what waits is sent at the next start.
    ~Klasband() override;

    // Sends what waits in the file, when the server is not known to be away.
    void Stuur();
    // Tries the server again, even when it was away, then sends.
    void ProbeerOpnieuw();
    // Reads a child's boxes from the server, after sending what waits, so
    // they hold every answer of this computer too. `klaar` runs on this
    // object's thread, only when the server answered.
    void LeesVakken(const QString& naam, std::function<void(Vakken)> klaar);
    // Reads the class's list of words of the week; `klaar` gets the list's
    // file text, empty when the class has none.
    void LeesKlaswoorden(std::function<void(QString)> klaar);
    // Puts a new list on the server (the teacher's login may, a pupil's
    // may not); `klaar` gets whether it landed.
    void ZetKlaswoorden(const QString& inhoud, std::function<void(bool)> klaar);

    // Runs `werk` on the link's thread with the server's store, connecting
    // first; with none when the server cannot be reached (then `fout` says
    // why). For the teacher's reading, which the pupils' game never does.
    void OpServer(std::function<void(Leerboek* boek, const QString& fout)> werk);

    // Waits up to `ms` for everything asked so far to be done; true when it
    // was.
    bool WachtTotKlaar(int ms);

    Stand HuidigeStand() const { return stand; }
    int Wachtend() const { return wachtend; }
    QString Foutmelding() const { return foutmelding; }
    // Whether the login may read the class's results: the teacher's.
    bool IsLeraar() const { return leraar; }
    // The server's address without its password.
    QString Adres() const;

    // Connects `lijn` to the class at `adres` with this computer's own
    // login: joins the class first when `adres` only lets a computer join
    // and this computer has no login of its own yet. `rol` gets what the
    // login is in the class ("speler", "leraar"). False with the reason in
    // the link's Foutmelding().
    static bool Verbind(Klaslijn& lijn, const QUrl& adres, QString* rol);

    // The most sent in one transaction: a computer that was away for weeks
    // catches up in steps that each end well.
    static constexpr int Stapgrootte = 500;

signals:
    // The server came or went, or the number of what waits changed.
    void StandGewijzigd(Klasband::Stand stand, int wachtend, const QString& foutmelding);

private:
    class Bode;
    void Meld(Stand nieuw, int nogWachtend, const QString& fout, bool magLezen);

    QThread draad;
    Bode* bode = nullptr;
    QUrl server;
    Stand stand = Stand::Onbekend;
    int wachtend = 0;
    QString foutmelding;
    bool leraar = false;
};
