/*
 * Sets up the offline table and leads it from hand to hand. Loading either resumes the saved game
 * at its phase or deals a new one, and both ways end in one of the stages: auction, exchange or
 * tricks. The stages and this controller work on the same state_ and view_, and the keeper saves
 * at the phase changes from which resume_phase can carry on. end_hand closes the circle by ending
 * the game or dealing again.
 */
#include "offline/game/maingame.h"

#include "foundation/random.h"
#include "platform/device.h"
#include "table/steps/deal_steps.h"
#include "table/steps/exchange_steps.h"
#include "table/steps/result_steps.h"
#include "table/steps/trick_steps.h"
#include "ui/account.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int shuffle_passes = 2;
constexpr double deck_offset = 0.751;

} // namespace

maingame::maingame(Scene& scene) : Controller(scene) {
    set_sound_on(prefs().get_int("soundOn") != 0);
    bind("OnCardClick", [this](int id) { OnCardClick(view_.cards.value_of(id)); });
    bind("menu_click", [this] { MenuCanvas.set_shown(!MenuCanvas.shown()); });
    bind("unclick", [this] { MenuCanvas.hide(); });
}

void maingame::on_start() {
    platform().device.keep_awake(true);
    load_game();
}

// An open panel is closed first; with none open the key leaves the table, by way of the ad.
void maingame::on_back_key() {
    if (!view_.close_open_panel()) {
        game_end_.main_menu();
    }
}

void maingame::OnCardClick(CardValue card) {
    // While cards are being chosen for a pass, a click selects or deselects and never plays a
    // card.
    if (state_.canSelect) {
        selectDeselect(view_, card);
    } else if (is_playable(view_, card)) {
        start(tricks_.player_throw_trick(card));
    }
}

// The seats come first, since their names and traits are needed whether the game is resumed or
// new. Reset then gives a clean table for either case.
void maingame::load_game() {
    seat_players();
    Reset();
    if (std::optional<SavedGame> game = playable_saved_game()) {
        start(load_table(std::move(*game)));
    } else {
        state_.deal_turn = first_deal();
        start(deal_cards(state_.deal_turn));
    }
}

void maingame::seat_players() {
    // The names are read apart from the rest of the record, so a text that holds just a game start
    // can still seat its players.
    state_.names = read_characters(keeper_.text());
    for (const LocalSeat seat : all_seats) {
        if (const ComputerCharacter* character = find_character(state_.names[seat])) {
            view_.seats[seat].picture.show_picture(character_sprites()[character->picture]);
            state_.traits[seat] = character_traits(state_.names[seat], seat);
        }
    }
    // Comes after the read, so the user's current name replaces the one in the record.
    state_.names[LocalSeat::user] = fit_for_saving(stored_player_name(prefs()));
    view_.scoreboard.show_team_name();
}

std::optional<SavedGame> maingame::playable_saved_game() const {
    try {
        return read_saved_game(keeper_.text(), state_.rules.double_deck);
    } catch (const ParseError& fault) {
        log(u"The saved game cannot be played (%1); a new one starts."_s.arg(
            QString::fromUtf8(fault.what())));
        return std::nullopt;
    }
}

LocalSeat maingame::first_deal() const {
    // The right opponent never deals the first hand.
    return all_seats[platform().random.range(0, seat_count - 1)];
}

void maingame::Reset() {
    keeper_.forget_undo();
    view_.Reset();
    // Before the deal both piles hold the whole deck.
    state_.Deck = state_.cardsinplay = deck(state_.rules.double_deck);
    view_.cards.stack_deck(deck_offset, state_.rules.double_deck ? 0.05 : 0.1);
}

void maingame::Shuffle() {
    play(Sound::ShuffleSound);
    const int size = static_cast<int>(state_.Deck.size());
    for (int pass = 0; pass < shuffle_passes; ++pass) {
        for (CardValue& card : state_.Deck) {
            // A card may be swapped with any place, its own included. The swaps only move cards
            // about, so the deck keeps exactly the same cards.
            std::swap(card, state_.Deck[platform().random.range(0, size)]);
        }
    }
}

Routine maingame::deal_cards(LocalSeat dealer) {
    announce_deal(view_, dealer);
    Shuffle();
    co_await wait(0.45s);
    // Waits at most five times 0.1 s for the picture, so that the log row for the deal can show it
    // without holding the game up for long.
    co_await wait_for_avatar(0.1s, 5);
    log_deal(view_, dealer);
    co_await deal_packets(view_, dealer);

    // Saved once the hands are complete, so a resumed game starts at the bidding and needs no new
    // deal.
    keeper_.save_game(Phase::dealt);
    co_await wait(12 * state_.delay);
    view_.size_objects();
    co_await wait(24 * state_.delay);
    auction_.begin();
}

Routine maingame::end_hand() {
    score_and_announce_hand(view_);
    co_await pause_after_hand(view_);
    if (Game_Over(state_.scores, state_.placed_bid, state_.rules)) {
        game_end_.end_game();
    } else {
        // Saved before the next deal. If the game is closed while cards are being dealt, it
        // resumes with these scores and deals afresh.
        keeper_.save_game(Phase::scored);
        next_hand();
    }
}

void maingame::next_hand() {
    state_.state = Phase::dealing;
    Reset();
    clear_hand_points(view_);
    state_.deal_turn = next_deal(state_.deal_turn);
    start(deal_cards(state_.deal_turn));
}

Routine maingame::load_table(SavedGame game) {
    restore_numbers(game);
    // Trump is empty in a record saved before it was named, and then there is no icon to set.
    if (state_.trump) {
        view_.seats.set_trump_icon();
    }
    view_.cards.seat_hands();
    view_.cards.show_only_hands();
    view_.size_objects();
    view_.scoreboard.show_scores();

    // The log's rows take each seat's picture as it is when they are made.
    co_await wait_for_avatar(0.25s, 4);
    restore_log(game);
    resume_phase();
}

// Puts the saved values into the state without drawing anything; load_table updates the view
// afterwards.
void maingame::restore_numbers(const SavedGame& game) {
    state_.state = game.game_state;
    state_.high_bidder = game.high_bidder;
    state_.current_bid = game.current_bid;
    state_.placed_bid = game.placed_bids();
    state_.turn = game.turn;
    state_.trump = game.trump;
    state_.trick_starter = game.trick_starter;
    for (const LocalSeat seat : all_seats) {
        state_.melds[seat].points = game.meld_points[seat];
    }
    state_.team_trick_points = game.trick_points;
    state_.scores = game.scores;
    // Reset filled the deck, but the record's cards are already in the hands and in play, so it
    // must be emptied or they would exist twice.
    state_.Deck.clear();
    state_.hands = game.hands;
    state_.cardsinplay = game.cardsinplay;
}

void maingame::restore_log(const SavedGame& game) {
    for (const GameLogClass& entry : game.gamelog) {
        view_.game_log.log_info(*local_seat(entry.user_id), entry.log_text, entry.cards, entry.trump);
        // A line after each hand's result divides the hands in the log, as the rows are added
        // again one by one.
        if (is_hand_result(entry.log_text)) {
            view_.game_log.add_game_log_line();
        }
    }
}

void maingame::resume_phase() {
    // This phase and dealt return early, because the lines below them show the bidder and the bid
    // of a finished auction.
    if (state_.state == Phase::scored) {
        next_hand();
        return;
    }
    if (state_.state == Phase::dealt) {
        view_.set_user_directions(u"Resuming, previous turn..."_s);
        auction_.begin();
        return;
    }
    view_.seats.light_turn();
    view_.update_bid(state_.bidder(), state_.current_bid);
    // Trump and the passes are not yet settled at this point, so the exchange begins from its
    // first step.
    if (state_.state == Phase::auction_won) {
        view_.set_user_directions(u"Resuming, previous turn..."_s);
        exchange_.begin();
    } else if (state_.state == Phase::melds) {
        start(tricks_.tally_melds());
    } else {
        view_.set_user_directions(u"Resuming, last turn..."_s);
        // From here on tricks are being played, so the melds and the trick points so far are shown
        // before play goes on.
        view_.scoreboard.show_melds();
        view_.update_trick_points();
        tricks_.next_trick_turn();
    }
}

// The limit keeps a picture that does not load from stopping the game: a step of 0.25 s and 4
// waits give up after about one second.
Routine maingame::wait_for_avatar(Seconds step, int most_waits) const {
    return wait_while([this] { return !avatar_.avatar_loaded(); }, step, most_waits);
}

} // namespace meldhaven
