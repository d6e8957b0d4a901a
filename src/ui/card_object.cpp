/*
 * Keeps a card's pictures in step with its state and turns taps into calls of the scene's handler.
 * The names of its face, greyed and back pictures are fixed at construction, and the methods
 * switch between them. Whether it lies face up and whether it is enabled are separate flags.
 */
#include "ui/card_object.h"

#include "platform/scene/stage.h"
#include "ui/looks.h"

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

constexpr QPointF lift{5, 15};

} // namespace

Card::Card(CardValue value, const Looks& looks, SceneObject& parent)
    : Picture(&parent), value_(value), face_image_(looks.face_picture(value)),
      disabled_image_(looks.disabled_picture(value)), back_image_(looks.back) {
    set_name(u"Card_%1"_s.arg(value.id));
    set_size(full_size);
    set_local_position({0, 0});
    set_source(back_image_);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QString Card::text() const {
    // Empty while face down, so the text doesn't give the card away.
    return face_up_ ? u"%1 of %2"_s.arg(value_name(value_.value), suit_name(value_.suit)) : QString();
}

void Card::prepare_landing(bool turned_up, double final_scale) const {
    // The scale is passed relative to the present one: a card at 0.5 that will land at 1 gives 2.
    // The present scale must not be zero.
    paint_ahead(turned_up ? face_image_ : source(), final_scale / scale());
}

void Card::SetFaceDown() {
    face_up_ = false;
    set_source(back_image_);
}

void Card::SetFaceUp() {
    face_up_ = true;
    set_source(face_image_);
}

// Relative to the present position, so each call needs one returnHand; two in a row lift by (10,
// 30).
void Card::RaiseUp() {
    set_local_position(local_position() + lift);
}

void Card::returnHand() {
    set_local_position(local_position() - lift);
}

void Card::Highlight() {
    if (!outline_) {
        // Made at the first highlight as a child of the card, then only hidden and shown.
        outline_ = new Picture(this);
        outline_->setSize(full_size);
        outline_->set_source(u"card/outline"_s);
    }
    outline_->show();
}

void Card::unHighlight() {
    if (outline_) {
        outline_->hide();
    }
}

void Card::Enable() {
    enabled_ = true;
    set_source(face_image_);
}

void Card::Disable() {
    enabled_ = false;
    // A card lying face down keeps its back. SetFaceUp puts the plain face on, so turn the card
    // before disabling it.
    if (face_up_) {
        set_source(disabled_image_);
    }
}

void Card::mousePressEvent(QMouseEvent* event) {
    // Qt sends the release only to an item that accepted the press.
    event->accept();
}

void Card::mouseReleaseEvent(QMouseEvent* event) {
    // Sliding off the card before letting go cancels the tap.
    if (contains(event->position())) {
        stage()->call_handler(u"OnCardClick"_s, value_.id);
    }
}

} // namespace meldhaven
