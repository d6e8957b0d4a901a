/*
 * Plays the user's seat at an online table through taps alone. Each step() works out from the
 * panels and flags what the table is asking, gives a new prompt a due time, and answers it once
 * when the clock gets there. The answers mostly follow the computer players' own choices, with a
 * random whim now and then. Scene objects found by name are kept as bare pointers, so a player
 * must not outlive the scene it started with.
 */
#include "soak/auto_player.h"

#include "online/online_game.h"
#include "platform/scene/stage.h"
#include "rules/computer_exchange.h"
#include "rules/computer_trump.h"
#include "soak/game_plan.h"
#include "support/screen_query.h"
#include "support/test_app.h"

namespace meldhaven {
namespace {

using online::Decision;
using online::OnlineGame;

constexpr int whim_percent = 15;
// answer() uses the suit's number as the index, so the order has to match that of Suit.
constexpr std::array suit_buttons{"Spades", "Hearts", "Diamonds", "Clubs"};

} // namespace

OnlineGame* table_of(const TestApp& app) {
    return dynamic_cast<OnlineGame*>(app.stage().controller());
}

void AutoPlayer::step() {
    OnlineGame* table = table_of(app_);
    if (!table || table->state.game_over) {
        return;
    }
    const Instant now = app_.stage().platform().clock.now();
    const Prompt prompt = current_prompt(*table);
    // The turn number tells apart two prompts of the same kind in a row: a card for turn 7 and
    // then one for turn 8. By the prompt alone, the second would never get a due time.
    if (prompt != prompt_ || table->state.turn_number != turn_number_) {
        // Stored before the due time is worked out, because time_to_answer reads prompt_.
        prompt_ = prompt;
        turn_number_ = table->state.turn_number;
        due_ = now + std::chrono::round<Instant>(time_to_answer(*table));
    }
    if (due_ && now >= *due_) {
        // Cleared before answering, so a prompt gets one attempt even if the tap finds nothing to
        // hit.
        due_.reset();
        answer(*table);
    }
}

// The order of the tests settles which prompt counts when several hold; a pause is reported only
// when nothing else is asked.
AutoPlayer::Prompt AutoPlayer::current_prompt(const OnlineGame& table) const {
    if (table.view.bid_panel.BidWidget.shown()) {
        return Prompt::bid;
    }
    if (table.view.TrumpWidget.shown()) {
        return Prompt::trump;
    }
    if (table.state.canSelect) {
        return Prompt::pass;
    }
    if (table.state.canDiscard) {
        return Prompt::card;
    }
    return table.state.waiting ? Prompt::pause : Prompt::none;
}

/// A dozing player wakes around the moment of the automatic move, before it or too late.
Seconds AutoPlayer::time_to_answer(const OnlineGame& table) {
    // Only the four prompts with a time limit can be dozed through.
    if (prompt_ == Prompt::none || prompt_ == Prompt::pause || !happens(random_, habits_.dozing_percent)) {
        return some_time(random_, habits_.longest_thought);
    }
    // Indexed from Prompt::bid on, so bid, trump, pass and card must stay neighbours in the enum,
    // in this order.
    constexpr KeyedArray<Decision, Prompt, Prompt::bid, 4> decisions{
        {Decision::bid, Decision::trump, Decision::pass, Decision::card}};
    // With a limit of 20 seconds, the tap falls due 20 to 22 seconds after step() noticed the
    // prompt.
    return Seconds(table.clock.time_limit(decisions[prompt_])) + some_time(random_, 2s);
}

void AutoPlayer::answer(OnlineGame& table) {
    switch (prompt_) {
    case Prompt::bid:
        return bid(table);
    case Prompt::trump:
        return tap(
            object(suit_buttons[static_cast<std::size_t>(choose_trump(table.state.hands[LocalSeat::user]))]));
    case Prompt::pass:
        return pass_cards(table);
    case Prompt::card:
        return play_card(table);
    case Prompt::pause:
        return end_pause(table);
    case Prompt::none:
        break;
    }
}

/// It never bids beyond the computer's ceiling: teams that keep failing would never finish a game.
void AutoPlayer::bid(const OnlineGame& table) {
    const online::OnlineState& state = table.state;
    // What is left between the bid on the panel and the ceiling. With a ceiling of 25 and 23 on
    // the panel, 2 remain: enough for one raise by 1 or 2, but not by 5. Below zero, the player
    // passes.
    const int room = state.bid_limits[LocalSeat::user].maxbid - table.view.bid_panel.bid();
    if (room < 0 || happens(random_, whim_percent)) {
        return tap(object("Player_Pass"));
    }
    if (room >= state.rules.bid_increment && happens(random_, whim_percent)) {
        tap(object("Plus_Button"));
    }
    tap(object("Bid_Button"));
}

void AutoPlayer::pass_cards(OnlineGame& table) {
    Cards cards = online::cards_to_pass(table.state, LocalSeat::user);
    random_.shuffle(cards);
    // After the shuffle the last card is a random one, so a dozing player taps the button with one
    // card too few.
    if (happens(random_, habits_.dozing_percent)) {
        cards.pop_back();
    }
    for (const CardValue card : cards) {
        tap(table.view.cards[card]);
    }
    tap(table.view.PassCardsButton);
}

void AutoPlayer::play_card(OnlineGame& table) {
    // Shuffled so that the front card, played on a whim, is any of the legal ones.
    Cards legal = table.state.legal_cards(LocalSeat::user);
    random_.shuffle(legal);
    tap(table.view
            .cards[happens(random_, whim_percent) ? legal.front()
                                                  : online::card_to_play(table.state, LocalSeat::user)]);
}

void AutoPlayer::end_pause(const OnlineGame& table) {
    // An open meld panel is dismissed first; chat and the directions get their turn only without
    // it.
    if (table.view.meld_panel.shown()) {
        tap(object("dismiss"));
    } else if (object("Chat_Button1").shown() && happens(random_, whim_percent)) {
        tap(object("Chat_Button1"));
    } else {
        app_.tap_at(rect_of(table.view.directions.userDirections).center());
    }
}

void AutoPlayer::leave() {
    app_.back();
    app_.tap("confirm_click");
}

SceneObject& AutoPlayer::object(const char* name) {
    // A new name starts out as null and is filled below. The key is the address of the text, not
    // its letters, so equal names at different addresses merely cost one more search.
    SceneObject*& found = objects_[name];
    if (!found) {
        found = &app_.stage().scene()->root->find(QString::fromUtf8(name));
    }
    return *found;
}

/// What is hidden or covered just now stays untapped, and the table's own clock takes over.
void AutoPlayer::tap(SceneObject& target) {
    if (const auto point = target.shown() ? uncovered_point(target) : std::nullopt) {
        app_.tap_at(*point);
    }
}

} // namespace meldhaven
