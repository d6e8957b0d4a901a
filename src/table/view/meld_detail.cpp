/*
 * Splits a meld into its named parts and lists them with their points, then a dividing line and
 * the total. Each call works the breakdown out again from the cards, the trump and the deck rule,
 * and replaces the rows of the last one. The panel appears only after its rows are complete.
 */
#include "table/view/meld_detail.h"

#include "table/view/card_spread.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

struct PanelSize {
    double height;
    double list_y;
};

constexpr double panel_width = 475;
constexpr int divider_height = 40;
constexpr int total_height = 50;
// By the number of melds; the first entry also serves more than three.
constexpr std::array<PanelSize, 4> panel_sizes{{{625, 175}, {450, 75}, {500, 105}, {600, 152}}};

} // namespace

MeldDetail::MeldDetail(Scene& scene, const TableState& state) : Component(scene), state_(state) {
    bind("close_meld_detail", [this] { close_meld_detail(); });
}

void MeldDetail::show_meld_detail(const CardListHolder& meld) {
    const auto melds = MeldTallyClass::Meld_Breakdown(meld.Cards, meld.trump, state_.rules.double_deck);
    size_for(melds.size());
    // The rows below are appended, so without this they would follow those of the meld shown
    // before.
    MeldScrollView.set_rows({});
    // Summed from the listed rows, so the total always matches what stands above it.
    int total = 0;
    for (const MeldBreakdownClass& row : melds) {
        add_meld_row(row.meld_type_display, row.meldcards, row.points);
        total += row.points;
    }
    add_meld_line();
    MeldScrollView.append({{u"kind"_s, u"total"_s},
                           {u"text"_s, u"Total: %1 meld points"_s.arg(total)},
                           {u"height"_s, total_height}});
    MeldDetailPanel.show();
    // The list may still be scrolled down from an earlier meld.
    MeldScrollView.scroll_to_top();
}

void MeldDetail::size_for(std::size_t melds) {
    // The index is the number of melds: two give a height of 500, while none, or four and more,
    // fall back to the first entry, 625.
    const PanelSize size = panel_sizes[melds < panel_sizes.size() ? melds : 0];
    Panel.set_size({panel_width, size.height});
    MeldScrollView.set_anchored_position({0, size.list_y});
}

void MeldDetail::add_meld_row(const QString& meld_text, const Cards& meldcards, int points) {
    // Both values go into one arg call, so a percent sign in the meld's name cannot be taken for a
    // placeholder. That form takes strings, hence QString::number.
    MeldScrollView.append({{u"kind"_s, u"meld"_s},
                           {u"text"_s, u"%1 (+%2):"_s.arg(meld_text, QString::number(points))},
                           {u"cards"_s, log_card_spread(meldcards, looks_)},
                           {u"height"_s, height_of_row_with(meldcards)}});
}

void MeldDetail::add_meld_line() {
    MeldScrollView.append({{u"kind"_s, u"line"_s}, {u"height"_s, divider_height}});
}

} // namespace meldhaven
