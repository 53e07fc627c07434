#pragma once

// The flyer that carries a tree-climb game's points from the end-of-game screen to the climb's lobby: it pops
// off (PopOffSeconds) and then hides. Its artwork and path belong to the tree-climb screens; this is the least
// form they build on. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace ruvo::ui {

class TreeClimbRewardDoober : public engine::Component {
public:
    static constexpr double PopOffSeconds = 0.75;

    void StartPopOffTween();
    bool IsPoppingOff() const { return _poppingOff; }

private:
    engine::Routine PopOff();

    bool _poppingOff = false;
};

} // namespace ruvo::ui
