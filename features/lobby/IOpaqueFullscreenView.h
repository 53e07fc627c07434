#pragma once

// Marks a screen that covers the whole screen opaquely (gameboards, event lobbies, the profile screen ...): behind
// it the lobby's backdrop need not be drawn. No operations.

namespace ruvo::ui {

class IOpaqueFullscreenView {
public:
    virtual ~IOpaqueFullscreenView() = default;
};

} // namespace ruvo::ui
