/*
 * Reads the two halves of a table list reply: the user's standing from the reply as a whole, and
 * the tables from its split records, in reply order.
 */
#include "lobby/select_table/table_class.h"

#include "foundation/common.h"

namespace meldhaven {
namespace {

using Common::get_xml_int;

// Also runs on the header piece, because read_tables looks at the id only afterwards, so it cannot
// insist that a field is there.
TableClass read_table(QStringView record) {
    return {
        .tid = get_xml_int(record, "tid"),
        .waiting = get_xml_int(record, "waiting"),
        .desc = Common::get_xml_data(record, "desc"),
        .min_rating = get_xml_int(record, "min_rat"),
        .rec_aband = get_xml_int(record, "rec_aband"),
        .min_trend = get_xml_int(record, "min_trend"),
        .trump_mar = get_xml_int(record, "trump_mar"),
        .b2w = get_xml_int(record, "b2w"),
        .min_trick = get_xml_int(record, "min_trick"),
        .min_bid = get_xml_int(record, "min_bid"),
        .bid_inc = get_xml_int(record, "bid_inc"),
        .p2w = get_xml_int(record, "p2w"),
        .ww = get_xml_int(record, "ww"),
        .mth = get_xml_int(record, "mth"),
    };
}

} // namespace

// The tags are looked up in the whole reply. The limits in the table records have other names,
// such as "min_rat" and "min_trend", which keeps them apart from the user's own numbers.
Standing read_standing(QStringView reply) {
    return {
        .player_rating = get_xml_int(reply, "rating"),
        .recently_abandoned = get_xml_int(reply, "ra"),
        .trend = get_xml_int(reply, "trend"),
    };
}

std::vector<TableClass> read_tables(QStringView reply) {
    std::vector<TableClass> tables;
    for (const QString& record : split_records(reply)) {
        // The reply's header is a piece without a table id.
        if (TableClass table = read_table(record); table.tid > 0) {
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

} // namespace meldhaven
