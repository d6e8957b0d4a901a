// The card objects of a table: where they lie, and how they fly from one place to another.
#pragma once

#include "platform/scene/controller.h"
#include "table/table_state.h"
#include "table/view/card_layout.h"
#include "ui/card_object.h"
#include "ui/looks.h"

namespace meldhaven {

class TableCards : public Component {
public:
    TableCards(Scene& scene, TableState& state);

    /// The object of a card of the deck in play. There are none before the first `stack_deck`.
    Card& operator[](CardValue card) const { return *objects_.at(card.id); }
    /// The card whose id a tap names.
    CardValue value_of(int id) const { return objects_.at(id)->value(); }
    const CardLayout& layout() const { return layout_; }

    /// Chooses the layout for the screen and the user's hand, and moves the card areas.
    void size_areas();
    /// Lays the four hands out. This sorts the user's hand, and online the others too.
    void sort_hands();

    /// Piles up `Deck` face down; each card lies `offset_step` further up and left than the one before.
    void stack_deck(double first_offset, double offset_step);
    void place_deck(LocalSeat dealer);
    void return_deck_area();
    /// Puts each hand's cards under its seat's area.
    void seat_hands();
    void hide(const Cards& cards);
    /// Shows the cards of the four hands and hides all others.
    void show_only_hands();

    void disable_illegal_cards();
    void reenable_cards();

    // Each of these starts one motion, which counts in `cards_moving` until it ends.
    /// From the deck to the place of the seat's next card.
    void deal_to(LocalSeat seat, CardValue card);
    /// To the end of another seat's face-down hand.
    void move_to_hand(LocalSeat seat, CardValue card);
    void move_to_pass_area(int seq, CardValue card);
    void move_to_trick(LocalSeat from, CardValue card);
    /// To the seat that takes it.
    void move_to_winner(LocalSeat seat, CardValue card);

    Routine wait_for_motions(Seconds step) const;

    SceneObject& get_Zone(LocalSeat seat) const { return *zones_[seat]; }

private:
    struct Flight {
        SceneObject* area;
        QPointF target;
        /// The scale at the target; none leaves it as it is.
        std::optional<double> scale;
        /// False keeps the scale until the card has arrived.
        bool scales_on_the_way = true;
        bool ends_face_up = false;
        /// A card passed to the user lands in this place (1 to 4) of the row on show, wherever a new layout
        /// on the way puts that; 0 keeps `target` and `scale`.
        int pass_seq = 0;
    };

    void make_card_objects();
    void sort_hand();
    void sort_fan(LocalSeat seat);
    void place_passed_cards();
    /// Aims a flight at the present layout.
    Flight aimed(Flight flight) const;
    void place_trick();
    QPointF get_player_deal_target(LocalSeat seat) const;
    QPointF get_player_sort_target(int index) const;
    double player_card_scale() const;
    int user_hand_size() const { return static_cast<int>(state_.hands[LocalSeat::user].size()); }
    /// The user's cards that lie in the hand: the partner's cards on show join it only when the show ends.
    int laid_out_hand_size() const {
        return user_hand_size() - static_cast<int>(PlayerPassArea.childItems().size());
    }

    Routine Deal_Card(CardValue card, Flight flight);
    Routine Move_Card(CardValue card, Flight flight);
    Routine fly(Card& card, Flight flight, int moves, Seconds move_time);

    TableState& state_;
    const Looks looks_{prefs()};
    SceneObject& CardsLayer = find("CardsLayer");
    SceneObject& DeckArea = find("DeckArea");
    SceneObject& TrickArea = find("TrickArea");
    SceneObject& PlayerPassArea = find("PlayerPassArea");
    const PerSeat<SceneObject*> zones_{{&find("PlayerHandArea"), &find("Opponent1CardsArea"),
                                        &find("PartnerCardsArea"), &find("Opponent2CardsArea")}};
    std::vector<Card*> objects_;
    CardLayout layout_;
    std::optional<LocalSeat> dealer_;
};

} // namespace meldhaven
