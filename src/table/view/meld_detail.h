// The panel that breaks a seat's meld down into its named melds.
#pragma once

#include "platform/scene/controller.h"
#include "platform/scene/row_list.h"
#include "table/table_state.h"
#include "ui/holders.h"
#include "ui/looks.h"

namespace meldhaven {

// Keeps no meld of its own: the caller hands one over each time, so the log and the meld widget
// can share this panel.
class MeldDetail : public Component {
public:
    MeldDetail(Scene& scene, const TableState& state);

    void show_meld_detail(const CardListHolder& meld);
    // The rows stay in the list until the next show replaces them.
    void close_meld_detail() { MeldDetailPanel.hide(); }
    bool shown() const { return MeldDetailPanel.shown(); }

private:
    void size_for(std::size_t melds);
    void add_meld_row(const QString& meld_text, const Cards& meldcards, int points);
    void add_meld_line();

    // Held by reference, so the state must outlive the panel; the deck rule is read at each show.
    const TableState& state_;
    const Looks looks_{prefs()};
    SceneObject& MeldDetailPanel = find("MeldDetailPanel");
    // The inner part, which size_for resizes; showing and hiding act on the outer object.
    SceneObject& Panel = find("MeldDetailPanel/Panel");
    RowList& MeldScrollView = find<RowList>("MeldScrollView");
};

} // namespace meldhaven
