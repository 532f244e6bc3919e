// What the game's toolkit and sound library cost on this machine with
// nothing of the game in them: the floor under the budget's figures.
//
//   vloer stap          a window of the game's size with a picture, and a
//                       word-sized label moved 2 pixels down every 40 ms by
//                       a precise timer, as the fall moves its word: the
//                       plainest Qt Widgets program that steps like the fall
//   vloer geluid [BLOK] an SDL_mixer device at the game's rate, opened with
//                       BLOK-frame blocks (the game's own without it) and
//                       left silent: what the sound thread's wake-ups cost
//                       by themselves
//
// Runs until it is stopped. The budget measures it over the same seconds it
// measures the fall, so a reader can tell what of the game's share is the
// game's and what any program on these libraries pays here.

#include "sound/Audio.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <SDL.h>
#include <SDL_mixer.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

int Stap(int argc, char* argv[])
{
    // The same display settings as the game, so only the game's own work
    // differs.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QWidget venster;
    venster.setFixedSize(801, 561);

    // An opaque picture with some detail, as the skyline is.
    QPixmap plaatje(801, 411);
    plaatje.fill(QColor(20, 30, 90));
    {
        QPainter schilder(&plaatje);
        for (int x = 0; x < 801; x += 37)
            schilder.fillRect(x, 120 + (x * 7) % 200, 30, 411, QColor(60 + x % 120, 60, 70));
    }
    auto* achtergrond = new QLabel(&venster);
    achtergrond->setPixmap(plaatje);
    achtergrond->setGeometry(0, 0, 801, 411);

    auto* woord = new QLabel(QStringLiteral("fietsenmaker"), achtergrond);
    QFont lettertype = woord->font();
    lettertype.setPointSize(18);
    lettertype.setBold(true);
    woord->setFont(lettertype);
    woord->setStyleSheet(QStringLiteral("color: yellow"));
    woord->adjustSize();
    woord->move(300, 0);

    QTimer klok;
    klok.setTimerType(Qt::PreciseTimer);
    klok.setInterval(40);
    QObject::connect(&klok, &QTimer::timeout, [woord] {
        const int y = woord->y() + 2;
        woord->move(woord->x(), y + woord->height() > 411 ? 0 : y);
    });
    klok.start();
    venster.show();
    return app.exec();
}

volatile std::sig_atomic_t gestopt = 0;

int Geluid(int blok)
{
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "vloer: %s\n", SDL_GetError());
        return 1;
    }
    if (Mix_OpenAudio(Audio::Frequentie, AUDIO_S16SYS, 2, blok) != 0) {
        std::fprintf(stderr, "vloer: %s\n", Mix_GetError());
        return 1;
    }
    std::signal(SIGTERM, [](int) { gestopt = 1; });
    std::signal(SIGINT, [](int) { gestopt = 1; });
    while (!gestopt)
        pause();
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "stap") == 0)
        return Stap(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "geluid") == 0) {
        const int blok = argc >= 3 ? std::atoi(argv[2]) : Audio::Blokgrootte;
        if (blok > 0)
            return Geluid(blok);
    }
    std::fprintf(stderr, "usage: vloer stap | vloer geluid [BLOCK-FRAMES]\n");
    return 2;
}
