/*
 * Checks how week words are read from pasted text and shared files, written back, packed with
 * their recordings into tar archives and saved in the game's Data folder. Helpers in the anonymous
 * namespace turn word lists and refusals into the "woord|zin" and "tekst: reden" strings the data
 * tables use, so each test compares plain string lists. TarStuk builds ustar entries byte by byte,
 * so the archive reader can be fed good entries, broken ones and ones with bad paths. Two tests
 * run the system's tar instead, and they skip when none is found. The save tests work inside a
 * SpeelMap and restore folder rights before they check results.
 */
#include "Fixtures.h"
#include "sound/Spraak.h"
#include "sound/WavKeuring.h"
#include "woorden/Weeklijst.h"
#include "woorden/Weekwoorden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// A word as the tables write it: "woord" or "woord|zin".
QStringList Woorden(const QList<Weekwoord>& woorden)
{
    QStringList uit;
    // A word with an empty sentence is written bare, so "boom|" never appears in a table.
    for (const Weekwoord& w : woorden)
        uit.append(w.zin.isEmpty() ? w.woord : w.woord + u'|' + w.zin);
    return uit;
}

// Reverses Woorden: it splits at the first bar only, so "a|b|c" gives word "a" and sentence "b|c",
// and a string without a bar gets an empty sentence.
QList<Weekwoord> AlsWeekwoorden(const QStringList& woorden)
{
    QList<Weekwoord> uit;
    for (const QString& w : woorden) {
        const qsizetype streep = w.indexOf(u'|');
        uit.append(streep < 0 ? Weekwoord{w, {}} : Weekwoord{w.left(streep), w.sliced(streep + 1)});
    }
    return uit;
}

// A refusal as the tables write it: "tekst: reden".
QStringList Geweigerd(const Inlezing& lijst)
{
    QStringList uit;
    // One string per refusal, in the reader's order; the tables compare the whole list, so order
    // and count both matter.
    for (const Weigering& w : lijst.geweigerd)
        uit.append(w.tekst + QStringLiteral(": ") + w.reden);
    return uit;
}

// Only the reasons, for tests that compare reasons but not the refused text.
QStringList Redenen(const Inlezing& lijst)
{
    QStringList uit;
    for (const Weigering& w : lijst.geweigerd)
        uit.append(w.reden);
    return uit;
}

// `aantal` distinct words.
QStringList Reeks(int aantal, const QString& stam = QStringLiteral("woord"))
{
    // Counts from 0, so Reeks(3) gives woord0, woord1 and woord2, and the 501st word of a long
    // series is woord500.
    QStringList uit;
    for (int i = 0; i < aantal; ++i)
        uit.append(stam + QString::number(i));
    return uit;
}

// Refusal reasons spelled as the reader is expected to give them; the tests compare them character
// for character.
const QString Vol = QStringLiteral("de lijst is vol (500 woorden)");
const QString TeKort = QStringLiteral("te kort (minder dan 2 letters)");
const QString TeLang = QStringLiteral("te lang (meer dan 30 letters)");
const QString GeenLetters = QStringLiteral("bevat tekens die geen letters zijn");
const QString Opmaak = QStringLiteral("bevat opmaak (< of >)");
const QString GeenValtekst = QStringLiteral("geen woordenlijst van Valtekst: de eerste regel is niet \u201EValtekst-woorden 1\u201D");
// U+2026, which ends a shortened refused text and begins each summary line.
const QString Ellips = QString(QChar(0x2026));
// A letter outside the basic plane: two QChars, one letter.
const QString WiskundeA = QString::fromUcs4(U"\U0001D400");

// One tar entry, byte for byte: a 512-byte ustar header and the data padded
// to whole blocks. The checksum is right unless told otherwise.
QByteArray TarStuk(const QByteArray& naam, const QByteArray& inhoud, char soort = '0',
                   const QByteArray& prefix = {}, const QByteArray& grootte = {}, bool goedeSom = true)
{
    // A ustar header is 512 bytes, zero-filled so that every field not set below ends in NUL.
    QByteArray kop(512, '\0');
    // Overwrites bytes in place at the standard ustar offsets, so the header keeps its 512 bytes
    // as long as each value fits its field.
    const auto zet = [&](int plek, const QByteArray& waarde) { kop.replace(plek, waarde.size(), waarde); };
    // Names longer than the 100-byte name field are cut; longer paths need the prefix argument.
    zet(0, naam.left(100));
    zet(100, "0000644");
    zet(108, "0000000");
    zet(116, "0000000");
    char getal[16];
    // The size field holds 11 octal digits and a NUL: 17 bytes of data are written as 00000000021.
    std::snprintf(getal, sizeof getal, "%011llo", static_cast<unsigned long long>(inhoud.size()));
    // A non-empty grootte replaces the true size, for headers that claim another size or hold no
    // number.
    zet(124, grootte.isEmpty() ? QByteArray(getal) : grootte);
    zet(136, "14500000000");
    kop[156] = soort;
    // Hard links ('1') and symbolic links ('2') get a link target outside any folder the archive
    // is unpacked into.
    if (soort == '1' || soort == '2')
        zet(157, "/etc/passwd");
    // The magic "ustar" with its NUL, then version "00": eight bytes at offset 257.
    zet(257, QByteArray("ustar\0" "00", 8));
    // The prefix field sits at 345; readers join it and the name with a slash, so prefix "opnamen"
    // and name "boom.wav" mean opnamen/boom.wav.
    zet(345, prefix);
    // The checksum is summed while its own field holds eight spaces, as the format defines.
    zet(148, "        ");
    int som = 0;
    for (const char c : std::as_const(kop))
        som += static_cast<uchar>(c);
    // Six octal digits; a wrong sum is made by adding one.
    std::snprintf(getal, sizeof getal, "%06o", goedeSom ? som : som + 1);
    // Writes the six digits and a NUL, and leaves the eighth byte as the space set above.
    zet(148, QByteArray(getal, 7));
    // Pads the data to whole blocks: 17 bytes get 495 zeros, and 512 bytes get none because of the
    // outer modulo.
    return kop + inhoud + QByteArray((512 - inhoud.size() % 512) % 512, '\0');
}

// Two zero blocks end a tar archive.
const QByteArray TarEinde(1024, '\0');

// A list entry named woorden.valtekst; its default content is the header line and the two words
// that the accepting rows below compare with boom and ëzel.
QByteArray TarLijst(const QByteArray& inhoud = QByteArrayLiteral("Valtekst-woorden 1\nboom\n\xC3\xABzel\n"))
{
    return TarStuk("woorden.valtekst", inhoud);
}

QByteArray Geluidje()
{
    // A small WAV image built by the fixtures, used wherever an entry needs recording bytes.
    return WavBeeld(Sinus(2205, 440, 8000));
}

} // namespace

// Qt Test runs each private slot; a slot with a _data twin runs once for each row added there and
// fetches the columns with QFETCH.
class TestWeekwoorden : public QObject
{
    Q_OBJECT
private slots:
    // Letters are what the length rules count: a word's spaces, hyphens and
    // apostrophes do not make it longer, and a letter outside the basic
    // plane is one letter, not two.
    void lettersTellenAlleenLetters_data()
    {
        QTest::addColumn<QString>("woord");
        QTest::addColumn<int>("letters");
        QTest::newRow("gewoon") << QStringLiteral("boom") << 4;
        // Eight characters but seven letters, because the hyphen is not counted.
        QTest::newRow("koppelteken") << QStringLiteral("zee-egel") << 7;
        // s, a, v, o, n, d, s and o, m, a, s make 11; the quote marks, hyphen and space add
        // nothing.
        QTest::newRow("apostrofs") << QStringLiteral("\u2019s-avonds oma's") << 11;
        QTest::newRow("trema") << QStringLiteral("ru\u00EFne") << 5;
        // Two letters stored as four QChars.
        QTest::newRow("buiten het basisvlak") << WiskundeA + WiskundeA << 2;
    }
    void lettersTellenAlleenLetters()
    {
        QFETCH(QString, woord);
        QFETCH(int, letters);
        QCOMPARE(Letters(woord), letters);
    }

    // What a parent pastes: what can be used is kept exactly as typed, what
    // cannot is listed with the reason.
    void geplakteTekstWordtGelezen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("al");
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<QStringList>("geweigerd");

        // \n, \r\n, a lone \r and blank lines all just end a line.
        QTest::newRow("regels") << QStringLiteral("boom\nhuis\r\nfiets\rkaas\n\n") << QStringList()
                                << QStringList{"boom", "huis", "fiets", "kaas"} << QStringList();
        // Commas, semicolons, runs of spaces and U+2028 separate words; the empty pieces between
        // them give no refusal.
        QTest::newRow("komma's, puntkomma's, spaties")
            << QStringLiteral("boom, huis;fiets  kaas,,;\u2028muis") << QStringList()
            << QStringList{"boom", "huis", "fiets", "kaas", "muis"} << QStringList();
        // After a tab the rest of the line is the sentence, and the part before the tab is one
        // word even when it holds spaces.
        QTest::newRow("tab geeft een zin") << QStringLiteral("boom\tDe boom is hoog.\nhuis, muis")
                                           << QStringList()
                                           << QStringList{"boom|De boom is hoog.", "huis", "muis"}
                                           << QStringList();
        QTest::newRow("tab houdt spaties in het woord")
            << QStringLiteral("ijs taart\tWij eten ijs taart.\n") << QStringList()
            << QStringList{"ijs taart|Wij eten ijs taart."} << QStringList();
        // Case, diacritics, apostrophes and hyphens are kept exactly as typed.
        QTest::newRow("zoals getypt")
            << QStringLiteral("\u00EBzel ru\u00EFne caf\u00E9 oma's \u2019s-avonds IJsland zee-egel")
            << QStringList()
            << QStringList{"\u00EBzel", "ru\u00EFne", "caf\u00E9", "oma's", "\u2019s-avonds", "IJsland", "zee-egel"}
            << QStringList();
        QTest::newRow("opmaak") << QStringLiteral("<b>boom</b> huis> kaas") << QStringList()
                                << QStringList{"kaas"}
                                << QStringList{"<b>boom</b>: " + Opmaak, "huis>: " + Opmaak};
        // In the shown refused text each control or zero-width character becomes U+FFFD.
        QTest::newRow("stuurtekens")
            << QStringLiteral("bo\x01om kaas zee\u200Bhond") << QStringList() << QStringList{"kaas"}
            << QStringList{"bo\uFFFDom: " + GeenLetters, "zee\uFFFDhond: " + GeenLetters};
        QTest::newRow("binair") << QString::fromLatin1("PK\x03\x04\x14\x00\x08\x00", 8) << QStringList()
                                << QStringList()
                                << QStringList{"PK\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD: " + GeenLetters};
        // Duplicates are found case-sensitively: Boom is kept next to boom, and each later boom is
        // refused.
        QTest::newRow("dubbel") << QStringLiteral("boom boom Boom\nboom") << QStringList()
                                << QStringList{"boom", "Boom"}
                                << QStringList{"boom: staat er al", "boom: staat er al"};
        // Words already in the list count as present and come first in the result.
        QTest::newRow("dubbel met de lijst al") << QStringLiteral("huis boom") << QStringList{"boom"}
                                                << QStringList{"boom", "huis"}
                                                << QStringList{"boom: staat er al"};
        const QString dertig = QString(30, u'a');
        const QString tweehonderd = QString(200, u'b');
        // "a" has one letter and is too short, 30 letters pass and 31 fail. A long refused text is
        // cut for display, so the 200 b's show as 39 b's and an ellipsis.
        QTest::newRow("lengte") << QStringLiteral("a ab %1 %1c %2").arg(dertig, tweehonderd) << QStringList()
                                << QStringList{"ab", dertig}
                                << QStringList{"a: " + TeKort, dertig + "c: " + TeLang,
                                               QString(39, u'b') + Ellips + ": " + TeLang};
        const QString dertigMetTekens = QStringLiteral("aaaaaaaaaa-bbbbbbbbbb 'cccccccccc\u2019");
        // Thirty letters pass however many hyphens, spaces and quotes they carry. The display cut
        // never splits a surrogate pair: 19 pairs and the ellipsis make 39 QChars, where 39 b's
        // fit beside the ellipsis in 40.
        QTest::newRow("letters zonder tekens geteld")
            << dertigMetTekens + QStringLiteral("\tzin\n") + WiskundeA.repeated(30) + u' '
                   + WiskundeA.repeated(31) + QStringLiteral(" -'")
            << QStringList() << QStringList{dertigMetTekens + "|zin", WiskundeA.repeated(30)}
            << QStringList{WiskundeA.repeated(19) + Ellips + ": " + TeLang, "-': " + TeKort};
        // The sentence is trimmed, and a control character or a second tab becomes a single space.
        QTest::newRow("zin op een regel") << QStringLiteral("boom\t  De\x01" "boom\tis hoog.  ") << QStringList()
                                          << QStringList{"boom|De boom is hoog."} << QStringList();
        // A long sentence is cut to MaxZinLengte rather than refused.
        QTest::newRow("lange zin afgekapt") << "boom\t" + QString(250, u'z') << QStringList()
                                            << QStringList{"boom|" + QString(MaxZinLengte, u'z')}
                                            << QStringList();
        // Markup in the sentence drops only the sentence; the word stays.
        QTest::newRow("zin met opmaak") << QStringLiteral("boom\t<i>Hoog</i>") << QStringList()
                                        << QStringList{"boom"}
                                        << QStringList{"<i>Hoog</i>: zin weggelaten: bevat opmaak (< of >)"};
        // A tab at the start of a line leaves no word, so that line is refused; a line of only
        // blanks is skipped without a refusal.
        QTest::newRow("zin zonder woord") << QStringLiteral("\tDe boom is hoog.\n \t \nhuis") << QStringList()
                                          << QStringList{"huis"}
                                          << QStringList{"De boom is hoog.: geen woord bij deze zin"};

        // Refusals are listed up to MaxWeigeringen and the rest are counted in one line: 150 short
        // lines leave 50 unlisted, and reading goes on to find boom.
        QStringList teVeel(MaxWeigeringen, QStringLiteral("x: ") + TeKort);
        teVeel.append(Ellips + QStringLiteral(": nog 50 andere geweigerd"));
        QTest::newRow("na veel weigeringen verder gelezen")
            << QStringLiteral("x\n").repeated(150) + QStringLiteral("boom") << QStringList()
            << QStringList{"boom"} << teVeel;
        QStringList teVeelEnVol(MaxWeigeringen, QStringLiteral("x: ") + TeKort);
        // Past the cap the full-list refusal is still listed. Of 50 000 words, 500 are kept,
        // woord500 is refused as full and 49 499 lines stay unread; the 200 x lines leave 100
        // unlisted.
        teVeelEnVol << Ellips + QStringLiteral(": nog 100 andere geweigerd") << "woord500: " + Vol
                    << Ellips + QStringLiteral(": nog 49499 regels niet gelezen");
        QTest::newRow("na veel weigeringen tot de lijst vol is")
            << QStringLiteral("x\n").repeated(200) + Reeks(50000).join(u'\n') << QStringList()
            << Reeks(MaxWeekwoorden) << teVeelEnVol;
        // Leading list markers are dropped: 1., 2), 3 -, (4), 5. even with no space after it, 6:,
        // an en dash after 10, a bullet, a hyphen and b). The tab sentence survives.
        QTest::newRow("nummering")
            << QStringLiteral("1. fiets\n2) boom\n 3 - huis\n(4) muis\n5.kaas\n6:\tzee-egel\tZe prikt.\n"
                              "10 \u2013 ezel\n\u2022 auto's\n- caf\u00E9\nb) \u00E9\u00E9n")
            << QStringList() << QStringList{"fiets", "boom", "huis", "muis", "kaas", "zee-egel|Ze prikt.",
                                            "ezel", "auto's", "caf\u00E9", "\u00E9\u00E9n"}
            << QStringList();
        // Punctuation around a word is stripped, while apostrophes and hyphens inside stay, as
        // does the leading ’ of ’s-avonds; pieces made only of punctuation, such as … and ?!,
        // vanish without a refusal.
        QTest::newRow("leestekens rond woorden")
            << QStringLiteral("fietsenstalling. \"fiets\", 'boom' (huis) auto's! \u2019s-avonds? zee-egel;"
                              " \u00ABkaas\u00BB \u201Eru\u00EFne\u201D \u2018oma's\u2019 \u2026 ?!")
            << QStringList()
            << QStringList{"fietsenstalling", "fiets", "boom", "huis", "auto's", "\u2019s-avonds", "zee-egel",
                           "kaas", "ru\u00EFne", "oma's"}
            << QStringList();
        // The marker, the quotes and the full stop go from the word but stay in the sentence.
        QTest::newRow("leestekens in een regel met zin")
            << QStringLiteral("2. \"fiets.\"\tDe fiets is rood.") << QStringList()
            << QStringList{"fiets|De fiets is rood."} << QStringList();
        // A number counts as a marker only when punctuation follows it: 3D and 3D-printer stay
        // whole, and 12 appels gives two words. The asterisk is stripped from *x, which leaves one
        // letter, while -' is refused as typed.
        QTest::newRow("geen nummering")
            << QStringLiteral("3D-printer\n3D\n12 appels\n-'\n*x") << QStringList()
            << QStringList{"3D-printer", "3D", "12", "appels"}
            << QStringList{"-': " + TeKort, "x: " + TeKort};
        // A list that is already full refuses the first new line and counts the rest as unread.
        QTest::newRow("vol door wat er al was")
            << QStringLiteral("boom\nhuis") << Reeks(MaxWeekwoorden) << Reeks(MaxWeekwoorden)
            << QStringList{"boom: " + Vol, Ellips + ": nog 1 regel niet gelezen"};
    }
    void geplakteTekstWordtGelezen()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, al);
        QFETCH(QStringList, woorden);
        QFETCH(QStringList, geweigerd);
        // The row's existing words go in as the starting list, and the result holds them together
        // with the new ones.
        const Inlezing lijst = LeesGeplakt(tekst, AlsWeekwoorden(al));
        QCOMPARE(Woorden(lijst.woorden), woorden);
        QCOMPARE(Geweigerd(lijst), geweigerd);
    }

    // A paste of 100 000 lines keeps the first 500 and says how much was left
    // unread, in one line rather than one refusal per line; a single line of
    // as many words as well.
    void eenHeleLangePasteHoudtDeEerste500_data()
    {
        QTest::addColumn<QString>("scheiding");
        QTest::addColumn<QString>("rest");
        // 100 000 lines less the 500 kept and woord500 refused leave 99 499; joined with commas it
        // is all one line, so one line stays unread.
        QTest::newRow("regels") << QStringLiteral("\n") << QStringLiteral("nog 99499 regels niet gelezen");
        QTest::newRow("een regel") << QStringLiteral(", ") << QStringLiteral("nog 1 regel niet gelezen");
    }
    void eenHeleLangePasteHoudtDeEerste500()
    {
        QFETCH(QString, scheiding);
        QFETCH(QString, rest);
        const QStringList alles = Reeks(100000);
        const Inlezing lijst = LeesGeplakt(alles.join(scheiding));
        QCOMPARE(Woorden(lijst.woorden), alles.mid(0, MaxWeekwoorden));
        QCOMPARE(Geweigerd(lijst), (QStringList{"woord500: " + Vol, Ellips + ": " + rest}));
    }

    // A shared list in whatever encoding a teacher's editor saved it; a file
    // that is not one is refused whole.
    void gedeeldeLijstWordtGelezen_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QStringList>("woorden");
        QTest::addColumn<QStringList>("redenen");

        // Every encoding below must give the same two entries, the second a word with a space.
        const QString tekst = QStringLiteral("Valtekst-woorden 1\n\u00EBzel\tDe \u00EBzel balkt.\nijs taart\n");
        const QStringList woorden{"\u00EBzel|De \u00EBzel balkt.", "ijs taart"};
        QTest::newRow("utf-8") << tekst.toUtf8() << woorden << QStringList();
        QTest::newRow("utf-8 met BOM") << "\xEF\xBB\xBF" + tekst.toUtf8() << woorden << QStringList();
        QTest::newRow("CR LF") << QString(tekst).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8() << woorden << QStringList();
        QStringEncoder le(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("utf-16 LE met BOM") << QByteArray(le.encode(tekst)) << woorden << QStringList();
        QStringEncoder be(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("utf-16 BE met BOM") << QByteArray(be.encode(tekst)) << woorden << QStringList();
        // A windows-1252 file with CR LF endings: its single bytes must come out as ë, ï and ’.
        QTest::newRow("windows-1252")
            << QByteArray("Valtekst-woorden 1\r\n\xEBzel\r\nru\xEFne\r\n\x92s-avonds\r\n")
            << QStringList{"\u00EBzel", "ru\u00EFne", "\u2019s-avonds"} << QStringList();
        // In a file each line is one word, with inner spaces kept and outer ones trimmed; a blank
        // line is skipped.
        QTest::newRow("regel met spaties is een woord")
            << QByteArray("Valtekst-woorden 1\nde boom\n  \n het huis \n") << QStringList{"de boom", "het huis"}
            << QStringList();
        // Refusals in a file are listed by reason in line order, and the file still yields its
        // good words.
        QTest::newRow("weigeringen in een bestand")
            << QByteArray("Valtekst-woorden 1\nboom\nboom\na\n<b>\n") << QStringList{"boom"}
            << QStringList{"staat er al", TeKort, Opmaak};
        // The first line must match exactly: other text, lower case or a trailing space each
        // refuse the whole file.
        QTest::newRow("andere eerste regel") << QByteArray("Woorden\nboom\n") << QStringList()
                                             << QStringList{GeenValtekst};
        QTest::newRow("eerste regel in kleine letters") << QByteArray("valtekst-woorden 1\nboom\n")
                                                        << QStringList() << QStringList{GeenValtekst};
        QTest::newRow("eerste regel met spatie erachter") << QByteArray("Valtekst-woorden 1 \nboom\n")
                                                          << QStringList() << QStringList{GeenValtekst};
        QTest::newRow("zonder eerste regel") << QByteArray("boom\nhuis\n") << QStringList()
                                             << QStringList{GeenValtekst};
        // Version 2 gets its own reason rather than the header reason.
        QTest::newRow("andere versie") << QByteArray("Valtekst-woorden 2\nboom\n") << QStringList()
                                       << QStringList{"gemaakt met een andere versie van Valtekst"};
        // UTF-16 without a BOM is not recognised, so the header check fails.
        QStringEncoder zonderBom(QStringEncoder::Utf16LE);
        QTest::newRow("utf-16 zonder BOM") << QByteArray(zonderBom.encode(tekst)) << QStringList()
                                           << QStringList{GeenValtekst};
        // An empty file has its own reason.
        QTest::newRow("leeg") << QByteArray() << QStringList() << QStringList{"het bestand is leeg"};
        QTest::newRow("binair") << QByteArray("\x00\x01\x02\xFF\xFE\n\x89PNG\r\n", 12) << QStringList()
                                << QStringList{GeenValtekst};
    }
    void gedeeldeLijstWordtGelezen()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QStringList, woorden);
        QFETCH(QStringList, redenen);
        // For file input only the reasons are compared.
        const Inlezing lijst = LeesValtekst(inhoud);
        QCOMPARE(Woorden(lijst.woorden), woorden);
        QCOMPARE(Redenen(lijst), redenen);
    }

    // What the game writes it reads back word for word: UTF-8 without a
    // byte-order mark, LF line ends.
    void geschrevenLijstLeestTerug()
    {
        // A sentence, a curly apostrophe, a space inside a word and letters outside the basic
        // plane must all survive the round trip.
        const QList<Weekwoord> woorden = AlsWeekwoorden(
            {"\u00EBzel|De \u00EBzel balkt.", "\u2019s-avonds", "IJsland|Het is koud in IJsland.", "ijs taart",
             "zee-egel", WiskundeA + WiskundeA});
        const QByteArray bestand = SchrijfValtekst(woorden);
        // The file starts with the header, an LF and the raw bytes of the first word, so no BOM is
        // written.
        QVERIFY(bestand.startsWith("Valtekst-woorden 1\n\xC3\xAB" "zel\tDe "));
        // No CR anywhere: the line ends are LF only.
        QVERIFY(!bestand.contains('\r'));
        const Inlezing gelezen = LeesValtekst(bestand);
        QCOMPARE(gelezen.woorden, woorden);
        QVERIFY(gelezen.geweigerd.isEmpty());
    }

    // The archive holds the list and the recordings of the words that can
    // name one, and reads back as it was written.
    void archiefLeestTerugMetOpnamen()
    {
        // The recordings for 3D and kaas are expected to be dropped: kaas is not in the list, and
        // 3D is in it but gets no recording back.
        const QList<Weekwoord> woorden = AlsWeekwoorden({"boom|De boom is hoog.", "\u00EBzel", "ijs taart", "3D"});
        // The extra x and yy bytes give the recordings different lengths, so the exact compare
        // shows that each entry's block padding is stripped to its own size.
        QMap<QString, QByteArray> opnamen{{"boom", Geluidje()},
                                          {"\u00EBzel", Geluidje() + "x"},
                                          {"ijs taart", Geluidje() + "yy"},
                                          {"3D", Geluidje()},
                                          {"kaas", Geluidje()}};
        const QByteArray archief = SchrijfArchief(woorden, opnamen);
        // IsArchief tells an archive apart from a plain list file.
        QVERIFY(IsArchief(archief));
        QVERIFY(!IsArchief(SchrijfValtekst(woorden)));
        QString reden;
        // LeesArchief gives an empty result on refusal and puts the reason in reden, which
        // QVERIFY2 shows if the check fails.
        const auto gelezen = LeesArchief(archief, &reden);
        QVERIFY2(gelezen, qPrintable(reden));
        QCOMPARE(gelezen->lijst.woorden, woorden);
        opnamen.remove("3D");
        opnamen.remove("kaas");
        QCOMPARE(gelezen->opnamen, opnamen);
    }

    // Any archive tool opens what the game writes: the system's tar unpacks
    // it to the very bytes.
    void tarPaktHetArchiefUit()
    {
        // Skips rather than fails where no tar is on the path.
        const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
        if (tar.isEmpty())
            QSKIP("no tar on this machine");
        const QList<Weekwoord> woorden = AlsWeekwoorden({"boom", "\u00EBzel|De \u00EBzel balkt."});
        const QMap<QString, QByteArray> opnamen{{"\u00EBzel", Geluidje()}};
        QTemporaryDir map;
        // The temporary folder is removed with map when the test ends.
        QVERIFY(SchrijfBestand(map.filePath("week.tar"), SchrijfArchief(woorden, opnamen)));
        QProcess uitpakken;
        uitpakken.setWorkingDirectory(map.path());
        // Unpacks in the temporary folder, where the list and the recording are then looked up by
        // their paths in the archive.
        uitpakken.start(tar, {"-xf", "week.tar"});
        QVERIFY(uitpakken.waitForFinished());
        QCOMPARE(uitpakken.exitCode(), 0);
        QFile lijst(map.filePath(ArchiefLijst));
        QVERIFY(lijst.open(QIODevice::ReadOnly));
        // The unpacked list must equal the bytes from SchrijfValtekst, and the recording must
        // equal the bytes put in.
        QCOMPARE(lijst.readAll(), SchrijfValtekst(woorden));
        QFile opname(map.filePath(QString::fromUtf8(ArchiefOpnamen) + "\u00EBzel.wav"));
        QVERIFY(opname.open(QIODevice::ReadOnly));
        QCOMPARE(opname.readAll(), Geluidje());
    }

    // A teacher who unpacked an archive and packs the folder again with tar,
    // in its own format or in plain ustar, gets an archive the game reads.
    void archiefVanTarWordtGelezen_data()
    {
        QTest::addColumn<QString>("formaat");
        QTest::newRow("gnu") << QStringLiteral("gnu");
        QTest::newRow("ustar") << QStringLiteral("ustar");
    }
    void archiefVanTarWordtGelezen()
    {
        QFETCH(QString, formaat);
        const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
        if (tar.isEmpty())
            QSKIP("no tar on this machine");
        QTemporaryDir map;
        // The folder contents that an unpacked archive would leave.
        QVERIFY(SchrijfBestand(map.filePath(ArchiefLijst), "Valtekst-woorden 1\nboom\n\xC3\xABzel\n"));
        QVERIFY(SchrijfBestand(map.filePath("opnamen/\u00EBzel.wav"), Geluidje()));
        QProcess inpakken;
        inpakken.setWorkingDirectory(map.path());
        // The gnu and ustar formats write their headers differently, and the reader must take
        // both.
        inpakken.start(tar, {"--format=" + formaat, "-cf", "week.tar", ArchiefLijst, "opnamen"});
        QVERIFY(inpakken.waitForFinished());
        QCOMPARE(inpakken.exitCode(), 0);
        QFile archief(map.filePath("week.tar"));
        QVERIFY(archief.open(QIODevice::ReadOnly));
        QString reden;
        const auto gelezen = LeesArchief(archief.readAll(), &reden);
        QVERIFY2(gelezen, qPrintable(reden));
        QCOMPARE(Woorden(gelezen->lijst.woorden), (QStringList{"boom", "\u00EBzel"}));
        // Keys are recording names without the folder and without .wav.
        QCOMPARE(gelezen->opnamen.keys(), QStringList{"\u00EBzel"});
    }

    // An archive is refused whole when any entry could reach outside its
    // folder, is not a plain file of the list or a recording, or claims
    // more than it holds; the recordings' own folder is allowed.
    void archiefWachtAanDePaden_data()
    {
        QTest::addColumn<QByteArray>("archief");
        QTest::addColumn<bool>("aanvaard");
        QTest::addColumn<QStringList>("opnamen");

        const QByteArray wav = Geluidje();
        // Accepted rows: the list alone, a recording named directly or through the ustar prefix, a
        // directory entry for the recordings folder, a recording for a word not in the list, which
        // is accepted but not returned, and one of exactly MaxOpname bytes.
        QTest::newRow("alleen de lijst") << TarLijst() + TarEinde << true << QStringList();
        QTest::newRow("met een opname") << TarLijst() + TarStuk("opnamen/\xC3\xABzel.wav", wav) + TarEinde << true
                                        << QStringList{"\u00EBzel"};
        // The recording comes before the list here, so the list need not be the first entry.
        QTest::newRow("opname met prefix") << TarStuk("boom.wav", wav, '0', "opnamen") + TarLijst() + TarEinde
                                           << true << QStringList{"boom"};
        QTest::newRow("de map opnamen/") << TarLijst() + TarStuk("opnamen/", {}, '5') + TarEinde << true
                                         << QStringList();
        QTest::newRow("opname van een woord buiten de lijst")
            << TarLijst() + TarStuk("opnamen/kaas.wav", wav) + TarEinde << true << QStringList();
        QTest::newRow("opname precies zo groot als mag")
            << TarLijst() + TarStuk("opnamen/boom.wav", QByteArray(MaxOpname, 'x')) + TarEinde << true
            << QStringList{"boom"};

        // Every refused row expects no result and no recording names.
        const auto geweigerd = [&](const char* naam, const QByteArray& archief) {
            QTest::newRow(naam) << archief << false << QStringList();
        };
        // Refused rows: .. in the name or prefix, absolute paths, folders other than the
        // recordings one, links and device entries, unknown files, nested or misnamed recordings,
        // a missing, doubled or foreign list, one recording twice, sizes past the data or over the
        // limits, cut-off data or headers, a wrong checksum, a size that is no octal number, and
        // plain text.
        geweigerd("../", TarStuk("../woorden.valtekst", "Valtekst-woorden 1\nboom\n") + TarEinde);
        geweigerd(".. in opnamen", TarLijst() + TarStuk("opnamen/../../boom.wav", wav) + TarEinde);
        geweigerd(".. in de prefix", TarLijst() + TarStuk("boom.wav", wav, '0', "../opnamen") + TarEinde);
        geweigerd("/etc/passwd", TarLijst() + TarStuk("/etc/passwd", "root:x:0:0::/root:/bin/sh\n") + TarEinde);
        geweigerd("absolute lijst", TarStuk("/woorden.valtekst", "Valtekst-woorden 1\nboom\n") + TarEinde);
        geweigerd("andere map", TarLijst() + TarStuk("andere/", {}, '5') + TarEinde);
        geweigerd("symbolische link", TarLijst() + TarStuk("opnamen/boom.wav", {}, '2') + TarEinde);
        geweigerd("harde link", TarLijst() + TarStuk("opnamen/boom.wav", {}, '1') + TarEinde);
        geweigerd("apparaat", TarLijst() + TarStuk("opnamen/boom.wav", {}, '3') + TarEinde);
        geweigerd("onbekend bestand", TarLijst() + TarStuk("leesmij.txt", "hallo") + TarEinde);
        geweigerd("opname in een map dieper", TarLijst() + TarStuk("opnamen/a/boom.wav", wav) + TarEinde);
        geweigerd("opname zonder .wav", TarLijst() + TarStuk("opnamen/boom.mp3", wav) + TarEinde);
        geweigerd("opname zonder woord", TarLijst() + TarStuk("opnamen/.wav", wav) + TarEinde);
        geweigerd("geen lijst", TarStuk("opnamen/boom.wav", wav) + TarEinde);
        geweigerd("twee lijsten", TarLijst() + TarLijst() + TarEinde);
        geweigerd("lijst van een ander formaat", TarLijst("boom\nhuis\n") + TarEinde);
        // The same path twice: once in the name, once split over prefix and name.
        geweigerd("twee keer dezelfde opname",
                  TarLijst() + TarStuk("opnamen/boom.wav", wav) + TarStuk("boom.wav", wav, '0', "opnamen") + TarEinde);
        // The size field is replaced by octal 100000, which is 32 768 bytes, instead of the real
        // size.
        geweigerd("grootte voorbij de gegevens",
                  TarLijst() + TarStuk("opnamen/boom.wav", wav, '0', {}, "00000100000") + TarEinde);
        // One entry of MaxArchief bytes makes the whole archive larger than MaxArchief once
        // headers are added.
        geweigerd("groter dan MaxArchief",
                  TarLijst() + TarStuk("opnamen/boom.wav", QByteArray(MaxArchief, 'x')) + TarEinde);
        // One byte over the limit that the accepted row above meets exactly.
        geweigerd("opname groter dan MaxOpname",
                  TarLijst() + TarStuk("opnamen/boom.wav", QByteArray(MaxOpname + 1, 'x')) + TarEinde);
        // Two entries without the end blocks, then cut short by 1000 bytes.
        const QByteArray heel = TarLijst() + TarStuk("opnamen/boom.wav", wav);
        geweigerd("ingekort in de gegevens", heel.left(heel.size() - 1000));
        // Only 300 of the second header's 512 bytes.
        geweigerd("ingekort in een kop", TarLijst() + TarStuk("opnamen/boom.wav", wav).left(300));
        geweigerd("verkeerde som", TarStuk("woorden.valtekst", "Valtekst-woorden 1\nboom\n", '0', {}, {}, false)
                                       + TarEinde);
        geweigerd("grootte geen getal", TarStuk("woorden.valtekst", "Valtekst-woorden 1\n", '0', {}, "0000000002x")
                                            + TarEinde);
        // Text padded with zeros to four blocks, so its first block fails as a header.
        geweigerd("geen archief", QByteArray("Valtekst-woorden 1\nboom\n").leftJustified(2048, '\0'));
    }
    void archiefWachtAanDePaden()
    {
        QFETCH(QByteArray, archief);
        QFETCH(bool, aanvaard);
        QFETCH(QStringList, opnamen);
        QString reden = QStringLiteral("nog niets");
        const auto gelezen = LeesArchief(archief, &reden);
        QCOMPARE(bool(gelezen), aanvaard);
        if (!aanvaard) {
            QVERIFY(!reden.isEmpty());
            return;
        }
        // The accepted rows all carry TarLijst's default list.
        QCOMPARE(Woorden(gelezen->lijst.woorden), (QStringList{"boom", "\u00EBzel"}));
        QCOMPARE(gelezen->opnamen.keys(), opnamen);
    }

    // The game keeps the list in the user's own Data folder, in the shared
    // file's form, and reads back what it saved.
    void weeklijstWordtBewaardEnGelezen()
    {
        SpeelMap speelMap;
        // WeeklijstPad must resolve to Data/weekwoorden.valtekst inside the SpeelMap folder; both
        // are compared as absolute paths.
        QCOMPARE(QFileInfo(WeeklijstPad()).absoluteFilePath(),
                 QFileInfo(speelMap.filePath("Data/weekwoorden.valtekst")).absoluteFilePath());
        // With no saved list yet, the read gives an empty list.
        QVERIFY(LeesWeeklijst().isEmpty());
        const QList<Weekwoord> eerste = AlsWeekwoorden({"boom|De boom is hoog.", "\u00EBzel"});
        QVERIFY(BewaarWeeklijst(eerste));
        QFile bestand(WeeklijstPad());
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // The saved file is byte for byte the shared-file form.
        QCOMPARE(bestand.readAll(), SchrijfValtekst(eerste));
        QCOMPARE(LeesWeeklijst(), eerste);
        const QList<Weekwoord> tweede = AlsWeekwoorden({"kaas"});
        // A second save replaces the first list completely.
        QVERIFY(BewaarWeeklijst(tweede));
        QCOMPARE(LeesWeeklijst(), tweede);
    }

    // A save that cannot be done says so and leaves what was there whole: a
    // read-only Data folder (root writes there anyway, so that case is
    // skipped for root), and a folder where the file should be.
    void mislukteBewaringLaatHetVorigeHeel_data()
    {
        QTest::addColumn<bool>("mapOpDePlek");
        QTest::newRow("alleen-lezen map") << false;
        QTest::newRow("map op de plek van het bestand") << true;
    }
    void mislukteBewaringLaatHetVorigeHeel()
    {
        QFETCH(bool, mapOpDePlek);
        SpeelMap speelMap;
        const QList<Weekwoord> vorige = AlsWeekwoorden({"boom", "huis"});
        const QString data = speelMap.filePath("Data");
        // The previous list's file, or a file inside the folder that takes its place.
        QString vorigBestand = WeeklijstPad();
        if (mapOpDePlek) {
            // A folder at the list's path, so the save cannot write its file there.
            QVERIFY(QDir().mkpath(WeeklijstPad()));
            vorigBestand = WeeklijstPad() + "/vorige";
        }
        QVERIFY(SchrijfBestand(vorigBestand, SchrijfValtekst(vorige)));
        const QFileDevice::Permissions rechten = QFile::permissions(data);
        if (!mapOpDePlek) {
            // Read and search for the owner only; the old rights stay in rechten so they can be
            // restored.
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile proef(speelMap.filePath("Data/proef"));
            // If writing still works, as for root, this case cannot be tested, so the probe is
            // removed and the rights restored before skipping.
            if (proef.open(QIODevice::WriteOnly)) {
                proef.remove();
                QFile::setPermissions(data, rechten);
                QSKIP("this user writes in a read-only folder");
            }
        }
        const bool bewaard = BewaarWeeklijst(AlsWeekwoorden({"kaas"}));
        // Rights are restored before any check, because a failing QVERIFY returns at once and
        // would leave the folder unwritable.
        QFile::setPermissions(data, rechten);
        QVERIFY(!bewaard);
        QFile bestand(vorigBestand);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.readAll(), SchrijfValtekst(vorige));
        // Nothing else is left in Data beside the list's own entry.
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"weekwoorden.valtekst"});
        // With a folder in the file's place nothing can be read, so the list is empty; otherwise
        // the previous list still reads back.
        QCOMPARE(LeesWeeklijst(), mapOpDePlek ? QList<Weekwoord>() : vorige);
    }
};

// QTEST_MAIN makes a main that runs every slot; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TestWeekwoorden)
#include "tst_weekwoorden.moc"
