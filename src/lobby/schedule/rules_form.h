// The rules of a new scheduled game: a preset or custom ones, and their summary. Nothing is stored.
#pragma once

#include "ui/panels/rule_rows.h"

namespace meldhaven {

class RulesForm : public Component {
public:
    explicit RulesForm(Scene& scene);

    void default_single_deck_settings() { choose_preset(false); }
    void default_double_deck_settings() { choose_preset(true); }
    const GameRules& rules() const { return rows_.rules(); }

private:
    void choose_preset(bool double_deck);
    void table_select(int entry);
    void edit_table();
    void show_custom_table();
    void update_table_settings();
    void update_table_display();

    Widget& SelectTable = find<Widget>("SelectTable");
    Widget& TableSettingsDisplay = find<Widget>("TableSettingsDisplay");
    SceneObject& CustomTablePanel = find("CustomTablePanel");
    RuleRows rows_{scene(), [](const GameRules&, Rule) {}, scheduled_points_cycles};
};

} // namespace meldhaven
