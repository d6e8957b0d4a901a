// Works the steppers and toggles of RuleRows.qml. It stores nothing: the screen hears of each change.
#pragma once

#include "platform/scene/controller.h"
#include "ui/rule_settings.h"

namespace meldhaven {

class RuleRows : public Component {
public:
    /// Runs after the player has changed a rule, with all the rules as they then are.
    using Changed = std::function<void(const GameRules& rules, Rule rule)>;

    RuleRows(Scene& scene, Changed changed, const DeckCycles& points = points_cycles);

    const GameRules& rules() const { return rules_; }
    /// Shows the rules, without a sound and without telling the screen.
    void set_rules(const GameRules& rules);

private:
    void toggle_settings();
    void show_numbers();
    void show_winner();

    /// Binds a handler that clicks, makes its change and tells the screen.
    void bind_rule(const QString& handler, Rule rule, std::function<void()> change);
    void bind_steps(const QString& name, Rule rule, const std::function<void(Step)>& change);
    void bind_number(const QString& name, Rule rule, int& value, const DeckCycles& cycles);

    void Change_Deck();
    void Switch_Winner();
    void step_throw_higher(Step step);

    Widget& DecksSelection = find<Widget>("DecksSelection");
    Widget& PointsSelection = find<Widget>("PointsSelection");
    Widget& MinBidSelection = find<Widget>("MinBidSelection");
    Widget& BidIncrementSelection = find<Widget>("BidIncrementSelection");
    Widget& MinTrickSelection = find<Widget>("MinTrickSelection");
    Widget& ThrowHigherSelection = find<Widget>("ThrowHigherSelection");
    Widget& WinnerMultipleSelection = find<Widget>("WinnerMultipleSelection");
    Widget& WinnerMultipleLabel = find<Widget>("WinnerMultipleLabel");
    Widget& MustTrumpMarraigeSwitch = find<Widget>("MustTrumpMarraigeSwitch");
    Widget& MustBidSwitch = find<Widget>("MustBidSwitch");

    GameRules rules_;
    const Changed changed_;
};

} // namespace meldhaven
