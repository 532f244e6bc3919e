#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// Records from the microphone through SDL's capture device: 16-bit mono at
// 22050 Hz, the form of the game's own sounds, into memory. The level of the
// last block is told while recording, for a meter. Used on the UI thread;
// SDL's audio thread only appends samples under a lock.
class Opname : public QObject
{
    Q_OBJECT
public:
    explicit Opname(QObject* ouder = nullptr);
    ~Opname() override;

    // Why nothing can be recorded (no capture device, audio not available),
    // in Dutch for a tooltip; empty when recording can start.
    // Whether a listed microphone really opens is known only by opening it:
    // after a Start that failed, this tries again, and tells why it still
    // cannot or nothing once it can.
    static QString Beletsel();

    // Starts recording; false (with Beletsel() telling why) when it cannot.
    // Called while recording, it records on and gives true. A recording
    // that stopped by itself and was not fetched with Stop() is dropped.
    bool Start();
    // Stops and gives the recording as a WAV file's bytes (the game's own
    // WavBeeld form); empty when nothing was recorded.
    // After Vol() or Onderbroken() it gives what was recorded till then.
    QByteArray Stop();
    bool Bezig() const;

    // A recording is cut here, so a forgotten recording never fills memory.
    static constexpr int MaxSeconden = 30;

signals:
    // 0 to 1: the loudest sample of the last block, about 20 times a second.
    void Niveau(double niveau);
    // The recording reached MaxSeconden and stopped by itself.
    void Vol();
    // The microphone went away (unplugged, taken by the sound server) and
    // the recording stopped by itself, keeping what came before.
    void Onderbroken();

private:
    struct Staat;
    std::unique_ptr<Staat> staat;
};
