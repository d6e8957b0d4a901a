// The widget in which the user sets a bid. It works its own plus and minus buttons; the table binds
// Bid_Button and Player_Pass.
#pragma once

#include "platform/scene/controller.h"
#include "table/table_state.h"

namespace meldhaven {

class SeatPanels;

class BidPanel : public Component {
public:
    BidPanel(Scene& scene, const TableState& state);

    /// Offers the lowest bid that the user can make.
    void show(const SeatPanels& seats);
    int bid() const { return bid_; }
    /// Shows another seat's last word, such as "(25)", under its picture.
    void mark(LocalSeat seat, const QString& mark);
    void clear_marks();

    SceneObject& BidWidget = find("BidWidget");

private:
    struct Bidder {
        SceneObject* avatar = nullptr;
        Widget* text = nullptr;
    };

    void Plus_Button();
    void Minus_Button();
    void offer(int bid);
    int lowest_bid() const { return state_.current_bid + state_.rules.bid_increment; }

    const TableState& state_;
    Widget& Bid_Text = find<Widget>("Bid_Text");
    /// The user has no entry.
    const PerSeat<Bidder> bidders_{{{{},
                                     {&find("BidOpponent1Avatar"), &find<Widget>("BidOpponent1Text")},
                                     {&find("BidPartnerAvatar"), &find<Widget>("BidPartnerText")},
                                     {&find("BidOpponent2Avatar"), &find<Widget>("BidOpponent2Text")}}}};
    int bid_ = 0;
};

} // namespace meldhaven
