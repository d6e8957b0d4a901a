/*
 * Answers the game's calls for ads, analytics, sharing and rating with what a desktop can offer.
 * An ad request is resolved with null before it returns, and events become log lines. Shared text
 * goes to the clipboard under a passing toast, and a rating dialog can lead on to the store page.
 */
#include "platform/desktop/desktop_packages.h"

#include "platform/device.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr Seconds toast_lasts = 2.5s;

} // namespace

Pending<std::unique_ptr<Interstitial>> NoAds::load(const QString&) {
    Pending<std::unique_ptr<Interstitial>> ad;
    ad.resolve(nullptr);
    return ad;
}

void LoggedAnalytics::app_open() {
    device_.log(u"Analytics: app_open"_s);
}

void LoggedAnalytics::level_end(const QString& level_name) {
    device_.log(u"Analytics: level_end "_s + level_name);
}

ClipboardShare::ClipboardShare(const DialogHost& host, Clock& clock)
    : toast_(host, u"Toast.qml"_s),
      routines_(clock, [](std::exception_ptr) { qWarning("The toast cannot be shown"); }) {}

void ClipboardShare::share(const QString& subject, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    // Without this, a share 2 s after another would lose its toast after 0.5 s, when the first
    // routine's wait ran out.
    routines_.stop_all();
    routines_.start(show_toast(subject));
}

// The subject is taken by value, so the coroutine's frame has its own copy whatever happens to the
// caller's.
Routine ClipboardShare::show_toast(QString subject) {
    toast_.open().setProperty("message", subject + u" copied to the clipboard"_s);
    co_await wait(toast_lasts);
    toast_.close();
}

RatingDialog::RatingDialog(const DialogHost& host, Device& device, QString store_page)
    : device_(device), store_page_(std::move(store_page)),
      dialog_(host, u"RatingDialog.qml"_s, std::bind_front(&RatingDialog::answered, this)) {}

void RatingDialog::show() {
    if (!store_page_.isEmpty()) {
        dialog_.open();
    }
}

// The back key comes as an empty answer and only closes the dialog; any other text counts as a
// yes.
void RatingDialog::answered(const QString& answer) {
    dialog_.close();
    if (!answer.isEmpty()) {
        device_.open_url(store_page_);
    }
}

} // namespace meldhaven
