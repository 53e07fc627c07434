#pragma once

// Counts a player's total in the header when the board announces a new score (ScoreChangedEvent): an animated change
// counts from the value on screen to the new total through the counting text on the same object, and a gain of the
// device player pulses the text through its animator ("Blend" grows with the gain, up to a gain of about 39); a change
// without animation shows the total at once. Only changes of its own player and of its own board kind (tutorial or
// not) reach it, and outside the tutorial only while a gameboard is open. Main thread.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "services/core/DomainEventListeners.h"

#include <cstdint>

namespace ruvo {
struct ScoreChangedEvent;
} // namespace ruvo

namespace ruvo::ui {

class TweeningIntOverRichText;

class ScoreAnimator final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* BlendParameter = "Blend";
    static constexpr const char* ScaleTrigger = "PlayerScoreTextScaleAnimation";
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    bool _isDevicePlayer = false;
    bool _isTutorial = false;
    engine::Handle<engine::Animator> _playerScoreTextAnimator;

    void OnScoreChanged(const ScoreChangedEvent& evt);
    void PlayScaleAnimation(std::int64_t scoreDifference);
    void TweenScore(std::int64_t newScore);
    void UpdateScore(std::int64_t newScore);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TweeningIntOverRichText* _tweeningText = nullptr;
    DomainEventListeners _listeners;
};

} // namespace ruvo::ui
