/*
 * Turns the text of a poll reply into a TableEvent, whose optional parts are filled for the
 * sections present. The has helper leaves the section it found in a shared variable, and the reads
 * after it take their values from there, so each group of reads must directly follow its own has.
 * Seats pass through read_seat, which changes the service's numbering into the local one.
 */
#include "online/wire/table_event.h"

#include "foundation/common.h"
#include "foundation/points.h"

namespace meldhaven::online {

using namespace Common;

LocalSeat read_seat(QStringView text, QAnyStringView tag, ServerSeat my_position) {
    const auto seat = server_seat(get_xml_int(text, tag));
    if (!seat) {
        throw ParseError("a reply names no seat in " + tag.toString().toStdString());
    }
    return to_local(*seat, my_position);
}

bool ends_bidding(QStringView pass) {
    // With four seats, three passes leave a single bidder.
    return get_xml_int(pass, "passed") >= seat_count - 1;
}

TableEvent read_table_event(QStringView reply, ServerSeat my_position) {
    TableEvent event{.mid = get_xml_int(reply, "mid")};
    QString section;
    const auto has = [&](const char* tag) {
        section = get_xml_data(reply, tag);
        return !section.isEmpty();
    };
    const auto seat = [&](const char* tag) { return read_seat(section, tag, my_position); };

    if (has("bid")) {
        event.bid = {seat("pos"), seat("next_turn"), read_points(reply, "amount")};
    }
    if (has("pass")) {
        // The winning bid is read only when this pass ends the bidding; an earlier pass leaves it
        // unset.
        event.pass = {seat("pos"), seat("next_turn"),
                      ends_bidding(section) ? std::optional(read_points(section, "cb")) : std::nullopt};
    }
    if (has("trump")) {
        const Trump suit = suit_from_name(get_xml_data(section, "suit"));
        if (!suit) {
            throw ParseError("an event names no suit as trump");
        }
        event.trump = {seat("next_turn"), *suit};
    }
    if (has("pass_cards")) {
        event.pass_cards = {seat("next_turn"), get_xml_data(section, "cards"), seat("from"), seat("to"),
                            get_xml_bool(section, "last_pass")};
    }
    // A negative id means no card, so event.card is never below zero and the event poll needs to
    // check only the upper end.
    if (has("trick") && get_xml_int(section, "card") >= 0) {
        event.card = get_xml_int(section, "card");
    }
    if (has("chat")) {
        event.chat = {seat("pos"), get_xml_data(section, "text")};
    }
    if (has("replace")) {
        // Both sides of this comparison use the service's seat numbers, so my_position is not made
        // local.
        event.replace = {seat("pos"), get_xml_int(section, "bot_id"), get_xml_data(section, "dn"),
                         get_xml_int(reply, "bm") == seat_number(my_position)};
    }
    return event;
}

} // namespace meldhaven::online
