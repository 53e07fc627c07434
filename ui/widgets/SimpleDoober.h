#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace ruvo::ui {

// The reward icon that flies to a target on the screen. Only what other screens need of it so far.
class SimpleDoober : public engine::Component {
public:
    // The identifier of the flight target the icon flies to.
    void SetDooberTargetId(std::string targetId) { _dooberTargetId = std::move(targetId); }
    const std::string& DooberTargetId() const { return _dooberTargetId; }

private:
    std::string _dooberTargetId;
};

} // namespace ruvo::ui
