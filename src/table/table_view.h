// Everything that both tables show (TableScene.qml), drawn from their state. It takes no decision.
//
// The table that owns it binds OnCardClick (given the card's id), Bid_Button, Player_Pass, Set_Trump (given
// the suit's name), pass_cards_click and menu_click, and passes on its layout, touches and back key.
#pragma once

#include "table/view/bid_panel.h"
#include "table/view/directions.h"
#include "table/view/game_log.h"
#include "table/view/meld_panel.h"
#include "table/view/score_table.h"
#include "table/view/seat_panels.h"
#include "table/view/table_cards.h"

namespace meldhaven {

class TableView : public Component {
public:
    TableView(Scene& scene, TableState& table_state);

    using Component::click;
    using Component::play;
    using Component::start;

    void size_objects();
    /// Clears the last hand from the screen, and forgets its trump and its bidders.
    void Reset();

    /// Ends a tap-to-continue pause, unless the meld widget is shown: that has a button for it.
    void touched();
    /// The back key's first job. False when neither the log nor the meld detail was open.
    bool close_open_panel();
    /// Pauses until a tap, for at most this many quarters of a second.
    Routine wait_for_tap(int quarters);

    void set_user_directions(const QString& text) { directions.set_user_directions(text); }
    void highlight_player_turn();
    void update_bid(LocalSeat seat, int bid_amount);
    void update_passed(LocalSeat seat);
    /// Shows both teams' trick points and the bidders' progress.
    void update_trick_points();

    void show_bid_widget() { bid_panel.show(seats); }
    /// Empties the directions too.
    void hide_bid_widget();
    void show_trump_widget();
    void hide_trump_widget() { TrumpWidget.hide(); }

    TableState& state;
    TableCards cards{scene(), state};
    SeatPanels seats{scene(), state};
    ScoreTable scoreboard{scene(), state};
    Directions directions{scene(), state};
    BidPanel bid_panel{scene(), state};
    MeldDetail meld_detail{scene(), state};
    MeldPanel meld_panel{scene(), state, meld_detail};
    GameLog game_log{scene(), state, seats, meld_detail};
    SceneObject& TrumpWidget = find("TrumpWidget");
    SceneObject& PassCardsButton = find("PassCardsButton");

private:
    void size_menu_button();
    /// Its usual place, unless the widget would hide another seat's name or the directions there.
    void fit_trump_widget();

    SceneObject& MenuButton = find("MenuButton");
};

} // namespace meldhaven
