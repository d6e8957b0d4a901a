// The moves of a table. A repeat gets the answer of the first and makes no second event.
#include "service/table/table.h"

#include "foundation/card_list.h"
#include "service/wire/records.h"
#include "service/wire/refusal.h"

namespace meldhaven::service {
namespace {

using namespace Qt::StringLiterals;

/// Far beyond any game, so that chat cannot fill the memory.
constexpr int max_events_for_chat = 50'000;

// Turns a missing stored answer into a refusal, so a move that is neither allowed now nor on
// record from the last hand throws Code::failed.
QString repeated(const std::optional<QString>& answer) {
    require(answer.has_value());
    return *answer;
}

} // namespace

QString Table::bid(LocalSeat seat, int amount, int sequence, Time now) {
    const QString move = u"bid %1"_s.arg(amount);
    // The lookup comes before the legality check. The first delivery has already moved the auction
    // on, so a resend tested against it could be refused instead of answered.
    if (const auto answer = answers_[seat].numbered(sequence, move))
        return *answer;
    require(hand_.may_bid(seat, amount));

    hand_.bid(amount);
    QString answer = next_turn_tag();
    answers_[seat].keep_numbered(sequence, move, answer);
    announce(seat, "bid", Payload().add("pos", seat_number(seat)).add("amount", amount).text() + answer, now);
    return answer;
}

QString Table::pass(LocalSeat seat, int sequence, Time now) {
    const QString move = u"pass"_s;
    if (const auto answer = answers_[seat].numbered(sequence, move))
        return *answer;
    require(hand_.may_pass(seat));

    hand_.pass();
    const AuctionState& auction = hand_.auction();
    // Both values are read after the pass: with two flags now set in `auction.passed`, the reply
    // carries passed as 2.
    QString answer = next_turn_tag() + Payload()
                                           .add("passed", std::ranges::count(auction.passed, true))
                                           .add("cb", auction.current_bid)
                                           .text();
    answers_[seat].keep_numbered(sequence, move, answer);
    announce(seat, "pass", Payload().add("pos", seat_number(seat)).text() + answer, now);
    return answer;
}

QString Table::name_trump(LocalSeat seat, Suit suit, Time now) {
    const QString move = u"trump "_s + suit_name(suit);
    if (const auto answer = answers_[seat].this_hand(move))
        return *answer;
    // Without a sequence number, a repeat is known by its text alone. A seat that may name trump
    // now is making a new move, even if it named the same suit last hand; only otherwise is the
    // last hand's answer looked up.
    if (!hand_.may_name_trump(seat))
        return repeated(answers_[seat].last_hand(move));

    hand_.name_trump(suit);
    QString answer = next_turn_tag();
    answers_[seat].keep(move, answer);
    announce(seat, "trump", answer + Payload().add("suit", suit_name(suit)).text(), now);
    return answer;
}

QString Table::give(LocalSeat seat, const Cards& cards, Time now) {
    const QString card_list = Common::Card_List_CSV(cards);
    const QString move = u"give "_s + card_list;
    if (const auto answer = answers_[seat].this_hand(move))
        return *answer;
    if (!hand_.may_give(seat, cards))
        return repeated(answers_[seat].last_hand(move));

    hand_.give(cards);
    barriers_.forget_parities();
    QString answer = next_turn_tag();
    answers_[seat].keep(move, answer);
    Payload event;
    event.add("cards", card_list).add("from", seat_number(seat)).add("to", seat_number(partner_of(seat)));
    // `has_melded` is read after the cards have changed hands, so last_pass is true from the gift
    // that completes the melding. That same gift then has the melds recorded.
    announce(seat, "pass_cards", answer + event.add("last_pass", hand_.has_melded()).text(), now);
    if (hand_.has_melded())
        record_melds(now);
    return answer;
}

QString Table::play(LocalSeat seat, CardValue card, Time now) {
    const QString move = u"card %1"_s.arg(card.id);
    if (const auto answer = answers_[seat].this_hand(move))
        return *answer;
    // A card that may be meant for this hand must not pass for a repeat from the last: it would be lost.
    if (!hand_.has_melded() || !contains(hand_.cards(seat), card))
        return repeated(answers_[seat].last_hand(move));
    // A card still in the hand is never treated as a repeat, so playing it out of turn is refused
    // here.
    require(awaits_move() && hand_.may_play(seat, card));

    hand_.play(card);
    // The phase is read after the card is played, so the card that ends the tricks also clears the
    // parities.
    if (hand_.phase() != Phase::trick)
        barriers_.forget_parities();
    // Makes `robot_turn` hold back the next robot until the bot master has had time to show a
    // card.
    card_since_replacement_ = true;
    // The empty answer is kept too, so that a repeat finds a record and is not refused.
    answers_[seat].keep(move, {});
    announce(seat, "trick", Payload().add("card", card.id).add("turn", seat_number(seat)).text(), now);
    return {};
}

void Table::chat(LocalSeat seat, const QString& text, Time now) {
    // The limit counts events of every kind, but only chat is refused at 50,000; moves still go
    // through.
    require(events_.size() < max_events_for_chat);
    announce(seat, "chat", Payload().add("pos", seat_number(seat)).add("text", text).text(), now);
}

/// A robot's seat has no client of its own, so its moves reach everybody, the bot master included.
void Table::announce(LocalSeat mover, const char* tag, const QString& content, Time now) {
    events_.tell_others(mover, section(tag, content), now);
    settle(now);
}

// Reads the turn from the hand as it stands, so a move must be applied before this is called.
QString Table::next_turn_tag() const {
    return Payload().add("next_turn", seat_number(hand_.turn().seat)).text();
}

} // namespace meldhaven::service
