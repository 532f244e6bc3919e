#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>

namespace Skyline {

// The size of the picture the game stretches over its play area, and the row
// of the street where the falling words land.
constexpr int Breedte = 800;
constexpr int Hoogte = 561;
constexpr int Straatlijn = 440;

// A small generator of our own: the standard distributions differ between
// standard libraries, and a picture must come out the same on every machine.
class Toeval
{
public:
    explicit Toeval(std::uint64_t zaad) : toestand(zaad) {}
    std::uint64_t Volgende();
    // A draw from [a, b).
    double Tussen(double a, double b);
    // A draw from a to b, both included.
    int Geheel(int a, int b);

private:
    std::uint64_t toestand;
};

QColor Meng(const QColor& a, const QColor& b, double t);
// An edge colour that still reads as a line but stays light enough for the
// dark blue word falling over it.
QColor Randkleur(const QColor& vulling);
// Overlapping shapes joined into one outline; overlaps count as inside.
QPainterPath Samen(QPainterPath vorm);
void VulVorm(QPainter& p, const QPainterPath& vorm, const QBrush& vulling, const QColor& rand,
             double randdikte = 1.2);

void TekenLucht(QPainter& p, const QRectF& vlak, const QGradientStops& kleuren);
void TekenZon(QPainter& p, QPointF midden, double straal, bool zonnebril);
void TekenWolk(QPainter& p, QPointF midden, double breedte, Toeval& toeval,
               const QColor& licht = QColor(0xFF, 0xFF, 0xFF),
               const QColor& schaduw = QColor(0xDC, 0xEA, 0xF6));
void TekenVogel(QPainter& p, QPointF plek, double grootte, const QColor& kleur);
void TekenLuchtballon(QPainter& p, QPointF midden, double straal, const QColor& a, const QColor& b);

// A window with a white frame, glazing bars and a glint; `licht` makes it a
// lit window on a summer evening.
void TekenRaam(QPainter& p, const QRectF& vlak, const QColor& glas, bool boog = false, bool licht = false);
void TekenBoom(QPainter& p, QPointF voet, double hoogte, Toeval& toeval, const QColor& blad,
               const QColor& stam = QColor(0xB8, 0x8E, 0x6C));
void TekenLantaarn(QPainter& p, QPointF voet, double hoogte, const QColor& paal, bool brandt);
void TekenBestrating(QPainter& p, const QRectF& vlak, const QColor& steen, const QColor& voeg,
                     double steenbreedte, double steenhoogte, Toeval& toeval);
void TekenFiets(QPainter& p, QPointF voet, double grootte, const QColor& frame);
void TekenEend(QPainter& p, QPointF plek, double grootte, bool kuiken);
void TekenTulpen(QPainter& p, const QRectF& strook, Toeval& toeval);

enum class Gevel { Trap, Klok, Hals, Tuit, Lijst };

struct Grachtenpand
{
    double x = 0;
    double breedte = 56;
    double romphoogte = 130; // from the street to the foot of the gable
    double gevelhoogte = 50;
    Gevel gevel = Gevel::Trap;
    QColor kleur;
    QColor deur;
    bool deurLinks = true;
    bool bloembakken = false;
    bool avond = false;
};

void TekenGrachtenpand(QPainter& p, const Grachtenpand& pand, double grond, Toeval& toeval);

// Mirrors the picture above `spiegellijn` into the water between `boven` and
// `onder`, rippled and washed with the water colour.
void TekenWeerspiegeling(QImage& beeld, int boven, int onder, int spiegellijn, const QColor& water,
                         double menging, double golf);

} // namespace Skyline
