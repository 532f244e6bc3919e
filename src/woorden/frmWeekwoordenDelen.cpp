// Sharing the week's words: the list saved as a file, with its recordings,
// for another computer; such a file opened as a proposal; a proposal taken
// over as this computer's own list; and the list on paper.

#include "frmWeekwoorden.h"

#include "common/Algemeen.h"
#include "common/Berichten.h"
#include "common/Bladen.h"
#include "sound/Spraak.h"
#include "sound/WavKeuring.h"
#include "woorden/Weeklijst.h"
#include "woorden/Weekvenster.h"
#include "woorden/Werkblad.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

using namespace Weekvenster;

namespace {

const QString Extensie = QStringLiteral(".valtekst");

} // namespace

// Recordings come from the proposal's own map while a proposal is shown, and otherwise from the
// teacher's saved ones through LeraarsOpname; an empty array means the word has none and is left
// out of the map.
bool frmWeekwoorden::BewaarAls(const QString& pad)
{
    QMap<QString, QByteArray> opnamen;
    for (const Weekwoord& woord : woorden) {
        const QByteArray beeld = voorstel ? voorstelOpnamen.value(woord.woord) : LeraarsOpname(woord.woord);
        if (!beeld.isEmpty())
            opnamen.insert(woord.woord, beeld);
    }
    // The format depends only on whether any word has a recording: none gives the plain list, one
    // or more gives the archive carrying them.
    const QByteArray inhoud = opnamen.isEmpty() ? SchrijfValtekst(woorden) : SchrijfArchief(woorden, opnamen);
    if (SchrijfHeel(pad, inhoud))
        return true;
    // The message names the file and its folder in words, with the full native path passed along
    // as detail.
    MsgBox(this,
           QStringLiteral("Het bestand %1 kon niet bewaard worden in %2.")
               .arg(Aanhalen(QFileInfo(pad).fileName()), MapInWoorden(pad)),
           Knoppen::OK, Pictogram::Uitroep, Titel, QDir::toNativeSeparators(pad));
    return false;
}

bool frmWeekwoorden::Open(const QString& pad)
{
    // Every failure returns through this helper, which shows the reason under the file's name and
    // returns false.
    const auto kan = [this, &pad](const QString& reden) {
        MsgBox(this,
               QStringLiteral("%1 kan niet geopend worden.").arg(Aanhalen(QFileInfo(pad).fileName())) + CrLf
                   + reden,
               Knoppen::OK, Pictogram::Uitroep, Titel);
        return false;
    };
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return kan(QStringLiteral("Het bestand is er niet, of mag niet gelezen worden."));
    // Read with its limit, so no file is ever held larger than an archive may be.
    const QByteArray inhoud = bestand.read(MaxArchief + 1);
    // One byte past the limit is read so that a larger file is caught: a file of exactly
    // MaxArchief bytes passes, and one byte more is refused.
    if (inhoud.size() > MaxArchief)
        return kan(QStringLiteral("Het bestand is te groot voor een lijst met woorden."));
    Archief gelezen;
    // The format is decided by the content, not by the extension; a plain list brings no
    // recordings, so `gelezen.opnamen` stays empty.
    if (IsArchief(inhoud)) {
        QString reden;
        std::optional<Archief> archief = LeesArchief(inhoud, &reden);
        if (!archief)
            return kan(reden);
        gelezen = std::move(*archief);
    } else {
        gelezen.lijst = LeesValtekst(inhoud);
    }
    // With no usable word, a single refused line's own reason says more than the general message,
    // so it is shown instead.
    if (gelezen.lijst.woorden.isEmpty()) {
        if (!gelezen.lijst.geweigerd.isEmpty() && gelezen.lijst.geweigerd.size() == 1)
            return kan(gelezen.lijst.geweigerd.first().reden);
        return kan(QStringLiteral("Er staat geen woord in dat gebruikt kan worden."));
    }
    ToonVoorstel(gelezen.lijst.woorden, gelezen.opnamen, gelezen.lijst.geweigerd);
    return true;
}

void frmWeekwoorden::Overnemen()
{
    // Only a shown proposal can be taken; in the editor this does nothing.
    if (!voorstel)
        return;
    // List and categories are written before any recording; when either fails, this returns with
    // the proposal still shown.
    if (!BewaarWeeklijst(woorden) || !BewaarWeekcategorieen(woorden, categorieen)) {
        MsgBox(this,
               QStringLiteral("De lijst kon niet bewaard worden (is de schijf vol, of mag er niet geschreven "
                              "worden?). Je eigen lijst is niet veranderd."),
               Knoppen::OK, Pictogram::Uitroep, Titel);
        return;
    }
    // A shared list brings its words' recordings: they replace the ones of
    // the same words, as the list replaces the list.
    QStringList mislukt;
    for (auto it = voorstelOpnamen.cbegin(); it != voorstelOpnamen.cend(); ++it) {
        const bool inLijst = std::any_of(woorden.cbegin(), woorden.cend(),
                                         [&it](const Weekwoord& w) { return w.woord == it.key(); });
        // A recording is written only when its word is in the list, its name is accepted, it is at
        // most MaxOpname bytes and WavKlopt accepts it; others are skipped without a word, and
        // only failed writes are reported.
        if (!inLijst || !KanOpnameNoemen(it.key()) || it.value().size() > MaxOpname || !WavKlopt(it.value()))
            continue;
        if (!SchrijfHeel(OpnamePad(it.key()), it.value()))
            mislukt.append(it.key());
    }
    // `eigenWoorden` holds the editor's list while a proposal is shown, so setting it to the taken
    // words makes them the editor's list on return; the save just succeeded, so a later failure is
    // told again.
    eigenWoorden = woorden;
    bewarenMislukt = false;
    NaarEditor();
    emit LijstGewijzigd();
    emit Overgenomen();
    // Told last, once the window is back in the editor and the signals have gone out.
    if (!mislukt.isEmpty())
        MsgBox(this,
               QStringLiteral("De lijst is overgenomen, maar deze opnamen konden niet bewaard worden: %1.")
                   .arg(mislukt.join(QStringLiteral(", "))),
               Knoppen::OK, Pictogram::Uitroep, Titel);
}

void frmWeekwoorden::cmdBewaarAls_Click()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString pad = QFileDialog::getSaveFileName(this, QStringLiteral("Bewaar de woorden als"),
                                               map + QStringLiteral("/woorden-van-de-week") + Extensie,
                                               QStringLiteral("Woorden van de week (*.valtekst)"));
    if (pad.isEmpty())
        return;
    // The extension is added when missing in any case, so "lijst.VALTEKST" is kept as typed.
    if (!pad.endsWith(Extensie, Qt::CaseInsensitive))
        pad += Extensie;
    BewaarAls(pad);
}

void frmWeekwoorden::cmdOpen_Click()
{
    const QString pad =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open woorden van de week"),
                                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                     QStringLiteral("Woorden van de week (*.valtekst);;Alle bestanden (*)"));
    // An empty path means the dialog was cancelled.
    if (!pad.isEmpty())
        Open(pad);
}

void frmWeekwoorden::cmdAfdrukken_Click()
{
    if (woorden.isEmpty()) {
        MsgBox(this, QStringLiteral("Er staan nog geen woorden in de lijst, dus er is nog niets om af te drukken."),
               Knoppen::OK, Pictogram::Informatie, Titel);
        return;
    }
    // What the window shows, dated as the list was saved.
    const Werkblad werkblad{WeeklijstDatum(), woorden};
    // The sheet is captured by reference; it lives until DrukAf returns.
    DrukAf(this, Titel, [&werkblad](QPagedPaintDevice& blad) { TekenWerkblad(blad, werkblad); });
}
