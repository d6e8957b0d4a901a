/*
 * Writes an offline game as tagged text and reads it back, checking it on the way. Writer and
 * reader share the tag tables, so both sides agree on the names. Reading first looks at the phase,
 * which decides which other values have to be present, then fills a `SavedGame` and finally checks
 * the hands as a whole; a value that fails a check throws `ParseError`. The characters' names can
 * also be written and read alone, and who has already bid is worked out from the log.
 */
#include "offline/game/saved_game.h"

#include "foundation/card_list.h"
#include "foundation/common.h"
#include "foundation/points.h"
#include "rules/characters.h"
#include "table/steps/deal_steps.h"

#include <QRegularExpression>

#include <ranges>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The tag words are the saved format itself, so a changed word no longer finds its value in games
// that are already stored. `name` is null for the user, and the loops over names skip such a seat.
struct SeatTags {
    LocalSeat seat;
    const char* name;
    const char* meld_points;
    const char* hand;
};

// In the order of the lines.
constexpr std::array<SeatTags, seat_count> seat_tags{{
    {LocalSeat::user, nullptr, "playermeldpoints", "playerhand"},
    {LocalSeat::partner, "partner", "partnermeldpoints", "partnerhand"},
    {LocalSeat::opponent1, "opponent1", "computer1meldpoints", "opponent1hand"},
    {LocalSeat::opponent2, "opponent2", "computer2meldpoints", "opponent2hand"},
}};
constexpr PerTeam<const char*> trick_point_tags{{"playertrickpoints", "opponenttrickpoints"}};
constexpr PerTeam<const char*> score_tags{{"playerscore", "opponentscore"}};

// These two stand for an empty bidder and an empty trick starter in the text. `read_seat` takes
// either number as unset, whichever tag it reads.
constexpr int no_bidder = -1;
constexpr int no_starter = 0;

QString tagged(const char* tag, const QString& value) {
    // Both values go into one `arg` call, so a "%1" or "%2" inside the value is left as it is. Two
    // chained calls would replace it.
    return u"<%1>%2</%1>"_s.arg(QLatin1String(tag), value);
}

QString line(const char* tag, const QString& value) {
    return tagged(tag, value) + u'\n';
}

QString line(const char* tag, int value) {
    return line(tag, QString::number(value));
}

// Entries are joined with '|' and then stored inside the `gamelog` tag. A log text that held '|'
// or tag characters would break the entry apart when it is read.
QString write_log(const std::vector<GameLogClass>& log) {
    QStringList entries;
    for (const GameLogClass& entry : log) {
        entries.append(tagged("pos", QString::number(entry.user_id)) + tagged("log_text", entry.log_text) +
                       line("cards", Common::Card_List_CSV(entry.cards)) +
                       tagged("log_trump", suit_name(entry.trump)));
    }
    return entries.join(u'|');
}

void require(bool holds, const char* otherwise) {
    if (!holds) {
        throw ParseError(otherwise);
    }
}

// An unset number gives an empty result only when the seat is not needed. Any other number that is
// no seat throws in both cases, so a caller that passes true may dereference the result.
std::optional<LocalSeat> read_seat(QStringView text, const char* tag, bool needed) {
    const int number = Common::get_xml_int(text, tag);
    const bool unset = number == no_bidder || number == no_starter;
    require(local_seat(number) || (unset && !needed), "a seat is out of range");
    return local_seat(number);
}

// An empty name means that no trump is set, which is accepted only while it is not needed. A name
// that is not empty has to be a known suit in every phase.
Trump read_trump(QStringView text, const char* tag, bool needed) {
    const QString name = Common::get_xml_data(text, tag);
    require(suit_from_name(name) || (name.isEmpty() && !needed), "a suit is unknown");
    return suit_from_name(name);
}

Cards read_cards(QStringView text, const char* tag, bool double_deck) {
    return Common::Card_List_From_CSV(Common::get_xml_data(text, tag), deck(double_deck));
}

std::vector<GameLogClass> read_log(const QString& text, bool double_deck) {
    std::vector<GameLogClass> log;
    // Skipping empty parts lets an empty log give an empty list instead of one entry without a
    // seat.
    for (const QStringView entry : QStringView(text).split(u'|', Qt::SkipEmptyParts)) {
        // The seat is required here because `placed_bids` later dereferences the seat made from
        // this number without a check.
        log.push_back({.user_id = seat_number(*read_seat(entry, "pos", true)),
                       .log_text = fit_for_saving(Common::get_xml_data(entry, "log_text")),
                       .cards = read_cards(entry, "cards", double_deck),
                       .trump = read_trump(entry, "log_trump", false)});
    }
    return log;
}

// All four hands must have the same size, and the phase sets that size: none once scored, at least
// one card during the tricks, otherwise a full hand. Equal sizes can be asked for during the
// tricks because `TrickPlay` saves between tricks, not in the middle of one.
void check_hands(const SavedGame& game, bool double_deck) {
    const auto held = std::ssize(game.hands[LocalSeat::user]);
    const bool fits_phase = game.game_state == Phase::scored   ? held == 0
                            : game.game_state == Phase::tricks ? held > 0
                                                               : held == hand_size(double_deck);
    const auto as_many = [&](const Cards& hand) { return std::ssize(hand) == held; };
    require(fits_phase && std::ranges::all_of(game.hands, as_many), "the hands do not fit the phase");

    // A scratch table, filled with nothing but the hands, lends its own check for duplicates.
    TableState table;
    table.hands = game.hands;
    require(table.every_card_in_one_place(), "a card is held twice");
}

} // namespace

PerSeat<bool> SavedGame::placed_bids() const {
    static const QRegularExpression bid_line(uR"( bid -?\d+\.$)"_s);
    PerSeat<bool> placed;
    // The log is read from its end back to the latest deal entry, so bids from earlier hands do
    // not count. An entry ending in " bid 25." marks its seat; without a deal entry the whole log
    // is searched.
    for (const GameLogClass& entry : gamelog | std::views::reverse) {
        if (entry.log_text.endsWith(deal_log_suffix)) {
            break;
        }
        // A pass ends in the receiver's name, which the user is free to make look like a bid.
        if (entry.log_text.contains(bid_line) && !entry.log_text.contains(u" passed cards to ")) {
            placed[*local_seat(entry.user_id)] = true;
        }
    }
    return placed;
}

QString write_saved_game(const SavedGame& game) {
    QString text = line("game_state", static_cast<int>(game.game_state)) + write_game_start(game.names);
    text += line("high_bidder", game.high_bidder ? seat_number(*game.high_bidder) : no_bidder);
    text += line("current_bid", game.current_bid);
    text += line("turn", seat_number(game.turn));
    text += line("trump", suit_name(game.trump));
    text += line("trick_starter", game.trick_starter ? seat_number(*game.trick_starter) : no_starter);
    for (const SeatTags& tags : seat_tags) {
        text += line(tags.meld_points, game.meld_points[tags.seat]);
    }
    for (const Team team : all_teams) {
        text += line(trick_point_tags[team], game.trick_points[team]);
    }
    for (const Team team : all_teams) {
        text += line(score_tags[team], game.scores[team]);
    }
    for (const SeatTags& tags : seat_tags) {
        text += line(tags.hand, Common::Card_List_CSV(game.hands[tags.seat]));
    }
    return text + line("cardsinplay", Common::Card_List_CSV(game.cardsinplay)) +
           line("gamelog", write_log(game.gamelog));
}

std::optional<SavedGame> read_saved_game(const QString& text, bool double_deck) {
    const int phase_number = Common::get_xml_int(text, "game_state");
    if (phase_number <= 0) {
        return std::nullopt;
    }
    // The range is checked before the cast, so that `phase` holds a known stage in all that
    // follows.
    require(phase_number <= static_cast<int>(Phase::scored), "the phase is unknown");
    const auto phase = static_cast<Phase>(phase_number);
    // This relies on `Phase` being numbered in the order of play. A game saved during the melds
    // needs a high bidder and a trump but no trick starter yet, one saved during the tricks needs
    // all three, and a scored hand needs none of them.
    const auto needed_from = [&](Phase first) { return phase >= first && phase != Phase::scored; };

    SavedGame game{.game_state = phase, .names = read_characters(text)};
    game.high_bidder = read_seat(text, "high_bidder", needed_from(Phase::auction_won));
    game.current_bid = read_points(text, "current_bid");
    game.turn = *read_seat(text, "turn", true);
    game.trump = read_trump(text, "trump", needed_from(Phase::melds));
    game.trick_starter = read_seat(text, "trick_starter", needed_from(Phase::tricks));
    for (const SeatTags& tags : seat_tags) {
        game.meld_points[tags.seat] = read_points(text, tags.meld_points);
        game.hands[tags.seat] = read_cards(text, tags.hand, double_deck);
    }
    for (const Team team : all_teams) {
        game.trick_points[team] = read_points(text, trick_point_tags[team]);
        game.scores[team] = read_points(text, score_tags[team]);
    }
    game.cardsinplay = read_cards(text, "cardsinplay", double_deck);
    game.gamelog = read_log(Common::get_xml_data(text, "gamelog"), double_deck);
    // This comes last because it compares all the hands with each other and with the phase.
    check_hands(game, double_deck);
    return game;
}

QString write_game_start(const PerSeat<QString>& names) {
    QString text;
    for (const SeatTags& tags : seat_tags) {
        if (tags.name) {
            text += line(tags.name, names[tags.seat]);
        }
    }
    return text;
}

// Does not look at the phase or check the game, so it also works on text that `read_saved_game`
// rejects. The user's entry stays empty.
PerSeat<QString> read_characters(const QString& text) {
    PerSeat<QString> names;
    for (const SeatTags& tags : seat_tags) {
        if (tags.name) {
            names[tags.seat] = character_name(fit_for_saving(Common::get_xml_data(text, tags.name)));
        }
    }
    return names;
}

QString fit_for_saving(QString name) {
    return name.removeIf([](QChar character) { return !is_listable(QStringView(&character, 1)); });
}

} // namespace meldhaven
