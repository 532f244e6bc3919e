#include "woorden/Weeklijst.h"

#include "common/Algemeen.h"

#include <QSaveFile>

QString WeeklijstPad()
{
    return EigenPad(QStringLiteral("Data"), QStringLiteral("weekwoorden.valtekst"));
}

QList<Weekwoord> LeesWeeklijst()
{
    QByteArray inhoud;
    if (LeesHeelBestand(WeeklijstPad(), inhoud) != 0)
        return {};
    return LeesValtekst(inhoud).woorden;
}

bool BewaarWeeklijst(const QList<Weekwoord>& woorden)
{
    QSaveFile bestand(WeeklijstPad());
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    const QByteArray inhoud = SchrijfValtekst(woorden);
    if (bestand.write(inhoud) != inhoud.size())
        return false;
    return bestand.commit();
}
