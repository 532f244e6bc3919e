#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QtTest>

#include <utility>

using BewaardeInvoer = QList<std::pair<QString, QByteArray>>;

// Reads what a fuzzer kept in fuzz/corpus/<doel>, each input with its file
// name. Fails the test when a file cannot be read or there is none.
inline void LeesBewaardeInvoer(const QString& doel, BewaardeInvoer& invoer)
{
    const QDir map(QStringLiteral(VALTEKST_BRONMAP "/fuzz/corpus/") + doel);
    for (const QString& naam : map.entryList(QDir::Files, QDir::Name)) {
        QFile bestand(map.filePath(naam));
        QVERIFY2(bestand.open(QIODevice::ReadOnly), qPrintable(bestand.fileName()));
        invoer.append({naam, bestand.readAll()});
    }
    QVERIFY2(!invoer.isEmpty(), qPrintable(map.path() + QStringLiteral(" is empty")));
}
