#include "Klanken.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Geluiden {

namespace {

constexpr double TweePi = 2.0 * std::numbers::pi;

// Noise from a generator of our own, so the explosion comes out the same on
// every machine and every run.
class Ruis
{
public:
    explicit Ruis(std::uint64_t zaad) : toestand(zaad) {}
    // A draw from [-1, 1).
    double Volgende()
    {
        toestand ^= toestand << 13;
        toestand ^= toestand >> 7;
        toestand ^= toestand << 17;
        return double(toestand >> 11) / double(std::uint64_t(1) << 52) - 1.0;
    }

private:
    std::uint64_t toestand;
};

std::size_t Samples(double seconden)
{
    return std::size_t(seconden * Samplefrequentie + 0.5);
}

struct Boventoon
{
    double verhouding; // to the fundamental
    double sterkte;
    double uitsterven; // seconds for the partial to fall to 1/e
};

// One struck note: a sum of decaying sine partials. The strike itself gets a
// couple of milliseconds of rise, which keeps the mallet soft.
void SlaToon(Klank& klank, double begin, double frequentie, double sterkte, const Boventoon* tonen, int aantal)
{
    constexpr double Aanslag = 0.003;
    const std::size_t start = Samples(begin);
    for (std::size_t i = start; i < klank.size(); ++i) {
        const double t = double(i - start) / Samplefrequentie;
        const double aanslag = t < Aanslag ? t / Aanslag : 1.0;
        double som = 0.0;
        for (int k = 0; k < aantal; ++k) {
            const double f = frequentie * tonen[k].verhouding;
            if (f > Samplefrequentie * 0.45)
                continue; // would fold back as a false, out-of-tune partial
            som += tonen[k].sterkte * std::exp(-t / tonen[k].uitsterven) * std::sin(TweePi * f * t);
        }
        klank[i] += sterkte * aanslag * som;
    }
}

// Removes any slow drift so the speaker cone rests at its centre.
void HoogDoorlaat(Klank& klank, double kantelFrequentie)
{
    const double r = std::exp(-TweePi * kantelFrequentie / Samplefrequentie);
    double vorigIn = 0.0;
    double vorigUit = 0.0;
    for (double& s : klank) {
        const double uit = s - vorigIn + r * vorigUit;
        vorigIn = s;
        vorigUit = uit;
        s = uit;
    }
}

} // namespace

Klank MaakGoed()
{
    // C5 E5 G5 C6: everyone hears "well done" in a rising major chord. The
    // strong fourth partial is what a marimba bar has; the slightly stretched
    // ones above give the bell's shimmer.
    static const Boventoon Marimba[] = {
        {1.0, 1.00, 0.30},
        {2.0, 0.22, 0.18},
        {3.0, 0.10, 0.10},
        {3.98, 0.30, 0.07},
        {5.4, 0.08, 0.05},
        {9.9, 0.05, 0.02},
    };
    static const Boventoon Bel[] = {
        {1.0, 1.00, 0.45},
        {2.0, 0.30, 0.30},
        {3.0, 0.12, 0.18},
        {3.98, 0.22, 0.10},
        {5.4, 0.10, 0.06},
    };
    const double noten[] = {523.25, 659.26, 783.99, 1046.50};
    const double sterktes[] = {0.75, 0.80, 0.88, 1.00};
    const double Stap = 0.085;

    Klank klank(Samples(1.05), 0.0);
    for (int i = 0; i < 3; ++i)
        SlaToon(klank, i * Stap, noten[i], sterktes[i], Marimba, 6);
    // The top note rings on like a little bell, with the E above it
    // whispering along for sparkle.
    SlaToon(klank, 3 * Stap, noten[3], sterktes[3], Bel, 5);
    SlaToon(klank, 3 * Stap + 0.03, noten[3] * 1.25, 0.18, Bel, 3);
    Afwerken(klank, -3.0, 0.002, 0.25);
    return klank;
}

Klank MaakFout()
{
    // G4 then E4, the tune of "uh-oh" everywhere. A round, hollow timbre
    // (mostly odd harmonics, quickly thinning) like an ocarina or a soft
    // clarinet, with no edge that could sound like a scolding buzzer.
    struct Noot
    {
        double begin;
        double duur;
        double frequentie;
        double sterkte;
        double glijden; // the fraction the pitch sinks over the note
    };
    const Noot noten[] = {
        {0.00, 0.26, 392.00, 0.85, 0.0},
        {0.30, 0.68, 329.63, 1.00, 0.04},
    };
    const double harmonischen[] = {1.00, 0.10, 0.30, 0.04, 0.10, 0.02, 0.04};

    Klank klank(Samples(1.05), 0.0);
    for (const Noot& noot : noten) {
        const std::size_t start = Samples(noot.begin);
        const std::size_t lengte = Samples(noot.duur);
        double fase = 0.0;
        for (std::size_t j = 0; j < lengte && start + j < klank.size(); ++j) {
            const double t = double(j) / Samplefrequentie;
            const double deel = double(j) / lengte;
            // Breathing in softly, a slow swell down, and a rounded release.
            const double inzet = 1.0 - std::exp(-t / 0.018);
            const double los = deel > 0.75 ? std::pow(std::cos((deel - 0.75) / 0.25 * std::numbers::pi / 2), 2) : 1.0;
            const double verloop = std::exp(-t / 0.45);
            // A sigh: the second note sags a little at its end, with a gentle
            // vibrato that only starts once the note has settled.
            const double zak = 1.0 - noot.glijden * std::pow(deel, 2.0);
            const double vibrato = t > 0.18 ? 1.0 + 0.006 * std::sin(TweePi * 5.0 * (t - 0.18)) : 1.0;
            const double f = noot.frequentie * zak * vibrato;
            fase += TweePi * f / Samplefrequentie;
            // The upper harmonics fade faster than the fundamental: the note
            // grows darker as it dies, which is what makes it sound sorry
            // rather than cross.
            const double donker = std::exp(-t / 0.25);
            double som = 0.0;
            for (int k = 0; k < 7; ++k) {
                const double gewicht = k == 0 ? 1.0 : 0.35 + 0.65 * donker;
                som += harmonischen[k] * gewicht * std::sin((k + 1) * fase);
            }
            klank[start + j] += noot.sterkte * inzet * los * verloop * som;
        }
    }
    // A held tone sounds louder than a struck one at the same peak; a little
    // lower keeps "try again" from being louder than "well done".
    Afwerken(klank, -4.5, 0.005, 0.05);
    return klank;
}

Klank MaakExplosie()
{
    const double Duur = 1.55;
    Klank klank(Samples(Duur), 0.0);
    Ruis ruis(0x5eed'b00f'cafe'1234ULL);

    // The body: noise through a four-pole low-pass whose corner slides from a
    // soft "whump" down to a distant rumble. Hardly anything above 2 kHz
    // gets through, which keeps the bang round instead of sharp.
    double laag[4] = {0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < klank.size(); ++i) {
        const double t = double(i) / Samplefrequentie;
        const double hoek = 120.0 + 2000.0 * std::exp(-t / 0.18);
        const double a = 1.0 - std::exp(-TweePi * hoek / Samplefrequentie);
        double in = ruis.Volgende();
        for (double& trap : laag) {
            trap += a * (in - trap);
            in = trap;
        }
        const double inzet = 1.0 - std::exp(-t / 0.006);
        // A quick burst, and a long quiet tail that keeps rolling like
        // thunder far away: a slow wobble makes it rumble.
        const double knal = std::exp(-t / 0.16);
        const double staart = 0.35 * std::exp(-t / 0.55) * (0.8 + 0.2 * std::sin(TweePi * 7.0 * t));
        klank[i] += 6.0 * inzet * (knal + staart) * in;
    }

    // The thump you feel: a sine that drops from 150 Hz to about 45 Hz, like
    // a cartoon drum hit. A second, smaller one just after makes it bounce.
    struct Dreun
    {
        double begin;
        double sterkte;
        double van;
        double naar;
        double uitsterven;
    };
    const Dreun dreunen[] = {
        {0.000, 0.95, 150.0, 45.0, 0.22},
        {0.110, 0.40, 110.0, 40.0, 0.30},
    };
    for (const Dreun& d : dreunen) {
        double fase = 0.0;
        for (std::size_t i = Samples(d.begin); i < klank.size(); ++i) {
            const double t = double(i) / Samplefrequentie - d.begin;
            const double f = d.naar + (d.van - d.naar) * std::exp(-t / 0.09);
            fase += TweePi * f / Samplefrequentie;
            const double inzet = 1.0 - std::exp(-t / 0.004);
            klank[i] += d.sterkte * inzet * std::exp(-t / d.uitsterven) * std::sin(fase);
        }
    }

    // Soft saturation rounds off the few noise spikes that would otherwise
    // set the level, so the boom itself can be full without any clipping.
    double piek = 0.0;
    for (double s : klank)
        piek = std::max(piek, std::abs(s));
    for (double& s : klank)
        s = std::tanh(2.0 * s / piek);

    HoogDoorlaat(klank, 25.0);
    Afwerken(klank, -3.0, 0.003, 0.35);
    return klank;
}

} // namespace Geluiden
