#pragma once

namespace ruvo::uikit {

// A component that can keep the pointer from the graphics at and below its object (a raycaster that only answers
// while its subtree can be seen): the toolkit's raycast skips a graphic while an enabled gate at or above it refuses.
class IRaycastGate {
public:
    virtual ~IRaycastGate() = default;
    virtual bool AcceptsRaycasts() const = 0;
};

} // namespace ruvo::uikit
