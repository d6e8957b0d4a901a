/*
 * Runs the penalty explanation, the appeal form and the notice that follows it. The notice appears
 * as soon as the player sends, before the service has answered. Send_Appeal then either marks the
 * notice as arrived or takes it back and reopens the form. The flag appeal_sent ties the steps
 * together, as it decides whether the explanation offers the appeal button.
 */
#include "menus/stats/penalty_appeal.h"

#include "platform/web_service.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

/// The service need not answer with a code, but one that it gives must be readable and no refusal.
bool was_accepted(const Reply& reply) {
    const QString code = reply.data("error");
    // An empty code or "0" passes. An unreadable one counts as 1 and so as a refusal.
    return !reply.failed && (code.isEmpty() || Common::parse_int(code).value_or(1) <= 0);
}

} // namespace

PenaltyAppealForm::PenaltyAppealForm(Scene& scene, int user_id, StatsError& error)
    : Component(scene), user_id_(user_id), error_(error) {
    bind("Show_PenaltyInfo", [this] { Show_PenaltyInfo(); });
    bind("Close_PenaltyInfo", [this] { PenaltyInfo.hide(); });
    bind("Show_Appeal", [this] { Show_Appeal(); });
    bind("Cancel_Appeal", [this] { PenaltyAppeal.hide(); });
    bind("Click_Send_Appeal", [this] { Click_Send_Appeal(); });
    bind("Close_AppealSent", [this] { AppealSent.hide(); });
}

void PenaltyAppealForm::Show_PenaltyInfo() {
    PenaltyInfo.show();
    SubmitAppealButton.set_shown(!appeal_sent);
    AppealSentText.set_shown(appeal_sent);
}

void PenaltyAppealForm::Show_Appeal() {
    PenaltyInfo.hide();
    PenaltyAppeal.show();
}

void PenaltyAppealForm::Click_Send_Appeal() {
    if (!is_sendable(AppealReasonText.text())) {
        error_.show_error(u"Sorry, an appeal cannot contain the \"<\" character..."_s);
        return;
    }
    // Set before the request starts, so that an explanation opened during the wait shows the sent
    // text and not a button for a second appeal.
    appeal_sent = true;
    PenaltyAppeal.hide();
    AppealSent.show();
    start(Send_Appeal(SelectAppealReason.value().toInt(), AppealReasonText.text()));
}

Routine PenaltyAppealForm::Send_Appeal(int reason_code, QString reason_text) {
    const Payload payload =
        Payload().add("user_id", user_id_).add("reason_code", reason_code).add("reason_text", reason_text);
    const Reply reply = co_await web().send(u"send_appeal.php"_s, payload);
    if (was_accepted(reply)) {
        AppealSent.set("arrived", true);
        co_return;
    }
    // The form comes back behind the message, as it was filled in.
    appeal_sent = false;
    // Show_Appeal also hides the explanation, which the player may have opened during the wait.
    AppealSent.hide();
    Show_Appeal();
    error_.show_error(u"Sorry, your appeal could not be sent. Please try again..."_s);
}

} // namespace meldhaven
