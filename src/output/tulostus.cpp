/*
 * Builds the print window and connects it to the report system. The constructor creates the check
 * boxes from the Ryhmat table and files each one in m_valinnat under the number of the section it
 * selects. The Print button runs RvSystem1, which calls back for the header of each page and once
 * for the body; the body then asks the check boxes which sections to write. The ticks are thus the
 * only selection state, shared by the buttons and the report.
 */
#include "output/tulostus.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "model/match.h"
#include "output/reportsystem.h"
#include "platform/controls.h"

namespace {

struct Valinta {
    const char *name;
    const char *caption;
};

struct Ryhma {
    const char *name;
    const char *caption;
    int left, top, width, height;
    std::vector<Valinta> valinnat;
};

// The group boxes and their check boxes, top to bottom.
const std::vector<Ryhma> &Ryhmat()
{
    // Each name is the key that ties a check box to the TulosteOsio whose valinta has the same
    // text. A section without a match would leave its place in m_valinnat unfilled, and
    // asetaValinnat uses every entry without a check.
    static const std::vector<Ryhma> ryhmat = {
        {"BBPBox1", "BBP", 14, 11, 128, 190,
         {{"BBPRCheckBox1", "BBPR"}, {"BBPCCheckBox2", "BBPC"}, {"BBPPCheckBox3", "BBPP"}, {"BBPSCheckBox4", "BBPS"},
          {"BBPUCheckBox5", "BBPU"}, {"BBPAggrCheckBox19", "BBP Aggr"}, {"BBPJoukkueCheckBox1", "BBP Team"}}},
        {"SBPGroupBox1", "SBP", 153, 11, 128, 190,
         {{"SBPRCheckBox1", "SBPR"}, {"SBPCCheckBox2", "SBPC"}, {"SBPPCheckBox3", "SBPP"}, {"SBPSCheckBox4", "SBPS"},
          {"SBPUCheckBox5", "SBPU"}, {"SBPAggrCheckBox6", "SBP Aggr"}, {"SBPJoukkueCheckBox1", "SBP Team"}}},
        {"BBRGroupBox3", "BBR", 293, 11, 128, 118,
         {{"BBRSCheckBox11", "BBRS"}, {"BBRHCheckBox12", "BBRH"}, {"BBRAggrCheckBox13", "BBR Aggr"},
          {"BBRJoukkueCheckBox1", "BBR Team"}}},
        {"AirGuns", "Air Guns", 427, 11, 128, 66, {{"APP", "APP"}, {"ARP", "ARP"}}},
        {"StandingGroupBox1", "Standing", 293, 131, 128, 54,
         {{"StandAggrCheckBox1", "Standing Aggr"}, {"StandJoukkueCheckBox1", "Standing Team"}}},
        {"FPGroupBox4", "FP", 14, 204, 128, 117,
         {{"FPPCheckBox16", "FPP"}, {"FPPASCheckBox17", "FPPAS"}, {"FPAggrCheckBox18", "FP Aggr"},
          {"FPJoukkueCheckBox1", "FP Team"}}},
        {"SBRGroupBox5", "SBR", 153, 204, 128, 117,
         {{"SBRSCheckBox14", "SBRS"}, {"SBRLCheckBox15", "SBRL"}, {"SBRAggrCheckBox21", "SBR Aggr"},
          {"SBRJoukkueCheckBox1", "SBR Team"}}},
        {"SBROPENSIGHT", "SBR Open Sight", 287, 204, 128, 117,
         {{"SBRLOS", "SBRLOS"}, {"SBRSOS", "SBRSOS"}, {"SBROSAggr", "SBROS Aggr"}}},
    };
    return ryhmat;
}

// "Select All" and "Clear selection" leave this box alone.
constexpr const char *KasinValittava = "SBROSAggr";

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top, int width, int height)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(caption));
    b->setGeometry(left, top, width, height);
    // In a dialog, Qt would otherwise let Enter press one of these buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TTulostus::TTulostus(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("Tulostus"), QStringLiteral("Print")), m_match(match)
{
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The boxes and buttons have absolute positions and no layout, so the size is fixed around
    // them: the lowest group boxes end at 204 + 117 = 321 of the 326 pixels.
    setFixedSize(621, 326);
    for (const Ryhma &r : Ryhmat()) {
        auto *box = new QGroupBox(QString::fromLatin1(r.caption), this);
        box->setObjectName(QString::fromLatin1(r.name));
        box->setAccessibleName(box->title());
        box->setGeometry(r.left, r.top, r.width, r.height);
        // Rows are 24 pixels apart, or closer when the box is low. Standing has (54 - 20) / 2 =
        // 17, so its rows start at 18 and 35 and the last ends at 52, inside the 54.
        const int step = std::min(24, (r.height - 20) / int(r.valinnat.size()));
        int top = 18;
        for (const Valinta &v : r.valinnat) {
            auto *c = new QCheckBox(QString::fromLatin1(v.caption), box);
            c->setObjectName(QString::fromLatin1(v.name));
            c->setAccessibleName(c->text());
            c->setGeometry(8, top, r.width - 14, 17);
            top += step;
            // The window's order differs from the print order, so the section is looked up by
            // name. qstrcmp compares the characters, not the pointers, and section numbers 1..33
            // become indexes 0..32.
            for (const TulosteOsio &o : TulosteOsiot())
                if (qstrcmp(o.valinta, v.name) == 0)
                    m_valinnat[size_t(o.numero - 1)] = c;
        }
    }
    ValitsekaikkiButton1 = button(this, "ValitsekaikkiButton1", "Select All", 436, 182, 75, 25);
    PoistavalinnatButton1 = button(this, "PoistavalinnatButton1", "Clear selection", 436, 214, 75, 25);
    TulostaButton1 = button(this, "TulostaButton1", "Print", 440, 250, 75, 24);
    LopetaButton2 = button(this, "LopetaButton2", "Close", 439, 282, 75, 25);

    RvSystem1 = new TRvSystem(this);
    RvSystem1->OnPrint = [this](TBaseReport &r) { RvSystemPrint(r); };
    RvSystem1->OnPrintHeader = [this](TBaseReport &r) { RvSystem1PrintHeader(r); };

    OnClick(ValitsekaikkiButton1, [this] { ValitsekaikkiButton1Click(); });
    OnClick(PoistavalinnatButton1, [this] { PoistavalinnatButton1Click(); });
    OnClick(TulostaButton1, [this] { TulostaButton1Click(); });
    OnClick(LopetaButton2, [this] { LopetaButton2Click(); });

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // rect().center() is (310, 162) for this size, so the window's corner lands that far left
        // of and above the middle of the usable screen area.
        move(area.center() - rect().center());
    }
}

void TTulostus::LopetaButton2Click() { close(); }

// The result is ignored because a cancelled dialog needs no action here: the window stays open
// with its ticks unchanged.
void TTulostus::TulostaButton1Click() { RvSystem1->Execute(); }

void TTulostus::RvSystemPrint(TBaseReport &report) { Tulosta(report); }

// Kello() is called for each page as it is laid out. Drawing the finished pages later, as the
// preview does, does not call it again, so the printed times stay the same.
void TTulostus::RvSystem1PrintHeader(TBaseReport &report) { TulostaSivunOtsikko(report, m_match, Kello()); }

// The box named by KasinValittava keeps its tick in both directions, so it can still be ticked
// after "Clear selection".
void TTulostus::asetaValinnat(bool checked)
{
    for (QCheckBox *c : m_valinnat)
        if (c->objectName() != QLatin1String(KasinValittava))
            c->setChecked(checked);
}

void TTulostus::ValitsekaikkiButton1Click() { asetaValinnat(true); }

void TTulostus::PoistavalinnatButton1Click() { asetaValinnat(false); }

// The leading :: selects the free function; without it the name would find this method. valinta
// takes the section number, counted from 1, and the tick is read at the moment the section is
// asked about.
void TTulostus::Tulosta(TBaseReport &report)
{
    ::Tulosta(report, m_match, [this](int numero) { return valinta(numero)->isChecked(); });
}
