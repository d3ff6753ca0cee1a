#include "standings/discipline.h"

#include <array>
#include <cstring>

#include "standings/classbands.h"

namespace {

// Sets a short ASCII text without going through a QString.
template <int N>
void setAscii(FixedText<N> &t, const char *s)
{
    const size_t n = std::strlen(s);
    const size_t m = n > size_t(N) ? size_t(N) : n;
    std::memcpy(t.data, s, m);
    t.len = uint8_t(m);
}

template <int N>
FixedText<N> ascii(const char *s)
{
    FixedText<N> t;
    setAscii(t, s);
    return t;
}

void tyhjenna(TLajiKilpailija &e)
{
    e.Sijoitus = 0;
    e.Kilpnumero = 0;
    e.Kana = e.Sika = e.Kalkkuna = e.Passi = e.Yhteensa = 0;
    e.Nimi.clear();
    e.Seura.clear();
    e.ID.clear();
    e.Sarja.clear();
    e.Luokka.clear();
    e.Ase.clear();
    e.Malli.clear();
    e.Kaliiperi.clear();
    for (int k = 1; k <= 5; ++k)
        e.f(k).clear();
}

bool luokallinen(int d) { return LajiTieto(d).luokat != LuokkaLaji::None; }

// The ranking order of an entry as one 192-bit number, most significant word
// first: the total; whether f1 is filled; then the five shoot-off marks when
// f1 is filled, or else the count-back (rams, turkeys, pigs). Each mark is its
// two bytes (zero where the text is shorter) and its length, which keeps the
// marks' text order. One entry ranks ahead of another exactly when its number
// is greater; equal numbers tie.
struct Avain {
    uint64_t hi, mid, lo;
};

uint64_t merkkiArvo(const FixedText<2> &f)
{
    const int l = f.length();
    const uint64_t b0 = l >= 1 ? uint8_t(f.data[0]) : 0;
    const uint64_t b1 = l >= 2 ? uint8_t(f.data[1]) : 0;
    return b0 << 16 | b1 << 8 | uint64_t(l);
}

uint64_t etumerkitta(int32_t x) { return uint64_t(uint32_t(x) ^ 0x80000000u); }

Avain avain(const TLajiKilpailija &e)
{
    Avain k;
    const bool f1 = !e.f1.isEmpty();
    k.hi = etumerkitta(e.Yhteensa) << 1 | uint64_t(f1);
    if (f1) {
        unsigned __int128 m = 0;
        for (int i = 1; i <= 5; ++i)
            m = m << 24 | merkkiArvo(e.f(i));
        k.mid = uint64_t(m >> 64);
        k.lo = uint64_t(m);
    } else {
        k.mid = etumerkitta(e.Passi);
        k.lo = etumerkitta(e.Kalkkuna) << 32 | etumerkitta(e.Sika);
    }
    return k;
}

// RanksAhead on the keys.
inline bool edella(const Avain &b, const Avain &a)
{
    if (b.hi != a.hi)
        return b.hi > a.hi;
    if (b.mid != a.mid)
        return b.mid > a.mid;
    return b.lo > a.lo;
}

// Orders the entries 1..n of the keys from the lowest to the highest rank
// (a merge sort of entry numbers; equal keys in any order).
void jarjestaAvaimet(const Avain *avaimet, uint16_t *rivit, uint16_t *apu, int alku, int loppu)
{
    if (loppu - alku < 2)
        return;
    const int keski = alku + (loppu - alku) / 2;
    jarjestaAvaimet(avaimet, rivit, apu, alku, keski);
    jarjestaAvaimet(avaimet, rivit, apu, keski, loppu);
    int a = alku, b = keski, k = alku;
    while (a < keski && b < loppu)
        apu[k++] = edella(avaimet[rivit[a]], avaimet[rivit[b]]) ? rivit[b++] : rivit[a++];
    while (a < keski)
        apu[k++] = rivit[a++];
    while (b < loppu)
        apu[k++] = rivit[b++];
    for (k = alku; k < loppu; ++k)
        rivit[k] = apu[k];
}

QString merkki(const FixedText<2> &f) { return f.isEmpty() ? QStringLiteral(" ") : f.text(); }

} // namespace

QString LajiRuutu(int d) { return LajiKoodi(d) + QStringLiteral("Ruutu"); }

void PlokkaaLaji(Match &match, int d)
{
    TLajiLista &lista = match.lista(d);
    for (int i = 1; i <= MaxKilpailijat; ++i)
        tyhjenna(lista[size_t(i)]);

    const bool luokka = luokallinen(d);
    int k = 1;
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        const TKilpailija &kilp = match.kilpailija(s);
        if (!kilp.Osallistuu[d] || kilp.Nimi.isEmpty())
            continue;
        TLajiKilpailija &e = lista[size_t(k)];
        e.Sijoitus = kilp.Sijoitus[d];
        e.Kilpnumero = kilp.Kilpnumero;
        e.Nimi = kilp.Nimi;
        e.Seura = kilp.Seura;
        e.ID = kilp.ID;
        e.Sarja = kilp.Sarja;
        if (luokka)
            e.Luokka = kilp.Luokka[d];
        e.Kana = kilp.Kana[d];
        e.Sika = kilp.Sika[d];
        e.Kalkkuna = kilp.Kalkkuna[d];
        e.Passi = kilp.Passi[d];
        e.Yhteensa = kilp.Yhteensa[d];
        e.Ase = kilp.Ase(d);
        e.Malli = kilp.Malli(d);
        if (kilp.hasKaliiperi(d))
            e.Kaliiperi = kilp.Kaliiperi(d);
        for (int f = 1; f <= 5; ++f)
            e.f(f) = kilp.f(f, d);
        ++k;
    }
}

void LuokitteleLaji(Match &match, int d)
{
    if (!luokallinen(d))
        return;
    static const FixedText<6> eiluok = ascii<6>("Eiluok");
    const int32_t shots = match.BBPShots();
    TLajiLista &lista = match.lista(d);
    for (int i = 1; i <= MaxKilpailijat; ++i) {
        TLajiKilpailija &e = lista[size_t(i)];
        if (!(e.Luokka == eiluok))
            continue;
        if (const char *luokka = BandiLuokka(d, shots, e.Yhteensa))
            setAscii(e.Luokka, luokka);
    }
}

void JarjestaLaji(TLajiLista &lista)
{
    // The last named entry among 1..499 (or 1); all 500 when the exchange
    // space itself was filled by a 500th competitor.
    int n;
    size_t vaihto;
    if (!lista[MaxKilpailijat].Nimi.isEmpty()) {
        n = MaxKilpailijat;
        vaihto = 0;
    } else {
        n = MaxKilpailijat;
        do
            --n;
        while (lista[size_t(n)].Nimi.isEmpty() && n != 1);
        vaihto = MaxKilpailijat;
    }

    // The exchanges run on small numbers instead of the records: each entry's
    // rank among the entries (equal for tied entries, greater for an entry that
    // ranks ahead) in the high half and its entry number in the low half. Each
    // record then moves once to where its number ended, and the exchange space
    // gets the record that passed through it last. The table ends exactly as
    // exchanging whole records through the exchange space leaves it.
    static std::array<Avain, MaxKilpailijat + 1> avaimet;
    static std::array<uint16_t, MaxKilpailijat + 1> rivit, apu;
    static std::array<uint32_t, MaxKilpailijat + 1> luvut;
    static TLajiLista kopio;
    for (int p = 1; p <= n; ++p) {
        avaimet[size_t(p)] = avain(lista[size_t(p)]);
        rivit[size_t(p)] = uint16_t(p);
    }
    jarjestaAvaimet(avaimet.data(), rivit.data(), apu.data(), 1, n + 1);
    uint32_t arvo = 0;
    for (int r = 1; r <= n; ++r) {
        if (r > 1 && edella(avaimet[rivit[size_t(r)]], avaimet[rivit[size_t(r - 1)]]))
            ++arvo;
        luvut[rivit[size_t(r)]] = arvo << 16 | rivit[size_t(r)];
    }

    int viimeinen = 0; // j of the last exchange
    for (int i = 1; i <= n; ++i) {
        uint32_t ei = luvut[size_t(i)];
        uint32_t raja = ei | 0xFFFF; // entry j ranks ahead of entry i when its number exceeds this
        for (int j = i + 1; j <= n; ++j) {
            // Vaihda<D>
            const uint32_t ej = luvut[size_t(j)];
            const bool vaihda = ej > raja;
            luvut[size_t(j)] = vaihda ? ei : ej;
            ei = vaihda ? ej : ei;
            raja = ei | 0xFFFF;
            viimeinen = vaihda ? j : viimeinen;
        }
        luvut[size_t(i)] = ei;
    }

    if (viimeinen != 0) {
        for (int p = 1; p <= n; ++p)
            kopio[size_t(p)] = lista[size_t(p)];
        for (int p = 1; p <= n; ++p)
            if (const size_t rivi = luvut[size_t(p)] & 0xFFFF; rivi != size_t(p))
                lista[size_t(p)] = kopio[rivi];
        lista[vaihto] = lista[size_t(viimeinen)];
    }

    TLajiKilpailija &v = lista[vaihto];
    v.Kilpnumero = 0;
    v.Nimi.clear();
    v.Seura.clear();
    v.ID.clear();
    v.Sarja.clear();
    v.Luokka.clear();
    v.Kana = v.Sika = v.Kalkkuna = v.Passi = v.Yhteensa = 0;
    for (int k = 1; k <= 5; ++k)
        v.f(k).clear();
}

ViewRow LajiRivi(const TLajiKilpailija &e, bool kaliiperi)
{
    ViewRow row;
    row.reserve(17);
    row << QString() << QString::number(e.Sijoitus) << e.Nimi.text() << e.Seura.text()
        << QString::number(e.Kana) << QString::number(e.Sika) << QString::number(e.Kalkkuna)
        << QString::number(e.Passi) << QString::number(e.Yhteensa) << merkki(e.f1) << merkki(e.f2)
        << merkki(e.f3) << merkki(e.f4) << merkki(e.f5) << e.Ase.text() << e.Malli.text()
        << (kaliiperi ? e.Kaliiperi.text() : QString());
    return row;
}

void UpdateLaji(Match &match, ViewSink &sink, int d)
{
    const QString ruutu = LajiRuutu(d);
    sink.clear(ruutu);

    PlokkaaLaji(match, d);
    LuokitteleLaji(match, d);
    TLajiLista &lista = match.lista(d);
    JarjestaLaji(lista);

    const bool rivitNakyviin = sink.keepsRows();
    sink.addRow(ruutu, {LajiKoodi(d)});

    if (!luokallinen(d)) {
        int p = 1;
        for (int k = 1; k <= MaxKilpailijat; ++k) {
            TLajiKilpailija &e = lista[size_t(k)];
            if (e.Nimi.isEmpty())
                continue;
            e.Sijoitus = p++;
            if (rivitNakyviin)
                sink.addRow(ruutu, LajiRivi(e, false));
        }
        return;
    }

    int p = 1;
    for (int k = 1; k <= 3; ++k) {
        TLajiKilpailija &e = lista[size_t(k)];
        if (e.Nimi.isEmpty())
            continue;
        e.Sijoitus = p++;
        if (rivitNakyviin)
            sink.addRow(ruutu, LajiRivi(e, true));
    }

    for (const QString &c : LuokkaLohkot(d)) {
        sink.addRow(ruutu, {c});
        FixedText<6> luokka;
        luokka.set(c);
        int count = 1;
        int pos = 1;
        for (int k = 4; k <= MaxKilpailijat; ++k) {
            TLajiKilpailija &e = lista[size_t(k)];
            if (!(e.Luokka == luokka))
                continue;
            e.Sijoitus = pos;
            if (rivitNakyviin)
                sink.addRow(ruutu, LajiRivi(e, true));
            ++count;
            if (k == MaxKilpailijat || Separated(e, lista[size_t(k + 1)]))
                pos = count;
        }
    }
}
