/*
 * Deals the deck in sixteen packets, round the table from the seat after the dealer. The final
 * hands are worked out from the whole deck before a card moves. The packets then play the deal on
 * screen, each as a routine of its own that takes cards off the back of Deck while the main loop
 * paces them. At the end the hands worked out beforehand replace those built up card by card.
 */
#include "table/steps/deal_steps.h"

#include "rules/deal.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr int packets_in_deal = 16;
constexpr Seconds packet_check_step = 0.05s;
constexpr std::array deal_sounds{Sound::Deal1Sound, Sound::Deal2Sound, Sound::Deal3Sound, Sound::Deal4Sound};

/// Clips by their numbers; 0 is silence.
struct DealSounds {
    std::array<int, packets_in_deal> with_packet;
    int after_round;
};

constexpr DealSounds offline_sounds{{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}, 0};
constexpr DealSounds online_single_sounds{{1, 2, 3, 4, 1, 2, 3, 4, 1, 3, 2, 4, 1, 2, 1, 4}, 0};
// Some packets are silent here, and clip 4 sounds through after_round instead: before packets 5, 9
// and 13, and once more after the last.
constexpr DealSounds online_double_sounds{{1, 0, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 1}, 4};

const DealSounds& sounds_of(const TableState& state) {
    if (!state.online()) {
        return offline_sounds;
    }
    return state.rules.double_deck ? online_double_sounds : online_single_sounds;
}

void play_deal_sound(TableView& view, int number) {
    if (number > 0) {
        // Clip numbers start at 1 and the array at 0, so clip 1 is Deal1Sound.
        view.play(deal_sounds[number - 1]);
    }
}

Routine deal_packet(TableView& view, LocalSeat seat, int cards) {
    TableState& state = view.state;
    for (int dealt = 0; dealt < cards && !state.Deck.empty(); ++dealt) {
        // No wait may come between these three lines: whenever the routine is suspended, the card
        // is either in the deck or in the hand, not in both.
        view.cards.deal_to(seat, state.Deck.back());
        state.hands[seat].push_back(state.Deck.back());
        state.Deck.pop_back();
        co_await wait(state.delay);
    }
}

Routine Deal3(TableView& view, LocalSeat to_player) {
    return deal_packet(view, to_player, packet_size(false));
}

Routine Deal5(TableView& view, LocalSeat to_player) {
    return deal_packet(view, to_player, packet_size(true));
}

} // namespace

void announce_deal(TableView& view, LocalSeat dealer) {
    TableState& state = view.state;
    state.dealing = true;
    state.canSelect = false;
    view.set_user_directions(state.get_turn_name(dealer) + u" Deal"_s);
    view.cards.place_deck(dealer);
    state.turn = dealer;
    view.highlight_player_turn();
}

void log_deal(TableView& view, LocalSeat dealer) {
    view.game_log.log_info(dealer, view.state.get_log_name(dealer) + deal_log_suffix.toString());
}

Routine deal_packets(TableView& view, LocalSeat dealer) {
    TableState& state = view.state;
    const bool double_deck = state.rules.double_deck;
    const DealSounds& sounds = sounds_of(state);
    // Has to be taken while Deck is whole, because the packets empty it.
    const Hands expected = deal_hands(state.Deck, dealer, double_deck);
    state.hands.fill({});

    for (int packet = 1; packet <= packets_in_deal; ++packet) {
        if (packet > 1) {
            // On a slow frame the last packet may still be taking its cards.
            co_await wait_while([&] { return std::ssize(state.Deck) % packet_size(double_deck) != 0; },
                                packet_check_step);
            if (packet % seat_count == 1) {
                play_deal_sound(view, sounds.after_round);
                co_await wait(state.delay);
            }
        }
        state.turn = seat_after(dealer, packet);
        play_deal_sound(view, sounds.with_packet[packet - 1]);
        view.start(double_deck ? Deal5(view, state.turn) : Deal3(view, state.turn));
        co_await wait((packet == packets_in_deal ? 12 : 13) * state.delay);
    }
    play_deal_sound(view, sounds.after_round);
    co_await view.cards.wait_for_motions(0.2s);

    // Both the flag and the phase must change before size_objects will sort the hands again.
    state.dealing = false;
    state.state = Phase::dealt;
    state.hands = expected;
    view.cards.seat_hands();
    Q_ASSERT(state.every_card_in_one_place());
}

} // namespace meldhaven
