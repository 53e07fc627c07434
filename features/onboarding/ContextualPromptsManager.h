#pragma once

// ContextualPromptsManager: the new-user guidance's one-time tips, so far the explanation of the first Ruvo Master
// Showdown game. Whether it was seen is kept in the preference "DMSGameboardNUXComplete" (0 or absent: not seen, 1:
// seen), so it survives restarts. Registered by the host as IFirstDMSGamePrompts. Main thread.

#include "ui/overlays/FirstDMSGameOverlayViewModel.h"

namespace ruvo::engine {
class Preferences;
}

namespace ruvo::ui {

class ContextualPromptsManager final : public IFirstDMSGamePrompts {
public:
    explicit ContextualPromptsManager(engine::Preferences& preferences)
        : _preferences(preferences)
    { }

    bool CheckForFirstDMSGame() const override;
    void SeenFirstDMSGamePopUp() override;

private:
    engine::Preferences& _preferences;
};

} // namespace ruvo::ui
