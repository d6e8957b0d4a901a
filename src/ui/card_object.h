// The scene object of one physical card at a table.
#pragma once

#include "foundation/card.h"
#include "platform/scene/picture.h"

namespace meldhaven {

struct Looks;

/// Named `Card_<id>`. A tap calls the scene's handler "OnCardClick" with the id.
class Card : public meldhaven::Picture {
    Q_OBJECT

public:
    /// In canvas units, at scale 1.
    static constexpr QSizeF full_size{130, 182};

    /// Starts face down. `parent` owns the card for good, wherever it is moved.
    Card(CardValue value, const Looks& looks, SceneObject& parent);

    CardValue value() const { return value_; }
    /// "Queen of Spades" while the face shows.
    QString text() const override;
    bool usable() const override { return enabled_; }

    bool faceUp() const { return face_up_; }
    bool highlighted() const { return outline_ && outline_->isVisible(); }
    bool isenabled() const { return enabled_; }

    /// For a card in flight: has it painted as it will lie, while it is on its way.
    void prepare_landing(bool turned_up, double final_scale) const;
    void SetFaceDown();
    void SetFaceUp();
    /// The lift of a card picked in the hand, and its undoing.
    void RaiseUp();
    void returnHand();
    void Highlight();
    void unHighlight();
    /// Shows the face, whatever `faceUp` says.
    void Enable();
    /// Greys the card if it lies face up.
    void Disable();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const CardValue value_;
    const QString face_image_;
    const QString disabled_image_;
    const QString back_image_;
    bool face_up_ = false;
    bool enabled_ = true;
    Picture* outline_ = nullptr;
};

} // namespace meldhaven
