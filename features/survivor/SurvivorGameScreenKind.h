#pragma once

// The mark of the survivor game screen's view model, so that code outside the feature recognises it on the
// navigation stack (the piggy bank's banner does not drop down over it). The screen's view model derives from it;
// nothing else does.

namespace ruvo::ui {

class ISurvivorGameScreen {
public:
    virtual ~ISurvivorGameScreen() = default;
};

} // namespace ruvo::ui
