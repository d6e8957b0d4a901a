/*
 * Fills the online tab's widgets from two separate replies of the service. Both public routines go
 * through ask, which turns a failure into the error pop-up and an empty result, so the caller
 * stops and leaves its widgets as they were. The two share no reply, so they can wait side by side
 * and finish in either order.
 */
#include "menus/stats/online_record.h"

#include "menus/stats/best_hand.h"
#include "menus/stats/percent.h"
#include "platform/web_service.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// Just behind a number of one to four characters.
constexpr std::array<QPointF, 4> info_button_positions{{{55, -74}, {64, -74}, {74, -74}, {84, -74}}};

} // namespace

Task<std::optional<Reply>> OnlineRecord::ask(QString endpoint) {
    const Payload payload = Payload().add("u", user_id_);
    const Reply reply = co_await web().send(endpoint, payload);
    if (reply.failed || reply.error() != 0) {
        error_.show_error(u"Could not connect to server..."_s);
        co_return std::nullopt;
    }
    co_return reply;
}

Routine OnlineRecord::Get_Online_Stats() {
    const std::optional<Reply> reply = co_await ask(u"get_user_stats.php"_s);
    if (!reply) {
        co_return;
    }
    Rating.set_text(reply->data("rating"));
    Online_Wins.set_text(reply->data("wins"));
    Online_Losses.set_text(reply->data("losses"));
    const QString trend = reply->data("trend");
    // The trend arrives as text and is compared as text: "-1" becomes the dash, while another
    // value is shown as it came.
    Online_Trend.set_text(trend == QString::number(no_trend) ? no_trend_text.toString() : trend);
    Abandoned.set_text(reply->data("abandoned"));
    Penalties.set_text(reply->data("penalties"));
    place_info_button();
}

void OnlineRecord::place_info_button() {
    InfoButton.set_shown(Penalties.text() != u"0");
    // The text's length picks the place: "12" has two characters, so entry 1 puts the button at x
    // 64. An empty text, or one of five characters or more, leaves the button where it was.
    const auto length = static_cast<std::size_t>(Penalties.text().size());
    if (length >= 1 && length <= info_button_positions.size()) {
        InfoButton.set_local_position(info_button_positions[length - 1]);
    }
}

Routine OnlineRecord::Get_Best_Hand() {
    const std::optional<Reply> reply = co_await ask(u"get_best_hand.php"_s);
    if (reply) {
        display_best_hand(reply->text);
    }
}

void OnlineRecord::display_best_hand(const QString& xml) {
    // A tb_id of 0 stands for no hand; the label then takes the place of the points and no cards
    // are read.
    const bool has_best_hand = Common::get_xml_int(xml, "tb_id") != 0;
    const int points = Common::get_xml_int(xml, "points");
    NoBHLabel.set_shown(!has_best_hand);
    MeldPoints.set_shown(has_best_hand);
    if (!has_best_hand) {
        return;
    }
    MeldPoints.set_text(QString::number(points) + (points == 1 ? u" meld point"_s : u" meld points"_s));
    sort_bh_cards(BHCardPanel, MeldPoints, read_best_hand(xml), prefs());
}

} // namespace meldhaven
