/*
 * Lets the host pick a usual rule set or adjust the rules in a panel, and sums them up in a line
 * of text. The rows hold the current values: presets write them, and both the summary and the
 * payload of the new game read them through rules(). A change of rules therefore goes to the rows
 * first and to the summary after.
 */
#include "lobby/schedule/rules_form.h"

#include "lobby/table_rules.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// Positions in the SelectTable choice, which table_select receives as its entry.
constexpr int single_deck_entry = 0;
constexpr int double_deck_entry = 1;
constexpr int custom_entry = 2;

QString summary_of(const GameRules& rules) {
    QString text = u"Min bid: %1. Points to win: %2. Bid increment: %3. Min tricks: %4. "_s.arg(rules.min_bid)
                       .arg(rules.points_to_win)
                       .arg(rules.bid_increment)
                       .arg(rules.min_trick_points);
    if (rules.bidtowinOn) {
        text += u"Must bid to win. "_s;
    }
    if (rules.trump_marriage) {
        text += u"Must have trump marraige. "_s;
    }
    // Two of the settings add a sentence; any other value adds none.
    if (rules.must_throw_higher == ThrowHigher::on) {
        text += u"Must throw higher. "_s;
    } else if (rules.must_throw_higher == ThrowHigher::when_trump_led) {
        text += u"Must throw higher trumps. "_s;
    }
    const bool bidder_wins = rules.which_winner == WhichWinner::bidding_team;
    return text + u"If multiple teams reach %1"_s.arg(rules.points_to_win) +
           (bidder_wins ? u" bidding team wins."_s : u" highest score wins."_s);
}

} // namespace

RulesForm::RulesForm(Scene& scene) : Component(scene) {
    bind("table_select", [this](int entry) { table_select(entry); });
    bind("default_single_deck_settings", [this] { default_single_deck_settings(); });
    bind("default_double_deck_settings", [this] { default_double_deck_settings(); });
    bind("edit_table", [this] { edit_table(); });
    bind("update_table_settings", [this] { update_table_settings(); });
}

void RulesForm::choose_preset(bool double_deck) {
    SelectTable.fill(double_deck ? double_deck_entry : single_deck_entry);
    // Must precede update_table_display, which reads the rows back through rules().
    rows_.set_rules(usual_rules(double_deck));
    update_table_display();
}

void RulesForm::table_select(int entry) {
    if (entry == custom_entry) {
        show_custom_table();
    } else {
        // Any entry other than custom or double deck falls back to the single deck.
        choose_preset(entry == double_deck_entry);
    }
}

// Keeps the current values as the starting point: after a double deck preset, the panel opens with
// that preset's rules, and only the choice changes to custom.
void RulesForm::edit_table() {
    SelectTable.fill(custom_entry);
    show_custom_table();
}

void RulesForm::show_custom_table() {
    CustomTablePanel.show();
    // Writes every text anew, since a step leaves its own wording behind.
    rows_.set_rules(rules());
}

// Steps made in the panel reach the summary here, when it is closed.
void RulesForm::update_table_settings() {
    CustomTablePanel.hide();
    update_table_display();
}

void RulesForm::update_table_display() {
    TableSettingsDisplay.set_text(summary_of(rules()));
}

} // namespace meldhaven
