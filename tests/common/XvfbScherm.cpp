/*
 * Starts a private Xvfb server for tests, connects to it with xcb and shapes what clients there
 * see: RandR monitors, the work area, the X resources and an XSETTINGS manager. The constructor
 * either completes, setting `naam`, or leaves it empty; each Zet method then refuses with false,
 * so a test can check the server before using it. Each request is sent checked and waited for
 * through Gelukt, so a false return means the server refused or the connection broke.
 * XInstellingen builds the byte block that ZetInstellingen publishes, in the requested byte order.
 * The destructor disconnects, then stops the server.
 */
#include "XvfbScherm.h"

#include <QtEndian>

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <sys/uio.h>

namespace {

// Returns XCB_ATOM_NONE when no reply came; the reply is freed either way.
xcb_atom_t Atoom(xcb_connection_t* x, const QByteArray& naam)
{
    xcb_intern_atom_reply_t* antwoord =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, uint16_t(naam.size()), naam.constData()), nullptr);
    const xcb_atom_t atoom = antwoord ? antwoord->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(antwoord);
    return atoom;
}

// The error pointer is only compared after freeing, never read; a broken connection counts as
// failure even without an error reply.
bool Gelukt(xcb_connection_t* x, xcb_void_cookie_t vraag)
{
    xcb_generic_error_t* fout = xcb_request_check(x, vraag);
    std::free(fout);
    return !fout && !xcb_connection_has_error(x);
}

void Voeg(QByteArray& data, quint32 getal, int breedte, bool msb)
{
    char bytes[4];
    if (breedte == 2)
        msb ? qToBigEndian<quint16>(quint16(getal), bytes) : qToLittleEndian<quint16>(quint16(getal), bytes);
    else
        msb ? qToBigEndian<quint32>(getal, bytes) : qToLittleEndian<quint32>(getal, bytes);
    // Only widths 2 and 4 are used: the number is written in the chosen byte order and its first
    // `breedte` bytes appended.
    data.append(bytes, breedte);
}

void VulAan(QByteArray& data)
{
    // Pads to a multiple of four from the block's start: a 7-byte name starting at offset 16 ends
    // at 23 and gets one zero byte.
    while (data.size() % 4)
        data.append('\0');
}

} // namespace

XvfbScherm::XvfbScherm(QSize wortel)
{
    // The server writes the display number it found free on the descriptor
    // it is given: its own output here.
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(wortel.width()).arg(wortel.height())});
    if (!xvfb.waitForStarted(10000))
        return;
    QByteArray uit;
    // Output is gathered until the line with the number is complete, or until 20 seconds pass with
    // nothing new.
    while (!uit.contains('\n') && xvfb.waitForReadyRead(20000))
        uit += xvfb.readAllStandardOutput();
    bool goed = false;
    const int nummer = uit.trimmed().toInt(&goed);
    if (!goed)
        return;
    const QByteArray scherm = ":" + QByteArray::number(nummer);
    x = xcb_connect(scherm.constData(), nullptr);
    if (xcb_connection_has_error(x))
        return;
    // The root window of the server's first screen, which every Zet method writes to.
    wortelvenster = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    naam = QString::fromLatin1(scherm);
}

XvfbScherm::~XvfbScherm()
{
    if (x)
        xcb_disconnect(x);
    // Asked to end first, killed when it has not after 5 seconds, then waited for once more so the
    // process is reaped.
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(5000))
            xvfb.kill();
        xvfb.waitForFinished(5000);
    }
}

bool XvfbScherm::ZetMonitoren(const QList<Monitor>& monitoren)
{
    if (naam.isEmpty())
        return false;
    // Announces RandR 1.5, the version that defines SetMonitor; the reply itself is not needed.
    xcb_randr_query_version_reply_t* versie =
        xcb_randr_query_version_reply(x, xcb_randr_query_version(x, 1, 5), nullptr);
    std::free(versie);
    int i = 0;
    for (const Monitor& m : monitoren) {
        // Sent by hand: the request as libxcb 1.15 builds it carries a wrong
        // length and ends the connection.
        struct
        {
            uint8_t hoofd;
            uint8_t soort;
            // The first four bytes stay zero: xcb_send_request writes the extension's opcode, the
            // request's minor opcode and the length into them.
            uint16_t lengte;
            uint32_t venster;
            xcb_randr_monitor_info_t info;
        } vraag{};
        vraag.venster = wortelvenster;
        // Monitors are named monitor0, monitor1, … in list order.
        vraag.info.name = Atoom(x, "monitor" + QByteArray::number(i++));
        vraag.info.primary = m.primair;
        vraag.info.x = int16_t(m.plek.x());
        vraag.info.y = int16_t(m.plek.y());
        vraag.info.width = uint16_t(m.plek.width());
        vraag.info.height = uint16_t(m.plek.height());
        // Millimetres at 96 pixels per inch: 1920 pixels give 1920 × 254 / 960 = 508 mm.
        vraag.info.width_in_millimeters = uint32_t(m.plek.width() * 254 / 960);
        vraag.info.height_in_millimeters = uint32_t(m.plek.height() * 254 / 960);
        // xcb_send_request may use the two iovec slots before the one it is given, so the request
        // goes in the third.
        iovec delen[3];
        delen[2].iov_base = &vraag;
        delen[2].iov_len = sizeof vraag;
        xcb_protocol_request_t protocol = {1, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
        const xcb_void_cookie_t cookie = {xcb_send_request(x, XCB_REQUEST_CHECKED, &delen[2], &protocol)};
        if (!Gelukt(x, cookie))
            return false;
    }
    return true;
}

bool XvfbScherm::ZetWerkgebied(QRect gebied)
{
    if (naam.isEmpty())
        return false;
    const uint32_t getallen[4] = {uint32_t(gebied.x()), uint32_t(gebied.y()), uint32_t(gebied.width()),
                                  uint32_t(gebied.height())};
    // The work area as four 32-bit CARDINALs: x, y, width, height, replacing any earlier value.
    return Gelukt(x, xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, wortelvenster, Atoom(x, "_NET_WORKAREA"),
                                                 XCB_ATOM_CARDINAL, 32, 4, getallen));
}

bool XvfbScherm::ZetBronnen(const QByteArray& bronnen)
{
    if (naam.isEmpty())
        return false;
    return Gelukt(x, xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, wortelvenster, XCB_ATOM_RESOURCE_MANAGER,
                                                 XCB_ATOM_STRING, 8, uint32_t(bronnen.size()), bronnen.constData()));
}

bool XvfbScherm::ZetInstellingen(const QByteArray& instellingen)
{
    if (naam.isEmpty())
        return false;
    const xcb_window_t eigenaar = xcb_generate_id(x);
    // An unmapped 1×1 input-only window exists only to own the settings selection and carry its
    // property.
    if (!Gelukt(x, xcb_create_window_checked(x, 0, eigenaar, wortelvenster, 0, 0, 1, 1, 0,
                                             XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr)))
        return false;
    const xcb_atom_t eigenschap = Atoom(x, "_XSETTINGS_SETTINGS");
    // The settings are written before the selection is taken, so a client that sees the owner
    // finds them already there.
    if (!Gelukt(x, xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, eigenaar, eigenschap, eigenschap, 8,
                                               uint32_t(instellingen.size()), instellingen.constData())))
        return false;
    return Gelukt(x, xcb_set_selection_owner_checked(x, eigenaar, Atoom(x, "_XSETTINGS_S0"), XCB_CURRENT_TIME));
}

QByteArray XInstellingen(const QList<XInstelling>& instellingen, bool msb)
{
    QByteArray data;
    // XSETTINGS block header: a byte-order byte (1 for most significant first), three padding
    // bytes, serial 1 and the number of settings, every later number following that order.
    data.append(char(msb ? 1 : 0));
    data.append(3, '\0');
    Voeg(data, 1, 4, msb);
    Voeg(data, quint32(instellingen.size()), 4, msb);
    for (const XInstelling& i : instellingen) {
        // Each entry: type, a padding byte, the name's length and the name padded to four bytes,
        // then its last-change serial.
        data.append(char(i.soort));
        data.append('\0');
        Voeg(data, quint32(i.naam.size()), 2, msb);
        data.append(i.naam);
        VulAan(data);
        Voeg(data, quint32(i.serie), 4, msb);
        if (i.soort == XInstelling::Getal) {
            Voeg(data, quint32(i.getal), 4, msb);
        } else if (i.soort == XInstelling::Tekst) {
            Voeg(data, quint32(i.tekst.size()), 4, msb);
            data.append(i.tekst);
            VulAan(data);
        } else {
            // Any other type is written as a colour of four 16-bit fields with fixed values,
            // whatever the entry holds.
            Voeg(data, 0xffff, 2, msb);
            Voeg(data, 0, 2, msb);
            Voeg(data, 0, 2, msb);
            Voeg(data, 0xffff, 2, msb);
        }
    }
    return data;
}
