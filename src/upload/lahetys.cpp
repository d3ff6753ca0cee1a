/*
 * Turns the ranked discipline lists into rows for table Kilpailut and hands them one at a time to
 * a LahetysKohde. A constant table says which lists belong to which group, in which order they go
 * and how their entries are picked. lahetaRyhmat walks the ticked groups, laheta chooses the
 * entries of one list, and rivi joins each entry with the match data and the nationality from the
 * register. The lists must be collected, sorted and numbered beforehand, as order and positions
 * are taken from them as they stand.
 */
#include "upload/lahetys.h"

namespace {

// The order must stay that of the values in TulosRivi. The letter after each \xA4 is not a hex
// digit, so the escape ends where it should.
constexpr std::array<const char *, TulosSarakkeita> kSarakkeet = {
    "Alkupvm", "Loppupvm", "Paikka", "JSeura", "Level", "Shots", "Laji", "Luokka",
    "Positio", "Nimi", "Seura", "Kansallisuus", "Kana", "Sika", "Kalkkuna", "P\xC3\xA4ssi",
    "Yhteens\xC3\xA4", "f1", "f2", "f3", "f4", "f5", "Kaliiperi", "Malli",
};

constexpr Lahettaja P(const char *n, TLaji l, TLajiRyhma r) { return {n, l, r, LahetysLaji::Pistol}; }
constexpr Lahettaja R(const char *n, TLaji l, TLajiRyhma r) { return {n, l, r, LahetysLaji::Rifle}; }
// The air disciplines have no shots group of their own here: their Shots value comes from the
// setting of FP.
constexpr Lahettaja A(const char *n, TLaji l) { return {n, l, TLajiRyhma::FP, LahetysLaji::Air}; }
// Fills the unused places of the five-sender arrays. Its name is null, so loops must stop at
// lahettajia, and that count must match the real senders in the row.
constexpr Lahettaja Tyhja{nullptr, BBPR, TLajiRyhma::Ei, LahetysLaji::Pistol};

using G = TLajiRyhma;
const std::array<LahetysRyhmaTieto, LahetysRyhmia> kRyhmat = {{
    {LahetysRyhma::FP, "FPCheckBox1", "FP", 2,
     {P("FPPLahetys", FPP, G::FP), P("FPPASLahetys", FPPAS, G::FP), Tyhja, Tyhja, Tyhja}},
    {LahetysRyhma::BBP, "BBPCheckBox1", "BBP", 5,
     {P("BBPPLahetys", BBPP, G::BBP), P("BBPRLahetys", BBPR, G::BBP), P("BBPSLahetys", BBPS, G::BBP),
      P("BBPULahetys", BBPU, G::BBP), P("BBPCLahetys", BBPC, G::BBP)}},
    {LahetysRyhma::SBP, "SBPCheckBox1", "SBP", 5,
     {P("SBPPLahetys", SBPP, G::SBP), P("SBPRLahetys", SBPR, G::SBP), P("SBPSLahetys", SBPS, G::SBP),
      P("SBPULahetys", SBPU, G::SBP), P("SBPCLahetys", SBPC, G::SBP)}},
    {LahetysRyhma::SBR, "SBRCheckBox1", "SBR", 2,
     {R("SBRLLahetys", SBRL, G::SBR), R("SBRSLahetys", SBRS, G::SBR), Tyhja, Tyhja, Tyhja}},
    {LahetysRyhma::BBR, "BBRCheckBox1", "BBR", 2,
     {R("BBRSLahetys", BBRS, G::BBR), R("BBRHLahetys", BBRH, G::BBR), Tyhja, Tyhja, Tyhja}},
    {LahetysRyhma::AP, "APCheckBox1", "AP", 2, {A("APPLahetys", APP), A("ARPLahetys", ARP), Tyhja, Tyhja, Tyhja}},
}};

// The class passes of a kind, in sending order.
const QStringList &Luokkakierrokset(LahetysLaji tapa)
{
    // From the fourth entry on, an entry is sent in the pass of its own class, so one whose class
    // is not listed for its kind is left out.
    static const QStringList pistol{QStringLiteral("Int"), QStringLiteral("A"), QStringLiteral("B")};
    static const QStringList rifle{QStringLiteral("Master"), QStringLiteral("Int"), QStringLiteral("A"),
                                   QStringLiteral("B")};
    static const QStringList none;
    return tapa == LahetysLaji::Pistol ? pistol : tapa == LahetysLaji::Rifle ? rifle : none;
}

} // namespace

const std::array<const char *, TulosSarakkeita> &TulosSarakkeet() { return kSarakkeet; }

const std::array<LahetysRyhmaTieto, LahetysRyhmia> &LahetysRyhmat() { return kRyhmat; }

const Lahettaja *LahettajaNimelta(const QString &nimi)
{
    for (const LahetysRyhmaTieto &r : kRyhmat)
        for (int i = 0; i < r.lahettajia; ++i)
            if (nimi == QLatin1String(r.lahettajat[size_t(i)].nimi))
                return &r.lahettajat[size_t(i)];
    // The pointers returned above lead into the constant table and stay valid for the whole run.
    return nullptr;
}

ShortDateFormat Lahetys::lahetysMuoto() { return ShortDateFormat{QChar(u'-'), QStringLiteral("yyyy/mm/dd")}; }
ShortDateFormat Lahetys::nayttoMuoto() { return ShortDateFormat{QChar(u'.'), QStringLiteral("d/m/yyyy")}; }

void Lahetys::lahetaRyhmat(const std::array<bool, LahetysRyhmia> &ruksit, LahetysKohde &kohde)
{
    // The format is set globally, not passed along: rivi() picks it up through DateToStr, so it
    // must be in force before the first row is built.
    ShortDateFormat::setCurrent(lahetysMuoto());
    for (const LahetysRyhmaTieto &r : kRyhmat) {
        if (!ruksit[size_t(r.ryhma)])
            continue;
        for (int i = 0; i < r.lahettajia; ++i) {
            const Lahettaja &l = r.lahettajat[size_t(i)];
            // The lists are packed from entry 1, so an empty first name means an empty list and
            // the whole sender is skipped.
            if (!m_match.lista(l.laji)[1].Nimi.isEmpty())
                laheta(l, kohde);
        }
    }
    // Reported even when no group is ticked or every ticked list is empty.
    kohde.valmis();
    ShortDateFormat::setCurrent(nayttoMuoto());
}

void Lahetys::laheta(const Lahettaja &l, LahetysKohde &kohde)
{
    const TLajiLista &lista = m_match.lista(l.laji);
    if (l.tapa == LahetysLaji::Air) {
        // Air lists go out in one pass, with a blank as class and the entry number as position:
        // two tied entries at 4 and 5 are sent as 4 and 5, whatever their Sijoitus says.
        for (int i = 1; i <= MaxKilpailijat; ++i)
            if (!lista[size_t(i)].Nimi.isEmpty())
                LahetaRivi(l, lista[size_t(i)], QStringLiteral(" "), i, kohde);
        return;
    }
    // The first three go out ahead of the class passes, with a blank instead of their class.
    for (int i = 1; i <= 3; ++i)
        LahetaRivi(l, lista[size_t(i)], QStringLiteral(" "), lista[size_t(i)].Sijoitus, kohde);
    for (const QString &luokka : Luokkakierrokset(l.tapa)) {
        // Starts at 4 so that the first three are not sent twice. In a pistol list with entry 4 in
        // B, 5 in Int and 6 in A, the sending order is 5, 6, 4, each with its Sijoitus from the
        // whole list.
        for (int i = 4; i <= MaxKilpailijat; ++i) {
            const TLajiKilpailija &e = lista[size_t(i)];
            if (e.Luokka.equals(luokka))
                LahetaRivi(l, e, luokka, e.Sijoitus, kohde);
        }
    }
}

QString Lahetys::HaeKansallisuus(const FixedText<25> &nimi)
{
    // The counter is a public member: after a hit it holds the slot found, after a miss
    // MaxKilpailijat + 1. Of two competitors with the same name, the first slot decides.
    for (LahetysIndeksi = 1; LahetysIndeksi <= MaxKilpailijat; ++LahetysIndeksi) {
        const TKilpailija &k = m_match.kilpailija(LahetysIndeksi);
        if (k.Nimi == nimi)
            return k.Maa.text();
    }
    return QString();
}

TulosRivi Lahetys::rivi(const Lahettaja &l, const TLajiKilpailija &e, const QString &luokka, int32_t positio)
{
    TulosRivi r;
    r.Alkupvm = DateToStr(m_match.Alkupvm);
    r.Loppupvm = DateToStr(m_match.LoppuPvm);
    r.Paikka = m_match.Paikka;
    r.JSeura = m_match.JSeura;
    r.Level = m_match.Taso;
    // Goes by the sender's shotsRyhma, not by the discipline itself.
    r.Shots = m_match.shots(l.shotsRyhma);
    r.Laji = LajiKoodi(l.laji);
    r.Luokka = luokka;
    r.Positio = positio;
    r.Nimi = e.Nimi.text();
    r.Seura = e.Seura.text();
    // Looked up by name in the register for each row, a scan of up to 500 slots.
    r.Kansallisuus = HaeKansallisuus(e.Nimi);
    r.Kana = e.Kana;
    r.Sika = e.Sika;
    r.Kalkkuna = e.Kalkkuna;
    r.Passi = e.Passi;
    r.Yhteensa = e.Yhteensa;
    r.f1 = e.f1.text();
    r.f2 = e.f2.text();
    r.f3 = e.f3.text();
    r.f4 = e.f4.text();
    r.f5 = e.f5.text();
    r.Kaliiperi = l.tapa == LahetysLaji::Air ? QString() : e.Kaliiperi.text();
    r.Malli = e.Ase.text();
    return r;
}

void Lahetys::LahetaRivi(const Lahettaja &l, const TLajiKilpailija &e, const QString &luokka, int32_t positio,
                         LahetysKohde &kohde)
{
    // The row is complete before the dot appears, so a dot means that its statement was about to
    // be executed, not that it succeeded.
    const TulosRivi r = rivi(l, e, luokka, positio);
    kohde.ennenRivia();
    kohde.suorita(r);
}
