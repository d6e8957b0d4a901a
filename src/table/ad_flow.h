// What comes between a table and the next screen: an ad or, once in the app's life, the rating prompt.
#pragma once

#include "platform/packages.h"
#include "platform/scene/controller.h"

namespace meldhaven {

enum class AdAction { game_ended, leaving };

class AdFlow : public Component {
public:
    using Component::Component;

    /// Loads the visit's one ad. A failed load is ignored.
    void RequestInterstitial();
    /// Ends when the table may go on: once the ad has been closed, or shortly when there is none.
    Routine show_ad(AdAction ad_action);

    /// Counts a win of the user's, without saving. True when it is the one that opens the rating prompt in
    /// place of an ad.
    bool count_win() const;

private:
    Routine load();

    std::unique_ptr<Interstitial> interstitial;
};

} // namespace meldhaven
