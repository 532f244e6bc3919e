#include "Spelkern.h"

#include "common/Starttijd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace {

std::atomic<const Spelkern*> kern{nullptr};

// The load on its own thread, and what it found.
struct Lader
{
    std::thread draad;
    QByteArray fout;

    // Ending during the splash waits for a load under way: a library half
    // loaded as the program's statics go would take the program down.
    ~Lader()
    {
        if (draad.joinable())
            draad.join();
    }
} lader;

void Laad(const QString& pad)
{
    // Every reference at once, on this thread, rather than on the game's
    // own thread at the first use of each.
    if (!dlopen(QFile::encodeName(pad).constData(), RTLD_NOW | RTLD_LOCAL)) {
        const char* reden = dlerror();
        lader.fout = reden ? QByteArray(reden) : QByteArrayLiteral("onbekende fout");
    } else if (!kern.load()) {
        lader.fout = QFile::encodeName(pad) + ": geen spel in deze module";
    }
}

[[noreturn]] void KanNietVerder()
{
    std::fprintf(stderr, "valtekst: %s\n", lader.fout.constData());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Valtekst"),
                              QStringLiteral("Valtekst kan niet starten: een deel van het spel ontbreekt of is "
                                             "beschadigd.\n\nInstalleer het spel opnieuw.\n\n")
                                  + QString::fromLocal8Bit(lader.fout));
    std::exit(1);
}

} // namespace

void ZetSpelkern(const Spelkern* nieuw)
{
    kern.store(nieuw);
}

QString SpelmodulePad()
{
    const QString map = QCoreApplication::applicationDirPath();
    const QString naast = map + QStringLiteral("/" VALTEKST_SPEELMODULE);
    if (QFileInfo::exists(naast))
        return naast;
    return QDir::cleanPath(map + QStringLiteral("/" VALTEKST_MODULE_RELATIEF "/" VALTEKST_SPEELMODULE));
}

void LaadSpelkern(std::function<void()> klaar)
{
    if (kern.load()) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(klaar));
        return;
    }
    if (lader.draad.joinable() || !lader.fout.isEmpty())
        return;
    lader.draad = std::thread([pad = SpelmodulePad(), klaar = std::move(klaar)]() mutable {
        Laad(pad);
        Starttijd("module geladen");
        // A module that would not load is reported once the game needs it;
        // a program that ended meanwhile needs nothing more.
        if (!QCoreApplication::instance())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [klaar = std::move(klaar)] {
                if (lader.draad.joinable())
                    lader.draad.join();
                if (kern.load())
                    klaar();
            },
            Qt::QueuedConnection);
    });
}

const Spelkern& Spel()
{
    if (const Spelkern* k = kern.load())
        return *k;
    if (lader.draad.joinable())
        lader.draad.join();
    else if (lader.fout.isEmpty())
        Laad(SpelmodulePad());
    if (const Spelkern* k = kern.load())
        return *k;
    KanNietVerder();
}
