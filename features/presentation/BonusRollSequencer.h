#pragma once

// The show before the dice of a bonus roll tumble, around the device player's tray: the bonus-roll button's click
// (alongside), a twinkle on every die that will roll, one after another in die order, their explosion together, and
// only then the roll itself (with the cue for its sound). The tray's bindings hold still during the show. A show
// that does not complete within _showTimeLimitSeconds still rolls and rebinds, so a step that never reports can
// never leave the player without the roll; a screen transition in ends the show at once without rolling.
//
// BonusAnimationAdapter plays its clip when the player it watches reaches the upper-section bonus, and
// BonusSectionLayoutAdapter narrows the bonus box when the game has an opponent. Main thread only.

#include "features/presentation/DazuRollsViewModel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Layout.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/Sequenceable.h"

#include <array>
#include <memory>
#include <vector>

namespace ruvo {
struct BonusAttainedEvent;
struct PostPreDevicePlayerRollEvent;
} // namespace ruvo

namespace ruvo::ui {

struct OnGameboardWillTransitionInEvent;

class BonusRollSequencer final : public engine::Component, public engine::Reflectable {
public:
    // Scene references.
    std::array<engine::Handle<Sequenceable>, 5> _dazuExplosionSequenceables;
    std::array<engine::Handle<Sequenceable>, 5> _dazuTwinkleSequenceables;
    engine::Handle<Sequenceable> _bonusRollButtonClickSequenceable;
    engine::Handle<engine::GameObject> _bonusRollButtonPulse;
    engine::Handle<SequenceableSequence> _dazuExplosionParallelSequence;
    engine::Handle<SequenceableAction> _rollSequenceableAction;
    engine::Handle<DevicePlayerDazuRollsViewModel> _devicePlayerDazuRollsViewModel;
    engine::Handle<SequenceableSerialSequence> _serialSequence;
    engine::Handle<Sequenceable> _waitSequencable;
    std::vector<engine::Handle<PropertyBinding>> _bindings;
    float _quintaraAnimationDelay = 2.5f;
    // The longest a show may take before the roll goes ahead without it.
    float _showTimeLimitSeconds = 5.0f;

    // The held dice's indices first, -1 in the other places.
    void SetupAndStartSequence(const std::array<int, 5>& heldDazuIndices);
    void ForceFinish();
    void UnbindProperties();
    void ReBindProperties();
    void OnSequenceComplete(Sequenceable& step);

    bool IsAnimating() const { return _animating; }
    bool PropertiesBound() const { return _propertiesBound; }
    bool HasRolledMany() const { return _hasRolledMany; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPostPreDevicePlayerRoll(const PostPreDevicePlayerRollEvent& roll);
    void Roll();
    engine::Routine LimitShow(unsigned show);

    bool _propertiesBound = true;
    bool _animating = false;
    bool _hasRolledMany = false;
    bool _rolled = false;
    unsigned _show = 0;
    std::shared_ptr<GenericHandler<PostPreDevicePlayerRollEvent>> _rollHandler;
    std::shared_ptr<GenericHandler<OnGameboardWillTransitionInEvent>> _transitionHandler;
    std::uint64_t _completionToken = 0;
    bool _completionSubscribed = false;
};

class BonusAnimationAdapter final : public engine::Component, public engine::Reflectable {
public:
    bool _isDevicePlayer = false;
    bool _isTutorial = false;

    void OnBonusAttained(bool isDevicePlayer, bool isTutorial);

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Animation> _animation;
    std::shared_ptr<GenericHandler<BonusAttainedEvent>> _handler;
};

class BonusSectionLayoutAdapter final : public engine::Component, public engine::Reflectable {
public:
    float _minFlexibleWidth = 0.33f;
    float _maxFlexibleWidth = 0.66f;

    bool HasAnOpponent() const { return _hasAnOpponent; }
    // Set by a property binding of the scene; only a change of value touches the layout.
    void SetHasAnOpponent(bool hasAnOpponent);
    void UpdateLayout();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override { UpdateLayout(); }

private:
    engine::Handle<uikit::LayoutElement> _layoutElement;
    bool _hasAnOpponent = false;
};

} // namespace ruvo::ui
