/*
 * Records every message and input box a test triggers and answers from the test's queued replies,
 * registered through ZetBerichten for its own lifetime. Each box first runs terwijlOpen, as the
 * box's own event loop would, and only then takes its answer.
 */
#include "GescripteBerichten.h"

GescripteBerichten::GescripteBerichten()
{
    ZetBerichten(this);
}

GescripteBerichten::~GescripteBerichten()
{
    ZetBerichten(nullptr);
}

Knop GescripteBerichten::MsgBox(QWidget*, const QString& tekst, Knoppen knoppen,
                                Pictogram pictogram, const QString& titel, const QString& details)
{
    berichten.append({titel, tekst, pictogram, knoppen, details});
    if (terwijlOpen)
        terwijlOpen();
    // With no queued answer left, an OK-only box returns OK and every other kind returns Ja.
    if (knopAntwoorden.empty())
        return knoppen == Knoppen::OK ? Knop::OK : Knop::Ja;
    const Knop antwoord = knopAntwoorden.front();
    knopAntwoorden.pop_front();
    return antwoord;
}

std::optional<QString> GescripteBerichten::InputBox(QWidget*, const QString& prompt,
                                                    const QString& titel, const QStringList& aangeboden,
                                                    int maxTekens)
{
    vragen.append(titel + QLatin1Char('|') + prompt);
    keuzes.append(aangeboden);
    maxima.append(maxTekens);
    if (terwijlOpen)
        terwijlOpen();
    if (invoerAntwoorden.empty())
        return std::nullopt;
    auto antwoord = invoerAntwoorden.front();
    invoerAntwoorden.pop_front();
    return antwoord;
}
