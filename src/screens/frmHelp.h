#pragma once

#include "common/EenScherm.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPushButton;

// A surface that keeps its picture and shows it, as the help screen's
// visible surface does: the finished frame is handed over whole, so the
// screen never shows a half-drawn one.
class Tekenvlak : public QFrame
{
    Q_OBJECT
public:
    explicit Tekenvlak(QWidget* ouder = nullptr);

    // The drawing area inside the border.
    QSize Binnenmaat() const { return contentsRect().size(); }
    const QImage& Beeld() const { return beeld; }
    void ZetBeeld(const QImage& nieuw);

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    QImage beeld;
};

// The help screen: the help file's lines rise one pixel a tick over a blue
// gradient, each coloured by its height, and start again from the bottom
// once the last has left the top; from then on "Sluiten" closes the screen.
//
// Each frame is built off-screen: the back buffer holds the gradient, drawn
// once per Load; the work buffer gets a copy of it and the lines at every
// tick; the visible surface then receives the finished frame in one piece.
class frmHelp : public QWidget, public EenScherm<frmHelp>
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget* ouder = nullptr);

    Tekenvlak* picEinde = nullptr;
    QImage picBuffer;
    QImage picBackBuffer;
    QPushButton* cmdEinde = nullptr;
    QTimer* tmrVeld = nullptr;

    QStringList Regels;
    qint16 AantalRegels = 0;
    int Verschuiving = 0;

    // Draws the gradient over the whole of `vlak`.
    void TekenAchtergrond(QImage& vlak);

public slots:
    // Also the restart of the text.
    void Form_Load();
    void tmrVeld_Timer();
    void cmdEinde_Click();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    QFont bufferFont;
    // Each line's width in the buffer's font, measured once per Load rather
    // than at every tick.
    QList<double> regelBreedtes;
};
