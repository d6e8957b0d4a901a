// The offline table. It seats the players, deals or resumes, and leads from one stage of a hand to the next.
#pragma once

#include "offline/game/auction.h"
#include "offline/game/exchange.h"
#include "offline/game/game_end.h"
#include "offline/game/trick_play.h"
#include "ui/avatar_holder.h"

namespace meldhaven {

// Runs the offline table as a chain of stages that share one state, view and keeper through
// `table_`. Each stage gets a callback for what follows it: the auction begins the exchange, the
// exchange starts the meld tally, and the tricks end in `end_hand`. Scene events come in through
// the overrides.
class maingame : public Controller {
public:
    explicit maingame(Scene& scene);

    const OfflineState& state() const { return state_; }

private:
    void on_start() override;
    void size_objects() override { view_.size_objects(); }
    void on_touch() override { view_.touched(); }
    void on_back_key() override;
    void OnCardClick(CardValue card);

    void load_game();
    void seat_players();
    std::optional<SavedGame> playable_saved_game() const;
    LocalSeat first_deal() const;

    void Reset();
    void Shuffle();
    Routine deal_cards(LocalSeat dealer);
    Routine end_hand();
    void next_hand();

    Routine load_table(SavedGame game);
    void restore_numbers(const SavedGame& game);
    void restore_log(const SavedGame& game);
    void resume_phase();
    Routine wait_for_avatar(Seconds step, int most_waits) const;

    // The view, the avatar, the keeper and `table_` are built from members declared above them, so
    // this order has to stay.
    OfflineState state_{prefs()};
    TableView view_{scene(), state_};
    AvatarHolder avatar_{view_.seats[LocalSeat::user].picture, prefs()};
    GameKeeper keeper_{scene(), state_, view_.game_log};
    const OfflineTable table_{state_, view_, keeper_};
    // The callback names a member declared further down, so it must not run before construction is
    // over.
    Auction auction_{scene(), table_, [this] { exchange_.begin(); }};
    Exchange exchange_{scene(), table_, [this] { start(tricks_.tally_melds()); }};
    TrickPlay tricks_{scene(), table_, [this] { start(end_hand()); }};
    GameEnd game_end_{scene(), table_};
    SceneObject& MenuCanvas = find("MenuCanvas");
};

} // namespace meldhaven
