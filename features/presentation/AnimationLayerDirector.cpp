/*
 * Drives looping animations on an animator: a main sequence on layer 0, cell animations picked by
 * number, and layers sorted by name prefix into five groups. At Start the director caches the
 * layers, shuffles their play order and launches separate coroutines that share the animator and
 * the counter of running animations. That counter holds the random loops back while too much is
 * playing. The other components stand alone: they relay animation events, react to triggers,
 * switch an object off after its animations, or repeat a list of steps.
 */
#include "features/presentation/AnimationLayerDirector.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/RandomRange.h"
#include "ui/widgets/Sequenceable.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("AnimationLayerDirector");
}

// The wait between checks while too many animations run, and before a played group's number goes back to 0.
constexpr float PollSeconds = 1.1f;
constexpr const char* IdleState = "Idle";

bool IsIdle(const engine::Animator& animator, int layer)
{
    return animator.GetCurrentAnimatorStateInfo(layer).IsName(IdleState);
}

} // namespace

// Swaps each element, from the second on, with a randomly drawn one at or before it, so an element
// may also stay put. Lists of zero or one entry are unchanged.
void ShuffleAnimationOrder(std::vector<int>& order)
{
    for (std::size_t i = 1; i < order.size(); ++i) {
        const auto j = static_cast<std::size_t>(RandomInt(0, static_cast<int>(i)));
        std::swap(order[i], order[j]);
    }
}

// Moves the front entry to the back and shuffles only the rest, so with distinct entries the new
// front differs from the old one. For {2, 0, 1} the result is {0, 1, 2} or {1, 0, 2}. Two entries
// simply alternate.
void PseudoRandomiseAnimation(std::vector<int>& order)
{
    if (order.size() <= 1)
        return;
    const int first = order.front();
    order.erase(order.begin());
    ShuffleAnimationOrder(order);
    order.push_back(first);
}

// ---- AnimationEvent ----

void AnimationEvent::Register(engine::TypeRegistry& registry)
{
    registry.Define<AnimationEvent, engine::Reflectable>("AnimationEvent")
        .Creatable()
        .Method("RaiseAnimationEndEvent", &AnimationEvent::RaiseAnimationEndEvent)
        .Method("RaiseAnimationStartEvent", &AnimationEvent::RaiseAnimationStartEvent);
}

void AnimationEvent::RaiseAnimationEndEvent(const std::string& animationName)
{
    DomainEvents::Raise(AnimationEndedEvent(&GetGameObject(), animationName, Context));
}

void AnimationEvent::RaiseAnimationStartEvent(const std::string& animationName)
{
    DomainEvents::Raise(AnimationStartedEvent(&GetGameObject(), animationName, Context));
}

void AnimationEventContextBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<AnimationEventContextBinding, PropertyBinding>("AnimationEventContextBinding").Creatable();
}

// Hands the bound value to the relay on the same object, whose later events carry it. A value
// without a string clears the context instead of keeping the old text.
void AnimationEventContextBinding::ReceiveValue(const engine::Value& value)
{
    auto* relay = GetComponent<AnimationEvent>();
    if (!relay)
        return;
    const auto* text = value.TryGet<std::string>();
    relay->Context = text ? std::optional<std::string>(*text) : std::nullopt;
}

// ---- AnimationLayerCounter ----

void AnimationLayerCounter::Register(engine::TypeRegistry& registry)
{
    using C = AnimationLayerCounter;
    registry.Define<C, engine::Reflectable>("AnimationLayerCounter")
        .Creatable()
        .Method("IncreaseMainAnims", &C::IncreaseMainAnims)
        .Method("DecreaseMainAnims", &C::DecreaseMainAnims)
        .Method("IncreaseCenterAnims", &C::IncreaseCenterAnims)
        .Method("DecreaseCenterAnims", &C::DecreaseCenterAnims)
        .Method("IncreaseLeftAnims", &C::IncreaseLeftAnims)
        .Method("DecreaseLeftAnims", &C::DecreaseLeftAnims)
        .Method("IncreaseRightAnims", &C::IncreaseRightAnims)
        .Method("DecreaseRightAnims", &C::DecreaseRightAnims)
        .Method("IncreaseCrossboardAnims", &C::IncreaseCrossboardAnims)
        .Method("DecreaseCrossboardAnims", &C::DecreaseCrossboardAnims);
}

void AnimationLayerCounter::Start()
{
    mainAnimsCount = centerAnimsCount = leftAnimsCount = rightAnimsCount = crossBoardAnimsCount = {};
}

// Stops at zero, so a surplus decrease can't lower the total below what is running and let extra
// animations start.
void AnimationLayerCounter::Decrease(AnimationCounter& counter)
{
    counter.currentNumOfAnimations = std::max(0, counter.currentNumOfAnimations - 1);
}

int AnimationLayerCounter::GetTotalRunningAnimations()
{
    _totalRunningAnimations = mainAnimsCount.currentNumOfAnimations + centerAnimsCount.currentNumOfAnimations
        + leftAnimsCount.currentNumOfAnimations + rightAnimsCount.currentNumOfAnimations
        + crossBoardAnimsCount.currentNumOfAnimations;
    return _totalRunningAnimations;
}

// ---- AnimationScoreSheetCell ----

void AnimationScoreSheetCell::Register(engine::TypeRegistry& registry)
{
    using C = AnimationScoreSheetCell;
    registry.Define<C, engine::Reflectable>("AnimationScoreSheetCell")
        .Creatable()
        .Setting("_cellAnimSequenceOverrideOn", &C::_cellAnimSequenceOverrideOn)
        .Setting("_timerOffset", &C::_timerOffset)
        .Setting("_lastCellAnimated", &C::_lastCellAnimated);
}

void AnimationScoreSheetCell::Start()
{
    anim = GetComponent<engine::Animator>();
}

void AnimationScoreSheetCell::RandomCellAnimation(int maxCellLoopsPerMinute)
{
    StartCoroutine(CellLoop(maxCellLoopsPerMinute));
}

// Plays one cell, then starts itself again as a new coroutine; an empty number list ends the loop
// until RandomCellAnimation is called again. With a rate of 12 and an offset of 1, the period is
// 60 / 12 = 5 seconds and each wait lies between 4 and 6.
engine::Routine AnimationScoreSheetCell::CellLoop(int rate)
{
    co_await engine::WaitForEndOfFrame {};
    if (_cellNumbersToAnimate.empty())
        co_return;
    const float period = 60.0f / static_cast<float>(rate);
    co_await engine::WaitForSeconds {RandomRange(period - _timerOffset, period + _timerOffset)};
    StartCoroutine(PlayCellAnimation(GetRandomAnimIndex()));
    StartCoroutine(CellLoop(rate));
}

// Returns an entry of the list, not its position, or 0 for an empty list. In a longer list an
// entry equal to _lastCellAnimated is drawn again: with {3, 7} and 3 as the last cell, only 7 can
// come back.
int AnimationScoreSheetCell::GetRandomAnimIndex()
{
    const int count = static_cast<int>(_cellNumbersToAnimate.size());
    if (count == 0)
        return 0;
    // Every position may be drawn: the last number of the list plays like the others.
    _randomAnimIndex = RandomInt(0, count - 1);
    if (count > 1)
        while (_cellNumbersToAnimate[static_cast<std::size_t>(_randomAnimIndex)] == _lastCellAnimated)
            _randomAnimIndex = RandomInt(0, count - 1);
    return _cellNumbersToAnimate[static_cast<std::size_t>(_randomAnimIndex)];
}

engine::Routine AnimationScoreSheetCell::PlayCellAnimation(int cellNumber)
{
    co_await engine::WaitForEndOfFrame {};
    auto* animator = anim.Get();
    if (!animator)
        co_return;
    // The override ignores the requested number and returns without setting the parameter back to
    // 0.
    if (_cellAnimSequenceOverrideOn) {
        animator->SetInteger("cellAnimationNumber", 14);
        animator->SetTrigger("startCellAnimationNow");
        co_return;
    }
    // Numbers outside the list are dropped, such as the 0 that GetRandomAnimIndex returns for an
    // empty list.
    if (std::find(_cellNumbersToAnimate.begin(), _cellNumbersToAnimate.end(), cellNumber)
        == _cellNumbersToAnimate.end())
        co_return;
    animator->SetInteger("cellAnimationNumber", cellNumber);
    animator->SetTrigger("startCellAnimationNow");
    co_await engine::WaitForSeconds {PollSeconds};
    if (auto* still = anim.Get())
        still->SetInteger("cellAnimationNumber", 0);
}

// ---- AnimationLayerDirector ----

const std::array<AnimationLayerDirector::GroupNames, 5>& AnimationLayerDirector::Groups()
{
    // A row's index is the group number that also selects _layers, _layerOrder and the flag in
    // IsGroupEnabled, so the rows must keep the order of the group constants. The space after Left
    // and Right is part of the match: "Left 1" fits the third row, "LeftToRight 1" the first.
    static const std::array<GroupNames, 5> groups {{
        {"LeftToR", "leftToRightAnimationNumber", "playLeftToRightAnimation"},
        {"RightToL", "rightToLeftAnimationNumber", "playRightToLeftAnimation"},
        {"Left ", "leftAnimationNumber", "playLeftAnimation"},
        {"Right ", "rightAnimationNumber", "playRightAnimation"},
        {"Center ", "centerAnimationNumber", "playCenterAnimation"},
    }};
    return groups;
}

void AnimationLayerDirector::Register(engine::TypeRegistry& registry)
{
    using D = AnimationLayerDirector;
    registry.Define<D, engine::Reflectable>("AnimationLayerDirector")
        .Creatable()
        .Setting("_playMainSequenceLoopAnimations", &D::_playMainSequenceLoopAnimations)
        .Setting("_maxSequenceLoopsPerMinute", &D::_maxSequenceLoopsPerMinute)
        .Setting("_playCellCategoryAnimations", &D::_playCellCategoryAnimations)
        .Setting("_maxCellLoopsPerMinute", &D::_maxCellLoopsPerMinute)
        .Setting("_playLeftToRightAnimations", &D::_playLeftToRightAnimations)
        .Setting("_playRightToLeftAnimations", &D::_playRightToLeftAnimations)
        .Setting("_playLeftAnimations", &D::_playLeftAnimations)
        .Setting("_playRightAnimations", &D::_playRightAnimations)
        .Setting("_playCenterAnimations", &D::_playCenterAnimations)
        .Setting("_boardAnimsPerMinute", &D::_boardAnimsPerMinute)
        .Setting("_maxAnimationsOnScreen", &D::_maxAnimationsOnScreen)
        .Method("PlayAllBoardAnimations", &D::PlayAllBoardAnimations);
}

bool AnimationLayerDirector::IsGroupEnabled(int group) const
{
    switch (group) {
    case LeftToRight:
        return _playLeftToRightAnimations;
    case RightToLeft:
        return _playRightToLeftAnimations;
    case Left:
        return _playLeftAnimations;
    case Right:
        return _playRightAnimations;
    case Center:
        return _playCenterAnimations;
    default:
        return false;
    }
}

// Lists each group's layers in ascending order; a position in that list later gives the number
// sent to the animator. Clearing first prevents duplicates on a second run. Without an animator
// the groups stay empty and play nothing.
void AnimationLayerDirector::CacheLayers()
{
    for (auto& layers : _layers)
        layers.clear();
    const auto* animator = _anim.Get();
    if (!animator)
        return;
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        const std::string name = animator->GetLayerName(layer);
        for (std::size_t group = 0; group < Groups().size(); ++group) {
            if (name.starts_with(Groups()[group].Prefix)) {
                _layers[group].push_back(layer);
                break;
            }
        }
    }
}

void AnimationLayerDirector::Start()
{
    _anim = GetComponent<engine::Animator>();
    _animCount = GetComponent<AnimationLayerCounter>();
    // Must come before the play orders are built, since their lengths are taken from the cached
    // lists.
    CacheLayers();
    _layersToBeAnimated.clear();
    for (int group = 0; group < 5; ++group) {
        // The list of groups is fixed here: a flag switched on later has no effect until Start
        // runs again.
        if (!IsGroupEnabled(group))
            continue;
        _layersToBeAnimated.push_back(group);
        auto& order = _layerOrder[static_cast<std::size_t>(group)];
        order.clear();
        for (int position = 0; position < static_cast<int>(_layers[static_cast<std::size_t>(group)].size()); ++position)
            order.push_back(position);
        ShuffleAnimationOrder(order);
    }
    ShuffleAnimationOrder(_layersToBeAnimated);

    if (_playMainSequenceLoopAnimations)
        StartCoroutine(RandomMainAnimation());
    _animCell = GetComponent<AnimationScoreSheetCell>();
    if (_playCellCategoryAnimations)
        if (auto* cell = _animCell.Get())
            cell->RandomCellAnimation(_maxCellLoopsPerMinute);
    const bool anyGroup = _playLeftToRightAnimations || _playRightToLeftAnimations || _playLeftAnimations
        || _playRightAnimations || _playCenterAnimations;
    if (anyGroup)
        StartCoroutine(CycleBoardAnimation(_boardAnimsPerMinute));
}

// Plays the main sequence when layer 0 is idle and no main animation is counted; otherwise, or
// without an animator or counter, it checks again after PollSeconds. A setting of 4 loops a minute
// gives a rest of 60 / 4 = 15 seconds, added to the state lengths, so fewer than 4 are played.
engine::Routine AnimationLayerDirector::RandomMainAnimation()
{
    co_await engine::WaitForEndOfFrame {};
    const float rest = 60.0f / static_cast<float>(_maxSequenceLoopsPerMinute);
    for (;;) {
        auto* animator = _anim.Get();
        auto* counter = _animCount.Get();
        if (animator && counter && counter->mainAnimsCount.currentNumOfAnimations <= 0 && IsIdle(*animator, 0)) {
            animator->SetTrigger("playMainSequence");
            // The length is read twice: for the state current right at the trigger, then, after
            // that wait, for the state the animator has reached by then.
            co_await engine::WaitForSeconds {animator->GetCurrentAnimatorStateInfo(0).Length};
            if (auto* still = _anim.Get())
                co_await engine::WaitForSeconds {still->GetCurrentAnimatorStateInfo(0).Length + rest};
        } else {
            co_await engine::WaitForSeconds {PollSeconds};
        }
    }
}

// Starts one group animation per period while fewer than _maxAnimationsOnScreen are counted; at
// the limit, or without a counter, it checks again after PollSeconds. A rate of 20 gives a period
// of 60 / 20 = 3 seconds.
engine::Routine AnimationLayerDirector::CycleBoardAnimation(int animationsPerMinute)
{
    co_await engine::WaitForSeconds {2};
    const float period = 60.0f / static_cast<float>(animationsPerMinute);
    for (;;) {
        auto* counter = _animCount.Get();
        if (counter && counter->GetTotalRunningAnimations() < _maxAnimationsOnScreen) {
            RandomBoardAnimation();
            co_await engine::WaitForSeconds {period};
        } else {
            co_await engine::WaitForSeconds {PollSeconds};
        }
    }
}

// With several groups enabled, the rotation brings a different one to the front each time. A group
// without layers still takes its turn, so that period passes without an animation.
void AnimationLayerDirector::RandomBoardAnimation()
{
    PseudoRandomiseAnimation(_layersToBeAnimated);
    if (_layersToBeAnimated.empty())
        return;
    const int group = _layersToBeAnimated.front();
    if (IsGroupEnabled(group) && !_layers[static_cast<std::size_t>(group)].empty())
        StartCoroutine(RandomGroupAnimation(group));
}

// Rotates the group's order and plays the layer now in front: with cached layers 4, 7 and 9 and
// position 1 in front, layer 7 is checked and the animator gets number 2. A busy layer is not
// replaced by another; it has lost its turn.
engine::Routine AnimationLayerDirector::RandomGroupAnimation(int group)
{
    co_await engine::WaitForEndOfFrame {};
    auto& order = _layerOrder[static_cast<std::size_t>(group)];
    PseudoRandomiseAnimation(order);
    if (order.empty())
        co_return;
    const int position = order.front();
    const int layer = _layers[static_cast<std::size_t>(group)][static_cast<std::size_t>(position)];
    auto* animator = _anim.Get();
    if (!animator || !IsIdle(*animator, layer))
        co_return;
    co_await PlayGroupLayer(group, position);
}

// Sends position + 1, which keeps 0 free as the value between plays. The number is set before the
// trigger so that a transition the trigger starts can already read it.
engine::Routine AnimationLayerDirector::PlayGroupLayer(int group, int position)
{
    const auto& names = Groups()[static_cast<std::size_t>(group)];
    if (auto* animator = _anim.Get()) {
        animator->SetInteger(names.IntegerParameter, position + 1);
        animator->SetTrigger(names.Trigger);
    }
    co_await engine::WaitForSeconds {PollSeconds};
    if (auto* animator = _anim.Get())
        animator->SetInteger(names.IntegerParameter, 0);
}

// Plays each cached layer in turn, regardless of enable flags, the limit and idle states. Five
// layers need about 5 x 1.1 = 5.5 seconds.
engine::Routine AnimationLayerDirector::PlayAllBoardAnimations()
{
    co_await engine::WaitForEndOfFrame {};
    for (int group = 0; group < 5; ++group)
        for (int position = 0; position < static_cast<int>(_layers[static_cast<std::size_t>(group)].size()); ++position)
            co_await PlayGroupLayer(group, position);
}

// ---- AnimationBroadcaster ----

void AnimationBroadcaster::Register(engine::TypeRegistry& registry)
{
    registry.Define<AnimationBroadcaster, engine::Reflectable>("AnimationBroadcaster")
        .Creatable()
        .Method("HandleAnimationComplete", &AnimationBroadcaster::HandleAnimationComplete);
}

void AnimationBroadcaster::HandleAnimationComplete()
{
    if (OnComplete)
        OnComplete();
}

// ---- AnimationActiveSegue ----

void AnimationActiveSegue::Register(engine::TypeRegistry& registry)
{
    using S = AnimationActiveSegue;
    registry.Define<S, engine::Reflectable>("AnimationActiveSegue")
        .Creatable()
        .Setting("_animationController", &S::_animationController)
        .Setting("_onEnableAnimationState", &S::_onEnableAnimationState)
        .Setting("_onDisableAnimationState", &S::_onDisableAnimationState)
        .Setting("_disableDelayTime", &S::_disableDelayTime)
        .Setting("_disableAnimationTime", &S::_disableAnimationTime);
}

// Each activation plays the opening state and schedules the closing one: with a delay of 3 and an
// animation time of 0.5 seconds, the object goes inactive 3.5 seconds later. Without an animator
// it stays active.
void AnimationActiveSegue::OnEnable()
{
    auto* animator = _animationController.Get();
    if (!animator)
        return;
    animator->Play(_onEnableAnimationState);
    StartCoroutine(PlayOut());
}

engine::Routine AnimationActiveSegue::PlayOut()
{
    co_await engine::WaitForSeconds {_disableDelayTime};
    if (auto* animator = _animationController.Get())
        animator->Play(_onDisableAnimationState);
    co_await engine::WaitForSeconds {_disableAnimationTime};
    GetGameObject().SetActive(false);
}

// ---- AnimationExtensions ----

void AnimationExtensions::Reset(engine::Animation* animation, const std::string& animationName)
{
    if (!animation)
        return;
    if (animation->IsPlaying())
        animation->Stop();
    // Playing the clip, moving it to time 0 and sampling applies its first frame at once; the
    // final Stop keeps the pose from moving on, so it has to follow Sample.
    animation->Play(animationName);
    if (auto* state = (*animation)[animationName])
        state->Time = 0;
    animation->Sample();
    animation->Stop();
}

// ---- AnimationTriggerBinding and AnimationSpeedTriggerBinding ----

void AnimationTriggerBinding::Register(engine::TypeRegistry& registry)
{
    using B = AnimationTriggerBinding;
    registry.Define<B, TriggerBinding>("AnimationTriggerBinding")
        .Creatable()
        .Setting("animationName", &B::animationName)
        .Setting("verbose", &B::verbose)
        .Setting("crossFadeIfPlaying", &B::crossFadeIfPlaying)
        .Setting("crossFadeTime", &B::crossFadeTime);
}

void AnimationTriggerBinding::Awake()
{
    _animation = GetComponent<engine::Animation>();
}

// A true bool queues the clip behind what is running. Any other value, including false, plays it
// now, cross-fading only if that is enabled and something is already playing. While the object is
// inactive, triggers are dropped, not kept for later.
void AnimationTriggerBinding::OnTriggerRaised(const engine::Value& data)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    auto* animation = _animation.Get();
    if (!animation)
        return;
    if (verbose)
        Log()->Info("OnTriggerRaised " + bindingTag);
    const auto* flag = data.TryGet<bool>();
    if (flag && *flag) {
        // The clip component queues plain plays only: a queued cross-fade starts as a queued play.
        animation->PlayQueued(animationName);
        return;
    }
    if (crossFadeIfPlaying && animation->IsPlaying())
        animation->CrossFade(animationName, crossFadeTime);
    else
        animation->Play(animationName);
}

void AnimationTriggerBinding::ResetTrigger()
{
    TriggerBinding::ResetTrigger();
    auto* animation = _animation.Get();
    if (!animation)
        return;
    if (animation->IsPlaying())
        animation->Stop();
    animation->Rewind(animationName);
    animation->Play();
    animation->Sample();
    animation->Stop();
}

void AnimationSpeedTriggerBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<AnimationSpeedTriggerBinding, TriggerBinding>("AnimationSpeedTriggerBinding")
        .Creatable()
        .Setting("animationName", &AnimationSpeedTriggerBinding::animationName);
}

void AnimationSpeedTriggerBinding::Awake()
{
    _animation = GetComponent<engine::Animation>();
    if (!_animation.Get())
        Log()->Warn("AnimationSpeedtriggerBinding did not find an animation component");
}

// Changes only the speed of the named clip's state and doesn't start the clip. Without a float in
// the value, or without such a state, nothing happens.
void AnimationSpeedTriggerBinding::OnTriggerRaised(const engine::Value& data)
{
    auto* animation = _animation.Get();
    const auto* speed = data.TryGet<float>();
    if (!animation || !speed)
        return;
    if (auto* state = (*animation)[animationName])
        state->Speed = *speed;
}

// ---- AnimationPlaygroundSequencePlayer ----

void AnimationPlaygroundSequencePlayer::Register(engine::TypeRegistry& registry)
{
    using P = AnimationPlaygroundSequencePlayer;
    registry.Define<P, engine::Reflectable>("AnimationPlaygroundSequencePlayer")
        .Creatable()
        .Setting("_autoStart", &P::_autoStart)
        .Method("StartSequence", &P::StartSequence);
}

void AnimationPlaygroundSequencePlayer::Start()
{
    if (_autoStart)
        StartSequence();
}

// A running sequence is stopped first, so that two loops don't drive the same steps at once.
void AnimationPlaygroundSequencePlayer::StartSequence()
{
    if (_running.IsRunning())
        StopCoroutine(_running);
    _running = StartCoroutine(Play());
}

// Awaits each step before the next begins, pauses 2 seconds after the last and starts over until
// the coroutine is stopped. Steps that no longer resolve are skipped.
engine::Routine AnimationPlaygroundSequencePlayer::Play()
{
    for (;;) {
        // All steps are reset before the first one moves, so later steps don't keep their end
        // state from the previous pass while earlier ones play.
        for (auto& step : _sequenceables)
            if (auto* sequenceable = step.Get())
                sequenceable->Reset();
        for (auto& step : _sequenceables) {
            auto* sequenceable = step.Get();
            if (!sequenceable)
                continue;
            // The handler needs its own token to unsubscribe, but that exists only once Subscribe
            // has returned; the shared optional lets it find the token later. Removing itself on
            // completion keeps handlers from piling up with each pass.
            auto token = std::make_shared<std::optional<engine::CallbackList<Sequenceable&>::Token>>();
            *token = sequenceable->OnComplete.Subscribe([token](Sequenceable& done) {
                Log()->Info("Sequenceable Complete " + done.Name());
                if (*token)
                    done.OnComplete.Unsubscribe(**token);
            });
            co_await sequenceable->Animate();
        }
        Log()->Info("Sequence Complete");
        co_await engine::WaitForSeconds {2};
    }
}

} // namespace ruvo::ui
