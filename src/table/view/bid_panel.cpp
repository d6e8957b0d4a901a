/*
 * Holds the amount that the user is about to bid and moves it in steps of the rules' increment.
 * Each change goes through offer, which keeps the stored number and the shown text equal. show
 * must run before bid is read for a new round, because it resets the offer.
 */
#include "table/view/bid_panel.h"

#include "table/view/seat_panels.h"

namespace meldhaven {
namespace {

constexpr int highest_bid(bool double_deck) {
    return double_deck ? 300 : 150;
}

} // namespace

BidPanel::BidPanel(Scene& scene, const TableState& state) : Component(scene), state_(state) {
    bind("Plus_Button", [this] { Plus_Button(); });
    bind("Minus_Button", [this] { Minus_Button(); });
}

void BidPanel::show(const SeatPanels& seats) {
    offer(lowest_bid());
    for (const LocalSeat seat : all_seats) {
        // The user's entry has null pointers, so the user is skipped here and in mark.
        if (const SceneObject* avatar = bidders_[seat].avatar) {
            picture_of(*avatar).show_picture(seats.picture(seat));
        }
    }
    BidWidget.show();
}

void BidPanel::mark(LocalSeat seat, const QString& mark) {
    if (Widget* text = bidders_[seat].text) {
        text->set_text(mark);
    }
}

void BidPanel::clear_marks() {
    for (const LocalSeat seat : all_seats) {
        mark(seat, {});
    }
}

void BidPanel::Plus_Button() {
    click();
    if (bid_ < highest_bid(state_.rules.double_deck)) {
        offer(bid_ + state_.rules.bid_increment);
    }
}

void BidPanel::Minus_Button() {
    click();
    // The floor is worked out from the current bid at each press. At the floor the button still
    // clicks but changes nothing.
    if (bid_ > lowest_bid()) {
        offer(bid_ - state_.rules.bid_increment);
    }
}

void BidPanel::offer(int bid) {
    bid_ = bid;
    Bid_Text.set_number(bid);
}

} // namespace meldhaven
