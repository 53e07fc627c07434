#pragma once

// The small components through which authored animations talk to the rest of the client, and the director of an
// animated board decoration:
// - AnimationEvent: its operations are called by name from clip keyframes and raise AnimationEndedEvent and
//   AnimationStartedEvent with the component's context.
// - AnimationLayerCounter, AnimationLayerDirector, AnimationScoreSheetCell: an animator with one layer per ambient
//   animation; the director plays a main sequence, score-sheet cell animations and grouped board animations at random,
//   at bounded rates and never more than a set number at once (the clips count themselves in and out).
// - AnimationBroadcaster, AnimationActiveSegue, AnimationExtensions::Reset, AnimationTriggerBinding,
//   AnimationSpeedTriggerBinding, AnimationPlaygroundSequencePlayer.
// Play orders are shuffled with the shared, seedable random source. Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class Sequenceable;

// Shuffles in place: each position i from 1 on swaps with one drawn from 0 to i.
void ShuffleAnimationOrder(std::vector<int>& order);
// More than one entry: the first goes to the end and the rest is shuffled, so the first entry always changes.
void PseudoRandomiseAnimation(std::vector<int>& order);

class AnimationEvent final : public engine::Component, public engine::Reflectable {
public:
    // Set by AnimationEventContextBinding: a text becomes the context, anything else clears it.
    std::optional<std::string> Context;

    void RaiseAnimationEndEvent(const std::string& animationName);
    void RaiseAnimationStartEvent(const std::string& animationName);

    static void Register(engine::TypeRegistry& registry);
};

// Gives the AnimationEvent of its object the bound text as its context; any other value clears it.
class AnimationEventContextBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
    static void Register(engine::TypeRegistry& registry);
};

struct AnimationCounter {
    int currentNumOfAnimations = 0;
};

class AnimationLayerCounter final : public engine::Component, public engine::Reflectable {
public:
    AnimationCounter mainAnimsCount, centerAnimsCount, leftAnimsCount, rightAnimsCount, crossBoardAnimsCount;

    // Called by name from clip keyframes. A decrease never takes a counter below 0: a clip that ends twice (or is
    // cut and ends again) must not leave room for more animations than may run.
    void IncreaseMainAnims() { ++mainAnimsCount.currentNumOfAnimations; }
    void DecreaseMainAnims() { Decrease(mainAnimsCount); }
    void IncreaseCenterAnims() { ++centerAnimsCount.currentNumOfAnimations; }
    void DecreaseCenterAnims() { Decrease(centerAnimsCount); }
    void IncreaseLeftAnims() { ++leftAnimsCount.currentNumOfAnimations; }
    void DecreaseLeftAnims() { Decrease(leftAnimsCount); }
    void IncreaseRightAnims() { ++rightAnimsCount.currentNumOfAnimations; }
    void DecreaseRightAnims() { Decrease(rightAnimsCount); }
    void IncreaseCrossboardAnims() { ++crossBoardAnimsCount.currentNumOfAnimations; }
    void DecreaseCrossboardAnims() { Decrease(crossBoardAnimsCount); }
    int GetTotalRunningAnimations();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    static void Decrease(AnimationCounter& counter);
    int _totalRunningAnimations = 0;
};

class AnimationScoreSheetCell final : public engine::Component, public engine::Reflectable {
public:
    // Settings.
    std::vector<int> _cellNumbersToAnimate {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    bool _cellAnimSequenceOverrideOn = false;
    float _timerOffset = 3;
    int _lastCellAnimated = -1;

    void RandomCellAnimation(int maxCellLoopsPerMinute);
    // The cell number to play next: any of the list's numbers (never _lastCellAnimated while another exists).
    int GetRandomAnimIndex();
    engine::Routine PlayCellAnimation(int cellNumber);
    int RandomAnimIndex() const { return _randomAnimIndex; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::Routine CellLoop(int rate);
    engine::Handle<engine::Animator> anim;
    int _randomAnimIndex = 0;
};

class AnimationLayerDirector final : public engine::Component, public engine::Reflectable {
public:
    enum Group { LeftToRight = 0, RightToLeft = 1, Left = 2, Right = 3, Center = 4 };
    struct GroupNames {
        const char* Prefix;
        const char* IntegerParameter;
        const char* Trigger;
    };
    static const std::array<GroupNames, 5>& Groups();

    // Settings.
    bool _playMainSequenceLoopAnimations = true;
    int _maxSequenceLoopsPerMinute = 2;
    bool _playCellCategoryAnimations = true;
    int _maxCellLoopsPerMinute = 5;
    bool _playLeftToRightAnimations = true;
    bool _playRightToLeftAnimations = true;
    bool _playLeftAnimations = true;
    bool _playRightAnimations = true;
    bool _playCenterAnimations = true;
    int _boardAnimsPerMinute = 6;
    int _maxAnimationsOnScreen = 2;

    // The animator layers of a group, and the play order of positions in that list.
    const std::vector<int>& LayersOf(Group group) const { return _layers[group]; }
    const std::vector<int>& LayerOrderOf(Group group) const { return _layerOrder[group]; }
    const std::vector<int>& LayersToBeAnimated() const { return _layersToBeAnimated; }

    void RandomBoardAnimation();
    engine::Routine PlayAllBoardAnimations();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    bool IsGroupEnabled(int group) const;
    void CacheLayers();
    engine::Routine RandomMainAnimation();
    engine::Routine CycleBoardAnimation(int animationsPerMinute);
    engine::Routine RandomGroupAnimation(int group);
    engine::Routine PlayGroupLayer(int group, int position);

    engine::Handle<engine::Animator> _anim;
    engine::Handle<AnimationLayerCounter> _animCount;
    engine::Handle<AnimationScoreSheetCell> _animCell;
    std::array<std::vector<int>, 5> _layers;
    std::array<std::vector<int>, 5> _layerOrder;
    std::vector<int> _layersToBeAnimated;
};

// A clip event that calls back.
class AnimationBroadcaster final : public engine::Component, public engine::Reflectable {
public:
    std::function<void()> OnComplete;
    void HandleAnimationComplete();
    static void Register(engine::TypeRegistry& registry);
};

// Animates in when enabled, waits, animates out and hides its own object.
class AnimationActiveSegue final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<engine::Animator> _animationController;
    std::string _onEnableAnimationState;
    std::string _onDisableAnimationState;
    float _disableDelayTime = 1;
    float _disableAnimationTime = 0.5f;

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    engine::Routine PlayOut();
};

namespace AnimationExtensions {
// Shows the first frame of the named clip and leaves the component stopped (nothing without a component).
void Reset(engine::Animation* animation, const std::string& animationName);
} // namespace AnimationExtensions

// A trigger that plays a clip of the clip component on its object: true queues it after the current one, anything
// else plays it now (each cross-fading while another plays, when set).
class AnimationTriggerBinding final : public TriggerBinding {
public:
    std::string animationName;
    bool verbose = false;
    bool crossFadeIfPlaying = false;
    float crossFadeTime = 0.3f;

    void ResetTrigger() override;
    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<engine::Animation> _animation;
};

// A float trigger sets the playback speed of a clip.
class AnimationSpeedTriggerBinding final : public TriggerBinding {
public:
    std::string animationName;
    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<engine::Animation> _animation;
};

// A development aid: loops a list of sequence steps.
class AnimationPlaygroundSequencePlayer final : public engine::Component, public engine::Reflectable {
public:
    bool _autoStart = false;
    std::vector<engine::Handle<Sequenceable>> _sequenceables;

    void StartSequence();
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::Routine Play();
    engine::Coroutine _running;
};

} // namespace ruvo::ui
