/*
 * Lets the player edit a set of game rules through steppers and switches. The constructor ties
 * each handler to one rule; a tap clicks, changes rules_, refreshes what that change affects and
 * then calls changed_ with the full rules. Rules set from outside go through set_rules, which
 * redraws everything but never calls changed_.
 */
#include "ui/panels/rule_rows.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// By the value of ThrowHigher.
using ThrowHigherLabels = std::array<const char*, 3>;
// Each table is indexed by the number of the ThrowHigher value, so the order must stay in step
// with that enum. The wording shown after a step differs from the wording shown by a full redraw:
// value 2 reads TRUMP, Trump or TRUMPS.
constexpr ThrowHigherLabels labels_at_rest{"OFF", "ON", "TRUMPS"};
constexpr ThrowHigherLabels labels_stepping_forward{"Off", "On", "TRUMP"};
constexpr ThrowHigherLabels labels_stepping_back{"Off", "On", "Trump"};

QString label(ThrowHigher value, const ThrowHigherLabels& labels) {
    return QString::fromUtf8(labels[static_cast<std::size_t>(value)]);
}

} // namespace

RuleRows::RuleRows(Scene& scene, Changed changed, const DeckCycles& points)
    : Component(scene), changed_(std::move(changed)) {
    bind_number(u"Points_To_Win"_s, Rule::points_to_win, rules_.points_to_win, points);
    bind_number(u"Min_Bid"_s, Rule::min_bid, rules_.min_bid, min_bid_cycles);
    bind_number(u"Bid_Increment"_s, Rule::bid_increment, rules_.bid_increment, bid_increment_cycles);
    bind_number(u"Min_Trick"_s, Rule::min_trick_points, rules_.min_trick_points, min_trick_cycles);
    bind_steps(u"Throw_higher"_s, Rule::must_throw_higher, [this](Step step) { step_throw_higher(step); });
    bind_rule(u"Change_Deck"_s, Rule::deck, [this] { Change_Deck(); });
    bind_rule(u"Switch_Winner"_s, Rule::which_winner, [this] { Switch_Winner(); });
    // The switch holds its own state, so the rule is read from it rather than flipped, and needs
    // no redraw.
    bind_rule(u"SwitchTrumpMarraige"_s, Rule::trump_marriage,
              [this] { rules_.trump_marriage = MustTrumpMarraigeSwitch.value().toBool(); });
    bind_rule(u"SwitchMustBid"_s, Rule::must_bid,
              [this] { rules_.bidtowinOn = MustBidSwitch.value().toBool(); });
    toggle_settings();
}

void RuleRows::set_rules(const GameRules& rules) {
    // Assigns into the existing object, because the number handlers hold references to its fields.
    rules_ = rules;
    toggle_settings();
}

void RuleRows::toggle_settings() {
    DecksSelection.set_text(rules_.double_deck ? u"DOUBLE"_s : u"SINGLE"_s);
    ThrowHigherSelection.set_text(label(rules_.must_throw_higher, labels_at_rest));
    MustTrumpMarraigeSwitch.fill(rules_.trump_marriage);
    MustBidSwitch.fill(rules_.bidtowinOn);
    show_numbers();
    show_winner();
}

void RuleRows::show_numbers() {
    PointsSelection.set_number(rules_.points_to_win);
    // The label quotes the points to win, so it must be refreshed along with that number.
    WinnerMultipleLabel.set_text(u"Winner if both teams pass %1:"_s.arg(rules_.points_to_win));
    MinBidSelection.set_number(rules_.min_bid);
    BidIncrementSelection.set_number(rules_.bid_increment);
    MinTrickSelection.set_number(rules_.min_trick_points);
}

void RuleRows::show_winner() {
    const bool bidder_wins = rules_.which_winner == WhichWinner::bidding_team;
    WinnerMultipleSelection.set_text(bidder_wins ? u"BIDDER"_s : u"HIGH SCORE"_s);
}

void RuleRows::bind_rule(const QString& handler, Rule rule, std::function<void()> change) {
    // The change runs before the callback, so the screen receives the rules as they are after the
    // tap.
    bind(qUtf8Printable(handler), [this, rule, change = std::move(change)] {
        click();
        change();
        changed_(rules_, rule);
    });
}

void RuleRows::bind_steps(const QString& name, Rule rule, const std::function<void(Step)>& change) {
    // Both handlers copy the change, since they outlive this call and its reference parameter.
    bind_rule(u"PREV_"_s + name, rule, [change] { change(Step::back); });
    bind_rule(u"FWD_"_s + name, rule, [change] { change(Step::forward); });
}

void RuleRows::bind_number(const QString& name, Rule rule, int& value, const DeckCycles& cycles) {
    // The value is a field of rules_ and is captured by reference, while the cycles are copied to
    // outlive the argument. The deck is looked up at each tap, so the same stepper follows a deck
    // change: with the usual points, a step forward from 250 gives 500 in a double deck, but 100
    // in a single deck, where 250 is outside the cycle.
    bind_steps(name, rule, [this, &value, cycles](Step step) {
        value = cycles.step(value, step, rules_.double_deck);
        show_numbers();
    });
}

void RuleRows::Change_Deck() {
    // Goes through set_rules because the deck resets other rules too, so all rows need redrawing.
    set_rules(with_deck(rules_, !rules_.double_deck));
}

void RuleRows::Switch_Winner() {
    const bool bidder_won = rules_.which_winner == WhichWinner::bidding_team;
    rules_.which_winner = bidder_won ? WhichWinner::higher_score : WhichWinner::bidding_team;
    show_winner();
}

void RuleRows::step_throw_higher(Step step) {
    ThrowHigher& value = rules_.must_throw_higher;
    // The cycle works on plain numbers, hence the conversions both ways. A step forward from 2
    // wraps to 0 and shows Off.
    value = throw_higher_from_number(throw_higher_cycle.step(static_cast<int>(value), step));
    ThrowHigherSelection.set_text(
        label(value, step == Step::forward ? labels_stepping_forward : labels_stepping_back));
}

} // namespace meldhaven
