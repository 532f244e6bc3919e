#include "Voorbeeld.h"

#include "Tekening.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <cstdio>

namespace Explosie {

namespace {

constexpr int Vergroting = 3;

// The frames 1..tot piled up as the game shows them: frame 1 over the whole
// screen, the others at their own place. `vanaf` 1 starts without frame 1, as
// every explosion but a game's first does.
void Stapel(QPainter& p, QPoint oorsprong, const std::vector<QImage>& gezien, const std::vector<GifFrame>& frames,
            int vanaf, int tot)
{
    for (int k = vanaf; k <= tot; ++k) {
        const QPoint plek = k == 0 ? QPoint(0, 0) : frames[std::size_t(k)].beeld.rechthoek.topLeft();
        p.drawImage(oorsprong + plek, gezien[std::size_t(k)]);
    }
}

// A patch of the game's world: sky, and from the street's row on, pavement.
QImage Ondergrond()
{
    QImage beeld(Breedte, Hoogte, QImage::Format_ARGB32);
    QPainter p(&beeld);
    p.fillRect(QRect(0, 0, Breedte, 104), QColor(0x8C, 0xCB, 0xF0));
    p.fillRect(QRect(0, 104, Breedte, Hoogte - 104), QColor(0xB9, 0xB2, 0xA6));
    p.setPen(QColor(0x98, 0x90, 0x84));
    for (int y = 112; y < Hoogte; y += 8)
        p.drawLine(0, y, Breedte, y);
    return beeld;
}

QImage Groot(const QImage& beeld, int maal)
{
    return beeld.scaled(beeld.size() * maal, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool Bewaar(const QImage& beeld, const QString& pad)
{
    if (!beeld.save(pad, "PNG")) {
        std::fprintf(stderr, "explosie: cannot write %s\n", qPrintable(pad));
        return false;
    }
    std::printf("preview %s\n", qPrintable(pad));
    return true;
}

} // namespace

bool SchrijfVoorbeelden(const QString& map, const QString& beeldmap, const std::vector<QImage>& gezien,
                        const std::vector<GifFrame>& frames)
{
    if (!QDir().mkpath(map)) {
        std::fprintf(stderr, "explosie: cannot make folder %s\n", qPrintable(map));
        return false;
    }
    const int n = int(gezien.size());
    bool goed = true;
    const QImage ondergrond = Ondergrond();

    // A sheet of the sequence, four to a row, once from frame 1 and once from
    // frame 2.
    constexpr int Rij = 4;
    const int rijen = (n + Rij - 1) / Rij;
    for (int vanaf : {0, 1}) {
        QImage blad(Rij * (Breedte + 4), 2 * rijen * (Hoogte + 4), QImage::Format_ARGB32);
        blad.fill(Qt::white);
        QPainter p(&blad);
        for (int k = vanaf; k < n; ++k) {
            const QPoint hoek((k % Rij) * (Breedte + 4), (k / Rij) * (Hoogte + 4));
            p.drawImage(hoek, ondergrond);
            Stapel(p, hoek, gezien, frames, vanaf, k);
            // Below, the same on a dark night, where the outline must not vanish.
            const QPoint nacht = hoek + QPoint(0, rijen * (Hoogte + 4));
            p.fillRect(QRect(nacht, QSize(Breedte, Hoogte)), QColor(0x1C, 0x24, 0x48));
            Stapel(p, nacht, gezien, frames, vanaf, k);
        }
        p.end();
        goed &= Bewaar(Groot(blad, 2), QDir(map).filePath(vanaf == 0 ? QStringLiteral("reeks.png")
                                                                          : QStringLiteral("reeks_vanaf2.png")));
    }

    for (int k = 0; k < n; ++k) {
        QImage beeld = ondergrond;
        QPainter p(&beeld);
        Stapel(p, QPoint(0, 0), gezien, frames, 0, k);
        p.end();
        goed &= Bewaar(Groot(beeld, Vergroting), QDir(map).filePath(QStringLiteral("beeld%1.png").arg(k + 1, 2, 10, QLatin1Char('0'))));
    }

    // In place: a fallen word on the first skyline, the burst's screen 40 px
    // right of the word's left edge, 336 px from the top.
    const QString skyline = QDir(beeldmap).filePath(QStringLiteral("skyline1.jpg"));
    QImage lucht(skyline);
    if (!lucht.isNull()) {
        lucht = lucht.convertToFormat(QImage::Format_ARGB32);
        const QPoint woord(210, 444);
        const QPoint oorsprong(woord.x() + 40, 336);
        for (int laatste : {n - 2, n - 1}) {
            QImage beeld = lucht;
            QPainter p(&beeld);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setBold(true);
            font.setPixelSize(29);
            p.setFont(font);
            p.setPen(QColor(0x00, 0x00, 0x80));
            p.drawText(woord - QPoint(0, 7), QStringLiteral("olifant"));
            Stapel(p, oorsprong, gezien, frames, 1, laatste);
            p.end();
            const QImage uitsnede = beeld.copy(QRect(oorsprong - QPoint(140, 150), QSize(Breedte + 280, Hoogte + 200)));
            goed &= Bewaar(Groot(uitsnede, 2), QDir(map).filePath(QStringLiteral("ter_plaatse%1.png").arg(laatste + 1)));
        }
    }
    return goed;
}

} // namespace Explosie
