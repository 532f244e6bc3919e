#pragma once

#include "common/Berichten.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// Stands in for the message and input boxes during a test: records each box
// as the player would have seen it and answers as the test has chosen.
// Installs itself on construction and puts the Qt boxes back when destroyed.
class GescripteBerichten : public Berichten
{
public:
    struct Bericht
    {
        QString titel;
        QString tekst;
        Pictogram pictogram;
        Knoppen knoppen;
        QString details;
    };

    GescripteBerichten();
    ~GescripteBerichten() override;

    Knop MsgBox(QWidget* ouder, const QString& tekst, Knoppen knoppen, Pictogram pictogram,
                const QString& titel, const QString& details) override;
    std::optional<QString> InputBox(QWidget* ouder, const QString& prompt, const QString& titel,
                                    const QStringList& keuzes, int maxTekens) override;

    QList<Bericht> berichten;
    QList<QString> vragen; // the prompts of the input boxes, in order
    QList<QStringList> keuzes; // the answers each input box offered
    QList<int> maxima; // how many characters each input box took, 0 for any
    // Answers given in turn; when they run out, OK (or Yes) and Cancel.
    std::deque<Knop> knopAntwoorden;
    std::deque<std::optional<QString>> invoerAntwoorden;
    // Runs while a box is open, as timers and events would run in its own loop.
    std::function<void()> terwijlOpen;
};
