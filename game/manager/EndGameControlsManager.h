#pragma once

// EndGameControlsManager: the button bar of the end-of-game overlay. It shows and hides its five controls
// and turns their taps into domain events. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <string>

namespace ruvo {

enum class EndGameControlType : std::int32_t { Skip = 0, Continue = 1, Rematch = 2, RewardShelf = 3, Close = 4 };

// The taps of the overlay's controls (the rematch tap is RematchEndOfGameEvent). Carry nothing but the reward that
// an open asks for (CommodityKey: a reward shelf element's commodity; empty from the overlay's own control).
struct SkipEndOfGameEvent { };
struct CloseEndOfGameEvent { };
struct ContinueEndOfGameEvent { };
struct OpenEndOfGameEvent {
    std::string CommodityKey;
};

class EndGameControlsManager : public engine::Component {
public:
    void Show(EndGameControlType type) { SetControlActive(type, true); }
    void Hide(EndGameControlType type) { SetControlActive(type, false); }
    void HideAll();
    // Nothing when the type has no object.
    void SetControlActive(EndGameControlType type, bool active);
    // None for a type outside the five.
    engine::GameObject* GetControlByType(EndGameControlType type) const;

    void OnClickSkip();
    void OnClickClose();
    void OnClickContinue();
    void OnClickClaim();
    void OnClickRematch();

    // Set by the scene.
    engine::Handle<engine::GameObject> _skipButton;
    engine::Handle<engine::GameObject> _continueButton;
    engine::Handle<engine::GameObject> _rematchButton;
    engine::Handle<engine::GameObject> _rewardShelf;
    engine::Handle<engine::GameObject> _closeButton;
};

} // namespace ruvo
