/*
 * Builds the column tables of the printed standings: a position and width in inches, a
 * justification, a heading and a small function that reads the cell from an entry. The three
 * lookups at the end return a ready table by reference from a static array indexed by an enum
 * value, so the order of those arrays must follow the enums. The builders above them put the
 * tables together from shared pieces, such as the lead columns and the sums. Rows are printed by
 * walking a table from front to back, so its order is also the order of the cells on the line.
 */
#include "output/reportcolumns.h"

#include "model/disciplines.h"

namespace {

QString num(int32_t v) { return QString::number(v); }

template <int N>
QString txt(const FixedText<N> &t)
{
    return t.text();
}

std::vector<LajiColumn> lajiLayout(LajiAsettelu asettelu)
{
    using E = TLajiKilpailija;
    const double first = asettelu == LajiAsettelu::Rifle ? 0.5 : 0.2;
    // The first column gives a row an empty cell, because the label of a class block is printed
    // there on a line of its own.
    std::vector<LajiColumn> c = {
        {{0.2, pjLeft, first, QString()}, [](const E &) { return QString(); }},
        {{0.2, pjRight, 0.5, QStringLiteral("Pos.")}, [](const E &e) { return num(e.Sijoitus); }},
        {{1.0, pjLeft, 1.5, QStringLiteral("Name")}, [](const E &e) { return txt(e.Nimi); }},
        {{2.5, pjRight, 0.5, QStringLiteral("Club")}, [](const E &e) { return txt(e.Seura); }},
        {{3.1, pjRight, 0.5, QStringLiteral("Chicken")}, [](const E &e) { return num(e.Kana); }},
        {{3.7, pjRight, 0.3, QStringLiteral("Pig")}, [](const E &e) { return num(e.Sika); }},
        {{4.1, pjRight, 0.3, QStringLiteral("Turkey")}, [](const E &e) { return num(e.Kalkkuna); }},
        {{4.5, pjRight, 0.3, QStringLiteral("Ram")}, [](const E &e) { return num(e.Passi); }},
        {{4.9, pjRight, 0.3, QStringLiteral("Total")}, [](const E &e) { return num(e.Yhteensa); }, true},
    };
    // These five stand every 0.2 in from 5.3 in: k = 3 lands at 5.7 in, and the last ends at 6.3
    // in, where "Gun" begins. k is captured by value because the lambda outlives the loop.
    for (int k = 1; k <= 5; ++k)
        c.push_back({{5.3 + 0.2 * (k - 1), pjRight, 0.2, QStringLiteral("f%1").arg(k)},
                     [k](const E &e) { return txt(e.f(k)); }});
    c.push_back({{6.3, pjRight, 0.5, QStringLiteral("Gun")}, [](const E &e) { return txt(e.Ase); }});
    c.push_back({{6.8, pjRight, 0.5, QStringLiteral("Model")}, [](const E &e) { return txt(e.Malli); }});
    // The air table keeps the column with an empty cell, so the three layouts have the same number
    // of columns.
    if (asettelu == LajiAsettelu::Air)
        c.push_back({{7.4, pjRight, 0.5, QStringLiteral("Caliber")}, [](const E &) { return QString(); }});
    else
        c.push_back({{7.4, pjRight, 0.5, QStringLiteral("Caliber")}, [](const E &e) { return txt(e.Kaliiperi); }});
    return c;
}

using A = TAggrKilpailija;

std::vector<AggrColumn> aggrLead()
{
    return {
        {{0.2, pjLeft, 0.2, QString()}, [](const A &) { return QString(); }},
        {{0.2, pjRight, 0.5, QStringLiteral("Pos.")}, [](const A &e) { return num(e.Sijoitus); }},
        {{1.0, pjLeft, 1.5, QStringLiteral("Name")}, [](const A &e) { return txt(e.Nimi); }},
    };
}

// d indexes LajiYhteensa directly, so it is a discipline number and not a position within the
// aggregate. The lambda keeps its own copy, as it lives on in the static table.
AggrColumn lajiTotal(double pos, TPrintJustify j, double width, int d)
{
    return {{pos, j, width, LajiKoodi(d)}, [d](const A &e) { return num(e.LajiYhteensa[size_t(d)]); }};
}

// Total, Chicken, Pig, Turkey, Ram.
void addSums(std::vector<AggrColumn> &c, const double (&pos)[5], const double (&width)[5], TPrintJustify j)
{
    // The total is the only bold column. A list of more than five positions or widths does not
    // compile, but a shorter one is filled up with zeros.
    c.push_back({{pos[0], j, width[0], QStringLiteral("Total")}, [](const A &e) { return num(e.Yhteensa); }, true});
    c.push_back({{pos[1], j, width[1], QStringLiteral("Chicken")}, [](const A &e) { return num(e.Kana); }});
    c.push_back({{pos[2], j, width[2], QStringLiteral("Pig")}, [](const A &e) { return num(e.Sika); }});
    c.push_back({{pos[3], j, width[3], QStringLiteral("Turkey")}, [](const A &e) { return num(e.Kalkkuna); }});
    c.push_back({{pos[4], j, width[4], QStringLiteral("Ram")}, [](const A &e) { return num(e.Passi); }});
}

std::vector<AggrColumn> twoDisciplines(TPrintJustify j, int first, int second)
{
    // The discipline totals stand at 3.1 and 3.7 in, before the sums that start at 4.5 in. j
    // applies to the numbers only; the lead columns and "Club" keep their own justification.
    std::vector<AggrColumn> c = aggrLead();
    c.push_back({{2.5, pjRight, 0.5, QStringLiteral("Club")}, [](const A &e) { return e.Seura; }});
    c.push_back(lajiTotal(3.1, j, 0.5, first));
    c.push_back(lajiTotal(3.7, j, 0.5, second));
    addSums(c, {4.5, 4.9, 5.3, 5.7, 6.1}, {0.3, 0.3, 0.3, 0.3, 0.3}, j);
    return c;
}

// R, C or P by the entry's C choice, S, U of a pistol group.
std::vector<AggrColumn> fourDisciplines(int r, int c_, int p, int s, int u)
{
    std::vector<AggrColumn> c = aggrLead();
    c.push_back({{2.8, pjRight, 0.5, QStringLiteral("Club")}, [](const A &e) { return e.Seura; }});
    // One cell serves two disciplines: an entry with CAggr set shows its c_ total, another its p
    // total. In the BBP table that is BBPC or BBPP, chosen row by row at printing time.
    c.push_back({{3.8, pjRight, 0.3, QStringLiteral("P/C")},
                 [c_, p](const A &e) { return num(e.LajiYhteensa[size_t(e.CAggr ? c_ : p)]); }});
    // lajiTotal takes the heading from LajiKoodi, so the single letters must be put in before the
    // columns are copied into the table.
    AggrColumn rc = lajiTotal(4.2, pjRight, 0.3, r), sc = lajiTotal(4.5, pjRight, 0.3, s),
               uc = lajiTotal(4.9, pjRight, 0.3, u);
    rc.tab.heading = QStringLiteral("R");
    sc.tab.heading = QStringLiteral("S");
    uc.tab.heading = QStringLiteral("U");
    c.push_back(rc);
    c.push_back(sc);
    c.push_back(uc);
    addSums(c, {5.3, 5.7, 6.1, 6.5, 6.9}, {0.3, 0.3, 0.3, 0.3, 0.3}, pjRight);
    return c;
}

std::vector<AggrColumn> standing()
{
    std::vector<AggrColumn> c = aggrLead();
    c.push_back({{2.8, pjRight, 0.5, QStringLiteral("Club")}, [](const A &e) { return e.Seura; }});
    // These keep the headings from LajiKoodi: with single letters BBPS and SBPS would both be "S".
    c.push_back(lajiTotal(3.5, pjCenter, 0.3, BBPS));
    c.push_back(lajiTotal(3.9, pjCenter, 0.3, SBPS));
    c.push_back(lajiTotal(4.4, pjCenter, 0.3, FPP));
    c.push_back(lajiTotal(4.7, pjCenter, 0.5, FPPAS));
    addSums(c, {5.3, 5.7, 6.1, 6.5, 6.8}, {0.3, 0.3, 0.3, 0.3, 0.5}, pjCenter);
    return c;
}

using J = TNelilajiJoukkue;

// Discipline k (1..4) of the team entry under the given heading.
JoukkueColumn teamLaji(const char *heading, int k)
{
    // Position and width stay 0 until teamLayout knows how many value columns there are. k counts
    // within the team's own disciplines, unlike the discipline number used by lajiTotal.
    return {{0, pjCenter, 0, QString::fromLatin1(heading)}, [k](const J &t, int m) { return t.LajiYhteensa(k, m); }};
}

JoukkueAsettelu teamLayout(std::vector<JoukkueColumn> lajit)
{
    JoukkueAsettelu a;
    a.lead = {
        {0.2, pjRight, 0.2, QStringLiteral("Pos.")},
        {1.0, pjLeft, 1.0, QStringLiteral("Team")},
        {2.0, pjLeft, 1.5, QString()},
    };
    // The disciplines come first and five sums follow, which makes 9 columns for four disciplines
    // and 7 for two. The size test below depends on this count.
    a.values = std::move(lajit);
    a.values.push_back({{0, pjCenter, 0, QStringLiteral("Total")}, [](const J &t, int m) { return t.Yhteensa[m]; }, true});
    a.values.push_back({{0, pjCenter, 0, QStringLiteral("Chicken")}, [](const J &t, int m) { return t.Kana[m]; }});
    a.values.push_back({{0, pjCenter, 0, QStringLiteral("Pig")}, [](const J &t, int m) { return t.Sika[m]; }});
    a.values.push_back({{0, pjCenter, 0, QStringLiteral("Turkey")}, [](const J &t, int m) { return t.Kalkkuna[m]; }});
    a.values.push_back({{0, pjCenter, 0, QStringLiteral("Ram")}, [](const J &t, int m) { return t.Passi[m]; }});
    if (a.values.size() == 9) {
        // Four disciplines: 0.3 in wide, every 0.4 in from 3.5 in.
        for (size_t i = 0; i < 9; ++i) {
            // The last column, i = 8, starts at 6.7 in and ends at 7.0 in.
            a.values[i].tab.pos = 3.5 + 0.4 * double(i);
            a.values[i].tab.width = 0.3;
        }
    } else {
        // A size other than 9 is laid out as seven columns, so a table must have two or four
        // disciplines; with fewer than two the loop would run past the end of the vector.
        const double pos[7] = {3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5};
        const double width[7] = {0.4, 0.5, 0.4, 0.4, 0.4, 0.4, 0.4};
        for (size_t i = 0; i < 7; ++i) {
            a.values[i].tab.pos = pos[i];
            a.values[i].tab.width = width[i];
        }
    }
    return a;
}

} // namespace

LajiAsettelu LajinAsettelu(int d)
{
    // LuokkaLaji::None leaves the switch and gets the air layout, the same as a value without a
    // case of its own.
    switch (LajiTieto(d).luokat) {
    case LuokkaLaji::Pistol:
        return LajiAsettelu::Pistol;
    case LuokkaLaji::Rifle:
        return LajiAsettelu::Rifle;
    case LuokkaLaji::None:
        break;
    }
    return LajiAsettelu::Air;
}

const std::vector<LajiColumn> &LajiSarakkeet(LajiAsettelu asettelu)
{
    // asettelu is the index, so the order must stay Pistol, Rifle, Air as in the enum. The tables
    // are built once, and the returned reference stays valid until the program ends.
    static const std::vector<LajiColumn> layouts[3] = {
        lajiLayout(LajiAsettelu::Pistol), lajiLayout(LajiAsettelu::Rifle), lajiLayout(LajiAsettelu::Air)};
    return layouts[int(asettelu)];
}

const std::vector<AggrColumn> &AggrSarakkeet(TAggr a)
{
    // The rows must stand in the order of TAggr, as the value is the index; a row out of place
    // would print an aggregate under another one's headings.
    static const std::vector<AggrColumn> layouts[AggrCount] = {
        fourDisciplines(BBPR, BBPC, BBPP, BBPS, BBPU), // BBP
        twoDisciplines(pjRight, FPP, FPPAS),           // FP
        fourDisciplines(SBPR, SBPC, SBPP, SBPS, SBPU), // SBP
        standing(),                                    // Standing
        twoDisciplines(pjCenter, SBRL, SBRS),          // SBR
        twoDisciplines(pjCenter, SBRLOS, SBRSOS),      // SBROS
        twoDisciplines(pjCenter, BBRH, BBRS),          // BBR
    };
    return layouts[int(a)];
}

const JoukkueAsettelu &JoukkueSarakkeet(TJoukkueRyhma r)
{
    // The number picks the value and the place in the list picks the column: R is the team's
    // discipline 1, yet P/C, discipline 2, is printed before it, as in the aggregate tables.
    static const JoukkueAsettelu layouts[JoukkueRyhmaCount] = {
        teamLayout({teamLaji("P/C", 2), teamLaji("R", 1), teamLaji("S", 3), teamLaji("U", 4)}),          // BBP
        teamLayout({teamLaji("FPP", 1), teamLaji("FPPAS", 2)}),                                          // FP
        teamLayout({teamLaji("P/C", 2), teamLaji("R", 1), teamLaji("S", 3), teamLaji("U", 4)}),          // SBP
        teamLayout({teamLaji("SBRL", 1), teamLaji("SBRS", 2)}),                                          // SBR
        teamLayout({teamLaji("BBRH", 1), teamLaji("BBRS", 2)}),                                          // BBR
        teamLayout({teamLaji("BBPS", 1), teamLaji("SBPS", 2), teamLaji("FPP", 3), teamLaji("FPPAS", 4)}), // Stand
    };
    return layouts[int(r)];
}
