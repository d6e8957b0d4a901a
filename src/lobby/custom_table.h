// Sets the rules of a private online game. They are the stored rules, so offline games use them too.
#pragma once

#include "ui/panels/rule_rows.h"

namespace meldhaven {

class CustomTable : public Controller {
public:
    explicit CustomTable(Scene& scene);

private:
    void on_start() override { load_settings(); }
    void size_objects() override;
    void on_back_key() override { Select_Table(); }

    void load_settings();
    void Continue_Click();
    void Select_Table();

    SceneObject& MainPanel = find("MainPanel");
    RuleRows rows_;
};

} // namespace meldhaven
