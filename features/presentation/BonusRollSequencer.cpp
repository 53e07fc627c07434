/*
 * Stages the bonus roll of the device player and drives two small bonus displays. A roll event
 * that used a bonus roll is turned into a list of held dice, from which a serial sequence is
 * built: the twinkles, the joint explosion and last the action that rolls. Bindings are released
 * when the show is set up and bound again by the roll or by a forced finish. A show ends by
 * completion, by its time limit or by a screen transition; _animating, _rolled and the show number
 * keep these endings from acting twice or on a later show.
 */
#include "features/presentation/BonusRollSequencer.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/RollData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/Sequenceable.h"

#include <algorithm>

namespace ruvo::ui {

// --- BonusRollSequencer ---

void BonusRollSequencer::Register(engine::TypeRegistry& registry)
{
    using C = BonusRollSequencer;
    registry.Define<C, engine::Reflectable>("BonusRollSequencer")
        .Creatable()
        .Setting("_quintaraAnimationDelay", &C::_quintaraAnimationDelay)
        .Setting("_showTimeLimitSeconds", &C::_showTimeLimitSeconds);
}

void BonusRollSequencer::OnEnable()
{
    _rollHandler = DomainEvents::RegisterDomainEventHandler<PostPreDevicePlayerRollEvent>(
        [this](const PostPreDevicePlayerRollEvent& roll) { OnPostPreDevicePlayerRoll(roll); });
    _transitionHandler = DomainEvents::RegisterDomainEventHandler<OnGameboardWillTransitionInEvent>(
        [this](const OnGameboardWillTransitionInEvent&) { ForceFinish(); });
    // The sequence reference may be empty, so a flag records whether there is a token to give back
    // in OnDisable.
    if (auto* serial = _serialSequence.Get()) {
        _completionToken = serial->OnComplete.Subscribe([this](Sequenceable& step) { OnSequenceComplete(step); });
        _completionSubscribed = true;
    }
}

// The handlers and the completion callback hold a plain pointer to this component, so they must be
// removed here, before it can go away.
void BonusRollSequencer::OnDisable()
{
    if (_rollHandler)
        DomainEvents::UnregisterDomainEventHandler<PostPreDevicePlayerRollEvent>(*_rollHandler);
    if (_transitionHandler)
        DomainEvents::UnregisterDomainEventHandler<OnGameboardWillTransitionInEvent>(*_transitionHandler);
    _rollHandler.reset();
    _transitionHandler.reset();
    if (auto* serial = _serialSequence.Get(); serial && _completionSubscribed)
        serial->OnComplete.Unsubscribe(_completionToken);
    _completionSubscribed = false;
}

void BonusRollSequencer::OnPostPreDevicePlayerRoll(const PostPreDevicePlayerRollEvent& roll)
{
    if (!roll.TurnData.UsedBonusRoll)
        return;
    // Packs the indices of held dice to the front: with dice 1 and 3 held the result is {1, 3, -1,
    // -1, -1}. Empty die entries count as not held, and without a current roll the array stays at
    // -1, so all five dice take part.
    std::array<int, 5> held {-1, -1, -1, -1, -1};
    std::size_t next = 0;
    if (const auto current = roll.TurnData.CurrentRoll())
        for (std::size_t i = 0; i < current->Ruvo.size() && i < held.size(); ++i)
            if (current->Ruvo[i] && current->Ruvo[i]->isHeld)
                held[next++] = static_cast<int>(i);
    // Fewer than four held means that at least two dice roll; with four held, the single die gets
    // the other cue.
    _hasRolledMany = roll.TurnData.HeldDazu() < 4;
    if (roll.WillPlayQuintaraAnim)
        DomainEvents::Raise(DelayNextQuintaraAnimationEvent(_quintaraAnimationDelay));
    SetupAndStartSequence(held);
}

void BonusRollSequencer::SetupAndStartSequence(const std::array<int, 5>& heldDazuIndices)
{
    auto* serial = _serialSequence.Get();
    // Comes first so that the tray's bound values do not change while the show is being set up and
    // played.
    UnbindProperties();
    if (serial)
        serial->Clear();
    if (auto* pulse = _bonusRollButtonPulse.Get())
        pulse->SetActive(false);
    // A hidden button has no click to show.
    if (auto* click = _bonusRollButtonClickSequenceable.Get(); click && click->IsActiveAndEnabled())
        click->StartCoroutine(click->Animate());
    auto* explosions = _dazuExplosionParallelSequence.Get();
    // The explosion list survives from show to show; without clearing it, dice of an earlier roll
    // would explode again.
    if (explosions)
        explosions->Sequenceables.clear();
    // With {1, 3, -1, -1, -1} the positions 0, 2 and 4 pass. Each twinkle goes straight into the
    // serial sequence, while the explosions are gathered for one joint step.
    for (int position = 0; position < 5; ++position) {
        if (std::find(heldDazuIndices.begin(), heldDazuIndices.end(), position) != heldDazuIndices.end())
            continue;
        if (explosions && _dazuExplosionSequenceables[position])
            explosions->Sequenceables.push_back(_dazuExplosionSequenceables[position]);
        if (serial && _dazuTwinkleSequenceables[position])
            serial->Sequenceables.push_back(_dazuTwinkleSequenceables[position]);
    }
    // Added after the twinkles and before the roll action, because the order in this list is the
    // order of play.
    if (serial && explosions)
        serial->Sequenceables.emplace_back(explosions);
    if (auto* tray = _devicePlayerDazuRollsViewModel.Get()) {
        tray->IsRolling = true;
        tray->DisableOnRoll = true;
    }
    // Must be reset before the action can run, or the roll of this show would be taken for a
    // repeat and dropped.
    _rolled = false;
    if (auto* action = _rollSequenceableAction.Get()) {
        action->Action = [this] { Roll(); };
        if (serial)
            serial->Sequenceables.emplace_back(action);
    }
    // Set before the sequence starts, so that a completion reported during the start is not
    // overwritten and left as a running show.
    _animating = true;
    // The number lets the time limit of this show recognise that a newer one has replaced it.
    const unsigned show = ++_show;
    if (serial)
        serial->StartCoroutine(serial->Animate());
    StartCoroutine(LimitShow(show));
}

// Reached from the last step of the sequence or from the time limit, whichever comes first.
void BonusRollSequencer::Roll()
{
    // Skipping the action step runs its callback again: one roll per show.
    if (_rolled)
        return;
    _rolled = true;
    if (auto* tray = _devicePlayerDazuRollsViewModel.Get()) {
        // Undoes the setting made for the show before the tray is told to roll.
        tray->DisableOnRoll = false;
        tray->DoRoll();
    }
    if (_hasRolledMany)
        DomainEvents::Raise(DazuRollManyEvent::Instance());
    else
        DomainEvents::Raise(DazuRollFewEvent::Instance());
    // Follows DoRoll, so the bindings take hold again only once the roll has been started.
    ReBindProperties();
}

// Runs on this component and not on the sequence, as a watch over a show that may stall. It wakes
// when the show ends, when a newer show begins or when the limit passes.
engine::Routine BonusRollSequencer::LimitShow(unsigned show)
{
    const auto ended = [this, show] { return !_animating || _show != show; };
    co_await engine::WaitUntil(ended, _showTimeLimitSeconds);
    // The wait does not tell why it ended, so the condition is tested again. If show 3 was
    // replaced by show 4, the numbers differ and the watch of show 3 leaves show 4 alone.
    if (!_animating || _show != show)
        co_return;
    engine::Console::LogWarning("The bonus-roll show did not complete in time: the dice roll without it");
    // Drops the remaining steps before rolling directly.
    if (auto* serial = _serialSequence.Get())
        serial->Clear();
    // Does nothing if the action step had already rolled and the sequence stalled after it.
    Roll();
    if (auto* pulse = _bonusRollButtonPulse.Get())
        pulse->SetActive(true);
    _animating = false;
}

// The roll has its own step in the sequence, so only tidying is left here. Clearing _animating
// also lets the waiting LimitShow end quietly.
void BonusRollSequencer::OnSequenceComplete(Sequenceable& /*step*/)
{
    if (auto* serial = _serialSequence.Get())
        serial->Clear();
    if (auto* pulse = _bonusRollButtonPulse.Get())
        pulse->SetActive(true);
    _animating = false;
}

void BonusRollSequencer::ForceFinish()
{
    // A transition with no show running must not touch the tray, the pulse or the bindings.
    if (!_animating)
        return;
    if (auto* tray = _devicePlayerDazuRollsViewModel.Get())
        tray->DisableOnRoll = false;
    if (auto* serial = _serialSequence.Get())
        serial->Clear();
    if (auto* pulse = _bonusRollButtonPulse.Get())
        pulse->SetActive(true);
    // Needed because Roll, which normally restores the bindings, may not have run. If it has, this
    // call changes nothing.
    ReBindProperties();
    _animating = false;
}

void BonusRollSequencer::UnbindProperties()
{
    for (const auto& binding : _bindings)
        if (auto* bound = binding.Get())
            bound->UnBind();
    _propertiesBound = false;
}

void BonusRollSequencer::ReBindProperties()
{
    // Guards against binding twice when Roll and ForceFinish both ask for it. The flag starts as
    // true, so a call before the first release also does nothing.
    if (_propertiesBound)
        return;
    for (const auto& binding : _bindings)
        if (auto* bound = binding.Get())
            bound->Bind(false);
    _propertiesBound = true;
}

// --- BonusAnimationAdapter ---

void BonusAnimationAdapter::Register(engine::TypeRegistry& registry)
{
    using C = BonusAnimationAdapter;
    registry.Define<C, engine::Reflectable>("BonusAnimationAdapter")
        .Creatable()
        .Setting("_isDevicePlayer", &C::_isDevicePlayer)
        .Setting("_isTutorial", &C::_isTutorial);
}

// Registers here and not in OnEnable, so the component keeps listening while it is disabled, until
// OnDestroy.
void BonusAnimationAdapter::Awake()
{
    _animation = GetComponent<engine::Animation>();
    _handler = DomainEvents::RegisterDomainEventHandler<BonusAttainedEvent>(
        [this](const BonusAttainedEvent& attained) { OnBonusAttained(attained.IsDevicePlayer, attained.IsTutorial); });
}

void BonusAnimationAdapter::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<BonusAttainedEvent>(*_handler);
    _handler.reset();
}

void BonusAnimationAdapter::OnBonusAttained(bool isDevicePlayer, bool isTutorial)
{
    // Both flags must match: an adapter set for the device player outside the tutorial ignores the
    // opponent's bonus and a tutorial bonus.
    if (isDevicePlayer != _isDevicePlayer || isTutorial != _isTutorial)
        return;
    if (auto* animation = _animation.Get())
        animation->Play();
}

// --- BonusSectionLayoutAdapter ---

void BonusSectionLayoutAdapter::Register(engine::TypeRegistry& registry)
{
    using C = BonusSectionLayoutAdapter;
    registry.Define<C, engine::Reflectable>("BonusSectionLayoutAdapter")
        .Creatable()
        .Setting("_minFlexibleWidth", &C::_minFlexibleWidth)
        .Setting("_maxFlexibleWidth", &C::_maxFlexibleWidth)
        .Property("HasAnOpponent", &C::HasAnOpponent, &C::SetHasAnOpponent);
}

// Until this has run the handle is empty and UpdateLayout has no effect. A value set earlier is
// still kept, and OnEnable applies it.
void BonusSectionLayoutAdapter::Awake()
{
    _layoutElement = GetComponent<uikit::LayoutElement>();
}

void BonusSectionLayoutAdapter::SetHasAnOpponent(bool hasAnOpponent)
{
    if (hasAnOpponent == _hasAnOpponent)
        return;
    _hasAnOpponent = hasAnOpponent;
    UpdateLayout();
}

void BonusSectionLayoutAdapter::UpdateLayout()
{
    // With the default settings the width is 0.33 against an opponent and 0.66 without one.
    if (auto* element = _layoutElement.Get())
        element->FlexibleWidthValue = _hasAnOpponent ? _minFlexibleWidth : _maxFlexibleWidth;
}

} // namespace ruvo::ui
