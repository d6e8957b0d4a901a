/*
 * Shows one seat's meld with its owner, points and cards, and remembers it for the detail button.
 * show reads the melds and the trump from the table's state, so both must be set before the call.
 * Dismissing the widget only ends the wait; hide takes it off the screen.
 */
#include "table/view/meld_panel.h"

#include "table/view/card_layout.h"
#include "table/view/card_spread.h"
#include "ui/avatar_picture.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr PerBand<double> widget_y{75, 75, 75, 75, 50, 50};
constexpr PerBand<double> widget_scale{1, 1, 1, 1, 1.25, 1.5};
constexpr double widget_width = 475;

// One step for each line of six cards: 7 cards need two lines and a height of 575.
constexpr double widget_height(std::size_t cards) {
    return cards == 0 ? 400 : cards <= 6 ? 475 : cards <= 12 ? 575 : 650;
}

} // namespace

MeldPanel::MeldPanel(Scene& scene, TableState& state, MeldDetail& detail) : Component(scene), state_(state) {
    bind("dismiss", [this] { state_.waiting = false; });
    // The detail panel is captured by reference and must outlive this one. The meld is read at the
    // click, so the button opens whichever was shown last.
    bind("show_meld_detail", [this, &detail] { detail.show_meld_detail(shown_meld_); });
}

void MeldPanel::size_widget() {
    const std::size_t band = table_band(aspect());
    MeldWidget.set_local_position({0, widget_y[band]});
    MeldWidget.set_scale(widget_scale[band]);
}

void MeldPanel::show(LocalSeat seat, const QString& picture) {
    const PlayerMeldClass& meld = state_.melds[seat];
    const QString owner = seat == LocalSeat::user ? u"You have "_s : state_.names[seat] + u" has "_s;
    MeldText.set_text(owner + QString::number(meld.points) + u" meld points..."_s);
    picture_of(MeldAvatar).show_picture(picture);
    MeldWidgetCards.set("cards", spread_of(seat));
    // Kept for the button, whose handler is not told the seat.
    shown_meld_ = {meld.meldcards, state_.trump};
    // Without points there is no breakdown to open.
    MeldInfoButton.set_shown(meld.points > 0);
    MeldWidget.set_size({widget_width, widget_height(meld.meldcards.size())});
    MeldWidget.show();
}

void MeldPanel::hide() {
    MeldWidget.hide();
    MeldWidgetCards.set("cards", QVariantList());
}

QVariantList MeldPanel::spread_of(LocalSeat seat) const {
    const Cards& cards = state_.melds[seat].meldcards;
    // Offline the places stop at 18, and card_spread then drops the cards beyond them; online each
    // card gets a place.
    return card_spread(cards, sort_ui_meld_cards(static_cast<int>(cards.size()), state_.online()), looks_);
}

} // namespace meldhaven
