#pragma once

#include "platform/engine/Routine.h"

namespace ruvo::ui {

// The press animation of a button: a component beside a tap binding that plays it when a tap is accepted. The
// routine runs on the framework host, so it finishes even when the tap deactivates the element.
class ITappedAnimation {
public:
    virtual ~ITappedAnimation() = default;
    virtual engine::Routine Play() = 0;
};

} // namespace ruvo::ui
