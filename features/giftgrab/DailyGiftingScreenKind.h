#pragma once

// The mark of the daily gifting screen's view model, so that code outside the feature recognises it on the
// navigation stack (the piggy bank's banner does not drop down over it). The screen's view model derives from it;
// nothing else does.

namespace ruvo::ui {

class IDailyGiftingScreen {
public:
    virtual ~IDailyGiftingScreen() = default;
};

} // namespace ruvo::ui
