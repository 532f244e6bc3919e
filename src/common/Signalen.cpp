#include "Signalen.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may not touch Qt, take a lock or allocate: it only writes a
// byte into this pair, and the event loop, which watches the other end,
// does the rest on the game's own thread.
int signaalPaar[2] = {-1, -1};

void MeldSignaal(int)
{
    const int bewaard = errno;
    const char byte = 1;
    // A full pair already holds a signal not yet seen to; one is enough.
    [[maybe_unused]] const ssize_t geschreven = ::write(signaalPaar[0], &byte, 1);
    errno = bewaard;
}

} // namespace

void VangStopsignalen()
{
    if (signaalPaar[0] >= 0)
        return;
    // Neither end blocks: the handler must never wait, however many signals
    // come, and the reader empties the pair without waiting for more.
    // Without the pair the signals keep their default, which ends the game
    // too, only less tidily.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signaalPaar) != 0)
        return;

    auto* wachter = new QSocketNotifier(signaalPaar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(wachter, &QSocketNotifier::activated, wachter, [] {
        // Events are handled before the game's loop runs too, while the
        // splash is being made; ending no loop then would lose the signal.
        // Left in the pair, it is seen again once the loop runs.
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        char bytes[64];
        while (::read(signaalPaar[1], bytes, sizeof bytes) > 0) {
        }
        // Ends every loop at once, a message box's too: the box returns as if
        // cancelled, and no box opened after it waits for an answer.
        QCoreApplication::exit(0);
    });

    struct sigaction actie = {};
    actie.sa_handler = &MeldSignaal;
    sigemptyset(&actie.sa_mask);
    // A read or a wait that the signal interrupts goes on as if nothing came.
    actie.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &actie, nullptr);
    ::sigaction(SIGINT, &actie, nullptr);
}
