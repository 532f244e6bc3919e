#include "Opdrachtregel.h"

#include <QCoreApplication>

namespace {

const QStringList TekstOpties = {QStringLiteral("--help"), QStringLiteral("-h"),
                                 QStringLiteral("--version"), QStringLiteral("--mappen")};

} // namespace

const QStringList KlasOpties = {QStringLiteral("--klas-maak"), QStringLiteral("--klas"),
                                QStringLiteral("--klas-uitvoer"), QStringLiteral("--klas-herstel"),
                                QStringLiteral("--klas-login")};

bool VraagtTekst(const QStringList& argumenten)
{
    for (const QString& argument : argumenten.mid(1))
        if (TekstOpties.contains(argument) || KlasOpties.contains(argument))
            return true;
    return false;
}

QString WeekbestandOpOpdrachtregel(const QStringList& argumenten)
{
    for (const QString& argument : argumenten.mid(1))
        if (!argument.startsWith(QLatin1Char('-'))
            && argument.endsWith(QStringLiteral(".valtekst"), Qt::CaseInsensitive))
            return argument;
    return QString();
}

void ZetProgrammaNamen()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZOVARO"));
    QCoreApplication::setApplicationName(QStringLiteral("Valtekst"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VALTEKST_VERSIE));
}
