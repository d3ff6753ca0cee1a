// Feeds arbitrary bytes to the load of the match files as the settings file
// and the two record files.
//
// Input: [flags][settings length: 2 bytes][competitor length: 2 bytes]
//        [competitor records][team records], then the settings bytes, the
//        competitor bytes, and the team bytes (the rest).
// flags bit 0: the old settings format; bit 1: the competitor bytes are
// repeated to as many whole records as the competitor records byte says (0 to
// 501); bit 2: likewise the team bytes (0 to 101 records).
//
// Besides crashes and sanitizer reports the target checks that a failing load
// leaves the match exactly as it was, that a load cuts every text to its
// capacity, and that what a load read saves and reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "matchfiles/matchfiles.h"
#include "model/match.h"
#include "platform/errors.h"
#include "platform/shortdate.h"

namespace {

std::unique_ptr<Match> g_pristine;
std::unique_ptr<Match> g_work;
std::unique_ptr<Match> g_again;

void copyState(const Match &from, Match &to)
{
    to.KilpRekisteri = from.KilpRekisteri;
    to.JoukkueRekisteri = from.JoukkueRekisteri;
    to.JSeura = from.JSeura;
    to.Paikka = from.Paikka;
    to.PvmTeksti = from.PvmTeksti;
    to.KilpJohtaja = from.KilpJohtaja;
    to.Ennatyskelpoinen = from.Ennatyskelpoinen;
    to.Mukana = from.Mukana;
    to.Shots = from.Shots;
    to.KilpnumeroLaskuri = from.KilpnumeroLaskuri;
    to.Alkupvm = from.Alkupvm;
    to.LoppuPvm = from.LoppuPvm;
    to.Taso = from.Taso;
}

bool sameState(const Match &a, const Match &b)
{
    return std::memcmp(a.KilpRekisteri.data(), b.KilpRekisteri.data(), sizeof a.KilpRekisteri) == 0
        && std::memcmp(a.JoukkueRekisteri.data(), b.JoukkueRekisteri.data(), sizeof a.JoukkueRekisteri) == 0
        && a.JSeura == b.JSeura && a.Paikka == b.Paikka && a.PvmTeksti == b.PvmTeksti
        && a.KilpJohtaja == b.KilpJohtaja && a.Ennatyskelpoinen == b.Ennatyskelpoinen && a.Mukana == b.Mukana
        && a.Shots == b.Shots && a.KilpnumeroLaskuri == b.KilpnumeroLaskuri && a.Alkupvm == b.Alkupvm
        && a.LoppuPvm == b.LoppuPvm && a.Taso == b.Taso;
}

template <int N>
bool fits(const FixedText<N> &t) { return t.len <= N; }
template <int N, size_t K>
bool fits(const FixedText<N> (&ts)[K])
{
    for (const auto &t : ts)
        if (!fits(t))
            return false;
    return true;
}

bool textsFit(const Match &m)
{
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        const TKilpailija &k = m.kilpailija(s);
        if (!(fits(k.Nimi) && fits(k.Seura) && fits(k.Maa) && fits(k.ID) && fits(k.Sarja) && fits(k.Luokka)
              && fits(k.Gun) && fits(k.f1) && fits(k.f2) && fits(k.f3) && fits(k.f4) && fits(k.f5)))
            return false;
    }
    for (int s = 1; s <= MaxJoukkueet; ++s) {
        const TJoukkue &j = m.joukkue(s);
        if (!(fits(j.JoukkNimi) && fits(j.JLaji) && fits(j.JKilpailija1) && fits(j.JKilpailija2)
              && fits(j.JKilpailija3)))
            return false;
    }
    return true;
}

QByteArray repeatedTo(const QByteArray &chunk, qsizetype size)
{
    QByteArray out(size, '\0');
    if (!chunk.isEmpty())
        for (qsizetype i = 0; i < size; ++i)
            out[i] = chunk[i % chunk.size()];
    return out;
}

void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "matchfiles_fuzz: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
    (void)ShortDateFormat::fromLocale();
    g_pristine = std::make_unique<Match>();
    g_pristine->TyhjennaKilpRekisteri();
    Match &m = *g_pristine;
    for (int s = 1; s <= 3; ++s) {
        m.kilpailija(s).Kilpnumero = s;
        m.kilpailija(s).Nimi.set(QStringLiteral("Kilpailija %1").arg(s));
        m.kilpailija(s).Sarja.set(QStringLiteral("Y17"));
        m.kilpailija(s).Padding[1] = 0x5A;
    }
    m.kilpailija(500).ID.set(QStringLiteral("VARALLA"));
    m.joukkue(100).JoukkNimi.set(QStringLiteral("Viimeinen"));
    m.JSeura = QStringLiteral("PSA");
    m.Alkupvm = m.LoppuPvm = QDate(2009, 2, 25);
    m.Taso = QStringLiteral("Kans.");
    m.Mukana = {true, false, true, false, true};
    m.Shots = {40, 60, 80, 40, 60};
    g_work = std::make_unique<Match>();
    g_again = std::make_unique<Match>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 7)
        return 0;
    const uint8_t flags = data[0];
    size_t settingsLength = size_t(data[1]) | size_t(data[2]) << 8;
    size_t competitorLength = size_t(data[3]) | size_t(data[4]) << 8;
    const int competitorRecords = data[5] % (MaxKilpailijat + 2);
    const int teamRecords = data[6] % (MaxJoukkueet + 2);
    const char *p = reinterpret_cast<const char *>(data) + 7;
    size_t rest = size - 7;

    MatchFileBytes files;
    settingsLength = std::min(settingsLength, rest);
    files.settings = QByteArray(p, qsizetype(settingsLength));
    p += settingsLength;
    rest -= settingsLength;
    competitorLength = std::min(competitorLength, rest);
    files.competitors = QByteArray(p, qsizetype(competitorLength));
    p += competitorLength;
    rest -= competitorLength;
    files.teams = QByteArray(p, qsizetype(rest));
    if (flags & 2)
        files.competitors = repeatedTo(files.competitors, qsizetype(competitorRecords) * sizeof(TKilpailija));
    if (flags & 4)
        files.teams = repeatedTo(files.teams, qsizetype(teamRecords) * sizeof(TJoukkue));
    const bool oldFormat = flags & 1;

    Match &m = *g_work;
    copyState(*g_pristine, m);
    try {
        ReadMatchFiles(m, files, oldFormat);
    } catch (const EOstralaError &) {
        check(sameState(m, *g_pristine), "a failing load changed the match");
        return 0;
    }
    check(textsFit(m), "a loaded text is longer than its field");

    // What was read saves and reads back to the same files.
    const MatchFileBytes image = MatchFileImage(m, {});
    Match &again = *g_again;
    copyState(*g_pristine, again);
    try {
        ReadMatchFiles(again, image, false);
    } catch (const EOstralaError &) {
        check(false, "a saved match does not load");
    }
    const MatchFileBytes image2 = MatchFileImage(again, {});
    check(image.settings == image2.settings && image.competitors == image2.competitors
              && image.teams == image2.teams,
          "a saved match does not save again to the same files");
    return 0;
}
