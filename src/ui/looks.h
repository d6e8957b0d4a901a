// The table looks that the player chose on the options screen: background, card back and face style.
#pragma once

#include "foundation/card.h"

namespace meldhaven {

class Picture;
class Preferences;

/// Picture names under the stored looks. A stored index that the art lacks counts as 0.
struct Looks {
    explicit Looks(const Preferences& prefs);

    QString face_picture(CardValue card) const;
    QString disabled_picture(CardValue card) const;

    QString background;
    QString back;
    int face_style;
};

/// Applies the stored looks to a scene's background and sample cards. A look that was never chosen leaves
/// the scene's own pictures.
struct BGMGR {
    Picture* Background = nullptr;
    /// Up to four, which show the sample faces.
    std::vector<Picture*> FaceCards;
    std::vector<Picture*> BackCards;

    void apply(const Preferences& prefs) const;
};

QString face_picture(CardValue card, int face_style);
/// One of the four faces that stand for a face style.
QString sample_face_picture(std::size_t index, int face_style);

} // namespace meldhaven
