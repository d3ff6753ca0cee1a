#pragma once
// The tab layouts of the report sections: one table of columns (position,
// justification, width in inches, heading, value) per layout.
#include <QString>
#include <functional>
#include <vector>

#include "model/standingsrecords.h"
#include "output/reportwriter.h"

struct TabColumn {
    double pos;
    TPrintJustify justify;
    double width;
    QString heading;
};

// A column of rows of one entry type; a bold column is printed with Bold on.
template <class Row>
struct ReportColumn {
    TabColumn tab;
    std::function<QString(const Row &)> value;
    bool bold = false;
};

using LajiColumn = ReportColumn<TLajiKilpailija>;
using AggrColumn = ReportColumn<TAggrKilpailija>;

// The discipline and air layout: 17 columns. The first column is as wide as
// the class labels need (pistol and air 0.2 in, rifle 0.5 in); the air layout
// leaves the "Caliber" column empty.
enum class LajiAsettelu { Pistol, Rifle, Air };
const std::vector<LajiColumn> &LajiSarakkeet(LajiAsettelu asettelu);
// The layout of discipline d's section.
LajiAsettelu LajinAsettelu(int d);

// The aggregate layouts: two-discipline (FP right-justified, SBR, SBROS and
// BBR centred), four-discipline (BBP, SBP) and Standing.
const std::vector<AggrColumn> &AggrSarakkeet(TAggr a);

// A value column of a team block: member m's value (m = 1..3). The team sum
// line adds the three members up, except for the total column, which shows
// the team total stored in the entry.
struct JoukkueColumn {
    TabColumn tab;
    std::function<int32_t(const TNelilajiJoukkue &, int m)> value;
    bool total = false; // "Total": bold, and the stored Yhteensa[4] on the sum line
};

struct JoukkueAsettelu {
    std::vector<TabColumn> lead; // "Pos.", "Team" and the member names
    std::vector<JoukkueColumn> values;
};
const JoukkueAsettelu &JoukkueSarakkeet(TJoukkueRyhma r);
