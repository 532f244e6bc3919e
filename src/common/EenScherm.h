#pragma once

#include <QPointer>
#include <QWidget>

// Every screen of the game exists at most once, and other screens reach it
// by its class: `Geladen()` when it is there, `Laad()` to make it so. A screen
// loaded that way goes away when it closes; one a test builds itself stays
// the test's own.
template <typename Scherm>
class EenScherm
{
public:
    static Scherm* Geladen() { return instantie.data(); }

    // Loads the screen hidden when it is not loaded yet; its Load runs then.
    static Scherm& Laad()
    {
        if (!instantie) {
            auto* scherm = new Scherm();
            scherm->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *instantie;
    }

protected:
    // Called by the screen's constructor, before its Load runs.
    static void Registreer(Scherm* scherm) { instantie = scherm; }

private:
    static inline QPointer<Scherm> instantie;
};
