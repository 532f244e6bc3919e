#include "SchermOpX.h"

#include <QList>
#include <QtEndian>
#include <QtGlobal>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Qt's X11 platform counts 96 DPI as a scale of 1.
constexpr double BasisDpi = 96.0;

// Property values are asked for in pieces of this many 32-bit units.
constexpr uint32_t Stuk = 8192;

template<typename T>
struct Vrijgever
{
    void operator()(T* p) const { std::free(p); }
};
template<typename T>
using Antwoord = std::unique_ptr<T, Vrijgever<T>>;

// A value of 16 or 32 bits in the byte order the XSETTINGS data names.
quint32 Getal(const char* plek, int breedte, bool msb)
{
    if (breedte == 2)
        return msb ? qFromBigEndian<quint16>(plek) : qFromLittleEndian<quint16>(plek);
    return msb ? qFromBigEndian<quint32>(plek) : qFromLittleEndian<quint32>(plek);
}

qsizetype OpVier(qsizetype n)
{
    return (n + 3) & ~qsizetype(3);
}

} // namespace

int XftDpiUitBronnen(const QByteArray& bronnen)
{
    static const QByteArray sleutel = QByteArrayLiteral("Xft.dpi:\t");
    int dpi = 0;
    for (const QByteArray& regel : bronnen.split('\n')) {
        if (!regel.startsWith(sleutel))
            continue;
        const QByteArray waarde = regel.mid(sleutel.size());
        bool goed = false;
        int getal = waarde.toInt(&goed);
        // Some desktops write a fraction; Qt rounds it.
        if (!goed) {
            const double breuk = waarde.toDouble(&goed);
            goed = goed && std::abs(breuk) < 1e9;
            getal = goed ? qRound(breuk) : 0;
        }
        if (goed)
            dpi = getal;
    }
    return dpi;
}

std::optional<int> XftDpiUitInstellingen(const QByteArray& instellingen)
{
    // Byte order, three unused, serial, number of settings; then each
    // setting: type, unused, name length, name padded to four, serial, and
    // the value: an integer, a string (length, padded bytes) or a colour.
    const qsizetype lengte = instellingen.size();
    if (lengte < 12)
        return std::nullopt;
    const char* data = instellingen.constData();
    if (data[0] != 0 && data[0] != 1)
        return std::nullopt;
    const bool msb = data[0] == 1;
    const quint32 aantal = Getal(data + 8, 4, msb);
    std::optional<int> dpi;
    qint64 dpiSerie = -1;
    qsizetype plek = 12;
    const auto past = [&](qsizetype n) { return n >= 0 && n <= lengte - plek; };
    for (quint32 i = 0; i < aantal; ++i) {
        if (!past(4))
            break;
        const quint8 soort = quint8(data[plek]);
        const qsizetype naamLengte = Getal(data + plek + 2, 2, msb);
        plek += 4;
        if (!past(OpVier(naamLengte) + 4))
            break;
        const QByteArray naam(data + plek, naamLengte);
        plek += OpVier(naamLengte);
        const qint64 serie = qint32(Getal(data + plek, 4, msb));
        plek += 4;
        std::optional<int> waarde;
        if (soort == 0) { // an integer
            if (!past(4))
                break;
            waarde = qint32(Getal(data + plek, 4, msb));
            plek += 4;
        } else if (soort == 1) { // a string, which counts when it is a number
            if (!past(4))
                break;
            const qint32 tekstLengte = qint32(Getal(data + plek, 4, msb));
            plek += 4;
            if (tekstLengte < 0 || !past(OpVier(tekstLengte)))
                break;
            bool goed = false;
            const int getal = QByteArray(data + plek, tekstLengte).toInt(&goed);
            if (goed)
                waarde = getal;
            plek += OpVier(tekstLengte);
        } else if (soort == 2) { // a colour
            if (!past(8))
                break;
            plek += 8;
        } else {
            break;
        }
        // A name given twice counts again only with a later serial.
        if (naam == "Xft/DPI" && serie > dpiSerie) {
            dpiSerie = serie;
            dpi = waarde ? std::optional<int>(*waarde / 1024) : std::nullopt;
        }
    }
    return dpi;
}

QSize LogischVrij(const XScherm& scherm, bool werkgebiedVertrouwen)
{
    QRect vrij = scherm.monitor;
    // On more monitors than one the work area is the whole desktop's, which
    // says nothing of one monitor.
    if (scherm.werkgebied && (scherm.monitoren <= 1 || werkgebiedVertrouwen))
        vrij &= *scherm.werkgebied;
    // Below 96 DPI Qt does not shrink.
    const double factor = std::max(scherm.dpi > 0 ? scherm.dpi / BasisDpi : 1.0, 1.0);
    return QSize(qRound(vrij.width() / factor), qRound(vrij.height() / factor));
}

namespace {

xcb_atom_t Atoom(xcb_connection_t* verbinding, xcb_intern_atom_cookie_t vraag)
{
    Antwoord<xcb_intern_atom_reply_t> antwoord(xcb_intern_atom_reply(verbinding, vraag, nullptr));
    return antwoord ? antwoord->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_intern_atom_cookie_t VraagAtoom(xcb_connection_t* verbinding, const QByteArray& naam)
{
    return xcb_intern_atom(verbinding, true, uint16_t(naam.size()), naam.constData());
}

xcb_get_property_cookie_t VraagStuk(xcb_connection_t* verbinding, xcb_window_t venster, xcb_atom_t eigenschap,
                                    xcb_atom_t soort, uint32_t stuk)
{
    return xcb_get_property(verbinding, false, venster, eigenschap, soort, stuk * Stuk, Stuk);
}

// A property of 8-bit data, whole, from the answer to its first piece on.
QByteArray Tekst(xcb_connection_t* verbinding, xcb_window_t venster, xcb_atom_t eigenschap, xcb_atom_t soort,
                 xcb_get_property_cookie_t eersteStuk)
{
    QByteArray tekst;
    xcb_get_property_cookie_t vraag = eersteStuk;
    for (uint32_t stuk = 1;; ++stuk) {
        Antwoord<xcb_get_property_reply_t> antwoord(xcb_get_property_reply(verbinding, vraag, nullptr));
        if (!antwoord || antwoord->format != 8 || antwoord->type != soort)
            break;
        tekst += QByteArray(static_cast<const char*>(xcb_get_property_value(antwoord.get())),
                            xcb_get_property_value_length(antwoord.get()));
        if (antwoord->bytes_after == 0)
            break;
        vraag = VraagStuk(verbinding, venster, eigenschap, soort, stuk);
    }
    return tekst;
}

} // namespace

std::optional<XScherm> LeesXScherm()
{
    int nummer = 0;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> verbinding(xcb_connect(nullptr, &nummer),
                                                                           &xcb_disconnect);
    xcb_connection_t* x = verbinding.get();
    if (xcb_connection_has_error(x))
        return std::nullopt;
    xcb_screen_iterator_t schermen = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < nummer && schermen.rem; ++i)
        xcb_screen_next(&schermen);
    if (!schermen.rem)
        return std::nullopt;
    const xcb_window_t wortel = schermen.data->root;

    // Asked together, so the answers come in a few round trips.
    xcb_prefetch_extension_data(x, &xcb_randr_id);
    const xcb_intern_atom_cookie_t werkVraag = VraagAtoom(x, QByteArrayLiteral("_NET_WORKAREA"));
    const xcb_intern_atom_cookie_t beheerderVraag =
        VraagAtoom(x, QByteArrayLiteral("_XSETTINGS_S") + QByteArray::number(nummer));
    const xcb_intern_atom_cookie_t instellingenVraag = VraagAtoom(x, QByteArrayLiteral("_XSETTINGS_SETTINGS"));
    const xcb_get_property_cookie_t bronnenVraag =
        VraagStuk(x, wortel, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
    if (!randr || !randr->present)
        return std::nullopt;
    // The version first: the server answers a client by the version it asked.
    const xcb_randr_query_version_cookie_t versieVraag = xcb_randr_query_version(x, 1, 5);
    const xcb_randr_get_monitors_cookie_t monitorVraag = xcb_randr_get_monitors(x, wortel, true);
    const xcb_atom_t werkgebied = Atoom(x, werkVraag);
    const xcb_atom_t beheerder = Atoom(x, beheerderVraag);
    const xcb_atom_t instellingen = Atoom(x, instellingenVraag);
    // An atom no client ever named is on no window; asking for it would only
    // bring an error.
    std::optional<xcb_get_property_cookie_t> werkAntwoordVraag;
    if (werkgebied != XCB_ATOM_NONE)
        werkAntwoordVraag = xcb_get_property(x, false, wortel, werkgebied, XCB_ATOM_CARDINAL, 0, 1024);
    std::optional<xcb_get_selection_owner_cookie_t> eigenaarVraag;
    if (beheerder != XCB_ATOM_NONE)
        eigenaarVraag = xcb_get_selection_owner(x, beheerder);

    Antwoord<xcb_randr_query_version_reply_t> versie(xcb_randr_query_version_reply(x, versieVraag, nullptr));
    Antwoord<xcb_randr_get_monitors_reply_t> monitoren(xcb_randr_get_monitors_reply(x, monitorVraag, nullptr));
    Antwoord<xcb_get_property_reply_t> werk(werkAntwoordVraag ? xcb_get_property_reply(x, *werkAntwoordVraag, nullptr)
                                                              : nullptr);
    Antwoord<xcb_get_selection_owner_reply_t> eigenaar(
        eigenaarVraag ? xcb_get_selection_owner_reply(x, *eigenaarVraag, nullptr) : nullptr);
    // Before 1.5 Qt builds its screens from the outputs instead.
    if (!versie || versie->major_version != 1 || versie->minor_version < 5 || !monitoren)
        return std::nullopt;

    XScherm scherm;
    std::optional<QRect> eerste, hoofd;
    for (xcb_randr_monitor_info_iterator_t m = xcb_randr_get_monitors_monitors_iterator(monitoren.get()); m.rem;
         xcb_randr_monitor_info_next(&m)) {
        const QRect plek(m.data->x, m.data->y, m.data->width, m.data->height);
        if (!eerste)
            eerste = plek;
        if (m.data->primary && !hoofd)
            hoofd = plek;
        ++scherm.monitoren;
    }
    scherm.monitor = hoofd.value_or(eerste.value_or(QRect()));
    if (scherm.monitor.isEmpty())
        return std::nullopt;

    if (werk && werk->type == XCB_ATOM_CARDINAL && werk->format == 32
        && xcb_get_property_value_length(werk.get()) >= 16) {
        const auto* getallen = static_cast<const uint32_t*>(xcb_get_property_value(werk.get()));
        scherm.werkgebied = QRect(int(getallen[0]), int(getallen[1]), int(getallen[2]), int(getallen[3]));
    }

    // The X resource first, the desktop's settings daemon over it.
    scherm.dpi = XftDpiUitBronnen(Tekst(x, wortel, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, bronnenVraag));
    if (eigenaar && eigenaar->owner != XCB_WINDOW_NONE && instellingen != XCB_ATOM_NONE) {
        const xcb_window_t daemon = eigenaar->owner;
        if (const std::optional<int> dpi = XftDpiUitInstellingen(
                Tekst(x, daemon, instellingen, instellingen, VraagStuk(x, daemon, instellingen, instellingen, 0))))
            scherm.dpi = *dpi;
    }
    return scherm;
}

std::optional<QSize> VrijOpX(int argc, char** argv)
{
    // Another platform, or another display, named on the command line.
    for (int i = 1; i < argc; ++i)
        for (const char* optie : {"-platform", "--platform", "-display", "--display"})
            if (std::strcmp(argv[i], optie) == 0)
                return std::nullopt;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb")
        return std::nullopt;
    // In a Wayland session Qt may choose Wayland.
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland")
        return std::nullopt;
    // Qt's own ways of measuring otherwise.
    for (const char* naam : {"QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_DPI_ADJUSTMENT_POLICY"})
        if (qEnvironmentVariableIsSet(naam))
            return std::nullopt;
    const std::optional<XScherm> scherm = LeesXScherm();
    if (!scherm)
        return std::nullopt;
    return LogischVrij(*scherm, !qEnvironmentVariableIsEmpty("QT_RELY_ON_NET_WORKAREA_ATOM"));
}
