#include "standings/discipline.h"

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

    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (RanksAhead(lista[size_t(j)], lista[size_t(i)])) {
                // Vaihda<D>
                lista[vaihto] = lista[size_t(i)];
                lista[size_t(i)] = lista[size_t(j)];
                lista[size_t(j)] = lista[vaihto];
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

    sink.addRow(ruutu, {LajiKoodi(d)});

    if (!luokallinen(d)) {
        int p = 1;
        for (int k = 1; k <= MaxKilpailijat; ++k) {
            TLajiKilpailija &e = lista[size_t(k)];
            if (e.Nimi.isEmpty())
                continue;
            e.Sijoitus = p++;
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
            sink.addRow(ruutu, LajiRivi(e, true));
            ++count;
            if (k == MaxKilpailijat || Separated(e, lista[size_t(k + 1)]))
                pos = count;
        }
    }
}
