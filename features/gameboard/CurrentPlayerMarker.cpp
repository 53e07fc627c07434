/*
 * Slides a marker between two places in the gameboard header to show whose turn it is. Gameboard
 * events start a check routine that waits until the animator is active and enabled, and
 * ChangeTurnMarker then sets the animator's triggers and turn flag. The controller built further
 * down turns these into states whose clips animate the Side property, which SetSide converts to an
 * x position. When a move clip ends it calls back into the marker, which announces the end as a
 * domain event. Each handler stops the previous check before it starts another, so two never
 * compete.
 */
#include "features/gameboard/CurrentPlayerMarker.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameData.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

using namespace scenes;

namespace {

std::shared_ptr<ruvo::Gameboard> CurrentGameboard()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

} // namespace

void CurrentPlayerMarker::Register(engine::TypeRegistry& registry)
{
    // The animation clips below reach the property and the method by these exact strings, so a
    // rename here has to be made in Move and Still too.
    registry.Define<CurrentPlayerMarker, engine::Reflectable>("CurrentPlayerMarker")
        .Creatable()
        .Property("Side", &CurrentPlayerMarker::Side, &CurrentPlayerMarker::SetSide)
        .Method("FinishedAnimatingTurnMarker", &CurrentPlayerMarker::FinishedAnimatingTurnMarker);
}

void CurrentPlayerMarker::SetSide(float side)
{
    _side = side;
    if (auto* rect = GetComponent<uikit::RectTransform>()) {
        auto position = rect->AnchoredPosition();
        // Side 0 is the player's place and 1 the opponent's, with a straight line between. With
        // places at -200 and 200, a side of 0.25 gives -200 + 400 * 0.25 = -100. The value is not
        // clamped.
        position.X = _playerX + (_opponentX - _playerX) * side;
        rect->SetAnchoredPosition(position);
    }
}

void CurrentPlayerMarker::Awake()
{
    _animator = GetComponent<engine::Animator>();
    // A missing animator is only logged. The handlers are still registered, but each check they
    // start ends at once in CheckStartingPlayer.
    if (!_animator)
        engine::Console::LogWarning("CurrentPlayerMarker on " + GetGameObject().Name() + " has no animator");
    _handlers.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent& refresh) {
        using C = GameDataUpdateContext;
        if (!GetGameObject().ActiveInHierarchy()
            || (refresh.UpdateContext != C::TurnSubmitted && refresh.UpdateContext != C::NewOpponentTurn))
            return;
        // Both contexts send the marker towards the opponent with a visible slide. The way back to
        // the player waits for OpponentDazuAnimationEndedEvent below.
        StopCheckStartingPlayerCoroutine();
        StartCheck(false, false, false);
    });
    _handlers.Listen<OnGameboardWillTransitionInEvent>([this](const OnGameboardWillTransitionInEvent& event) {
        StopCheckStartingPlayerCoroutine();
        const auto board = CurrentGameboard();
        // While the opponent's roll is still to be animated, the marker is placed at the opponent
        // even if the board already says it is the player's turn. The handler below moves it over
        // once that animation has ended.
        const bool playerTurn = !event.WillAnimateOpponentRoll && board && board->IsPlayerTurn();
        // There is no check for an active marker here, unlike in the other two handlers: the
        // routine runs on the application host and waits there until the animator can take the
        // change.
        StartCheck(true, playerTurn, true);
    });
    _handlers.Listen<OpponentDazuAnimationEndedEvent>([this](const OpponentDazuAnimationEndedEvent& event) {
        if (!IsActiveAndEnabled())
            return;
        const auto board = CurrentGameboard();
        // A tutorial event moves the marker to the player whatever the board says, even with no
        // board at all.
        if (!(board && board->IsPlayerTurn()) && !event.IsTutorial)
            return;
        StopCheckStartingPlayerCoroutine();
        StartCheck(false, true, false);
    });
}

void CurrentPlayerMarker::OnDestroy()
{
    // Handlers go first, so that no event can start a new check after the last one has been
    // stopped.
    _handlers.Clear();
    StopCheckStartingPlayerCoroutine();
}

void CurrentPlayerMarker::StartCheck(bool skipTransition, bool isPlayerTurn, bool onApplicationHost)
{
    // Remembers which host runs the routine, because it has to be stopped on the same one. Call
    // StopCheckStartingPlayerCoroutine first: the old handle and its host are overwritten here.
    _checkOnApplicationHost = onApplicationHost;
    if (onApplicationHost)
        _checkStartingPlayerCoroutine = TandriApplication::StartApplicationCoroutine(
            CheckStartingPlayer(skipTransition, isPlayerTurn), "CurrentPlayerMarker.CheckStartingPlayer");
    else
        _checkStartingPlayerCoroutine = StartCoroutine(CheckStartingPlayer(skipTransition, isPlayerTurn));
}

void CurrentPlayerMarker::StopCheckStartingPlayerCoroutine()
{
    if (!_checkStartingPlayerCoroutine.IsRunning())
        return;
    if (_checkOnApplicationHost)
        TandriApplication::StopApplicationCoroutine(
            _checkStartingPlayerCoroutine, "CurrentPlayerMarker.CheckStartingPlayer");
    else
        StopCoroutine(_checkStartingPlayerCoroutine);
    _checkStartingPlayerCoroutine = {};
}

engine::Routine CurrentPlayerMarker::CheckStartingPlayer(bool skipTransition, bool isPlayerTurn)
{
    // The routine may outlive the marker on the application host: it reaches it through a handle.
    const engine::Handle<CurrentPlayerMarker> self(this);
    while (true) {
        // Looked up again on every pass, since the marker may be destroyed during the wait for the
        // next frame.
        auto* marker = self.Get();
        if (!marker || !marker->_animator)
            co_return;
        if (marker->_animator->IsActiveAndEnabled()) {
            marker->ChangeTurnMarker(skipTransition, isPlayerTurn);
            co_return;
        }
        co_await engine::WaitForNextFrame {};
    }
}

// With skipTransition a trigger puts the marker straight into a resting state. Without it only the
// turn flag changes, and the state machine plays the move clip if the marker rests on the other
// side.
void CurrentPlayerMarker::ChangeTurnMarker(bool skipTransition, bool isPlayerTurn)
{
    if (!_animator)
        return;
    const auto board = CurrentGameboard();
    if (skipTransition) {
        const auto game = board ? board->GameData() : nullptr;
        // A solo game wins over the turn: its trigger is chosen even when isPlayerTurn is true.
        const char* trigger = game && game->HasSoloWinConditionScore() ? AnimationTriggerSoloGameMode
            : isPlayerTurn                                             ? AnimationTriggerCurrentPlayer
                                                                       : AnimationTriggerOpponent;
        // A trigger raised while the marker already stood there is never used up; it must not win over this one.
        for (const char* other :
            {AnimationTriggerCurrentPlayer, AnimationTriggerOpponent, AnimationTriggerSoloGameMode})
            if (other != trigger)
                _animator->ResetTrigger(other);
        _animator->SetTrigger(trigger);
    }
    // A pass-and-play game is played on this device by both players: the marker always shows the local player.
    const bool local = board && board->GameType() == GameType::Local;
    // The flag is needed after a trigger as well. AtPlayer leaves for MoveToOpponent while the
    // flag is false, so a jump to the player with an old false value would slide away again.
    _animator->SetBool(PlayerTurnAttribute, isPlayerTurn || local);
}

// Called by the event at the end of both move clips. The resting clips carry no such event, so a
// jump by trigger announces nothing.
void CurrentPlayerMarker::FinishedAnimatingTurnMarker()
{
    DomainEvents::Raise(PlayerMarkerFinishedAnimationEvent {});
}

namespace scenes {

namespace {

using Type = engine::AnimatorControllerParameterType;

engine::AnimatorControllerParameter Parameter(const char* name, Type type)
{
    engine::AnimatorControllerParameter parameter;
    parameter.Name = name;
    parameter.Type = type;
    return parameter;
}

engine::AnimatorState State(const char* name, std::shared_ptr<engine::AnimationClip> motion,
    std::vector<engine::AnimatorStateTransition> transitions)
{
    engine::AnimatorState state;
    state.Name = name;
    state.Motion = std::move(motion);
    state.Transitions = std::move(transitions);
    return state;
}

engine::AnimatorStateTransition When(const char* destination, engine::AnimatorConditionMode mode, const char* name)
{
    engine::AnimatorStateTransition transition;
    transition.Destination = destination;
    transition.Conditions.push_back({mode, name, 0});
    return transition;
}

// The transition has no condition. If the turn flag flips back during a move, the move still plays
// to its end, and the resting state it reaches then starts the return.
engine::AnimatorStateTransition AtEnd(const char* destination)
{
    engine::AnimatorStateTransition transition;
    transition.Destination = destination;
    transition.HasExitTime = true;
    transition.ExitTime = 1;
    return transition;
}

std::shared_ptr<engine::AnimationClip> Move(const char* name, float from, float to)
{
    auto clip = std::make_shared<engine::AnimationClip>(name, CurrentPlayerMarkerMoveSeconds, false);
    clip->Curves.push_back({"", "CurrentPlayerMarker", "Side",
        engine::AnimationCurve::EaseInOut(0, from, CurrentPlayerMarkerMoveSeconds, to)});
    // Placed at the clip's full length, when the curve has reached its target.
    clip->Events.push_back({CurrentPlayerMarkerMoveSeconds, "FinishedAnimatingTurnMarker", {}});
    return clip;
}

std::shared_ptr<engine::AnimationClip> Still(const char* name, float side)
{
    auto clip = std::make_shared<engine::AnimationClip>(name, 1, true);
    clip->Curves.push_back({"", "CurrentPlayerMarker", "Side", engine::AnimationCurve::Constant(0, 1, side)});
    return clip;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> CurrentPlayerMarkerAnimatorController()
{
    using M = CurrentPlayerMarker;
    using Mode = engine::AnimatorConditionMode;
    // Built once, on the first call, and then shared by every marker. It is handed out as const
    // because a change would affect them all.
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>("CurrentPlayerMarker");
        for (const char* trigger :
            {M::AnimationTriggerCurrentPlayer, M::AnimationTriggerOpponent, M::AnimationTriggerSoloGameMode})
            built->Parameters.push_back(Parameter(trigger, Type::Trigger));
        built->Parameters.push_back(Parameter(M::PlayerTurnAttribute, Type::Bool));

        engine::AnimatorControllerLayer layer;
        layer.Name = "Marker";
        layer.DefaultState = "AtPlayer";
        // When the flag turns false in AtPlayer, MoveToOpponent takes Side from 0 to 1 and
        // AtOpponent then holds it at 1; true leads back the same way. Destinations are matched by
        // name, so they must equal the state names. AtSoloGame has no transitions of its own and
        // ignores the flag.
        layer.States = {
            State("AtPlayer", Still("AtPlayer", 0), {When("MoveToOpponent", Mode::IfNot, M::PlayerTurnAttribute)}),
            State("MoveToOpponent", Move("MoveToOpponent", 0, 1), {AtEnd("AtOpponent")}),
            State("AtOpponent", Still("AtOpponent", 1), {When("MoveToPlayer", Mode::If, M::PlayerTurnAttribute)}),
            State("MoveToPlayer", Move("MoveToPlayer", 1, 0), {AtEnd("AtPlayer")}),
            // A solo game has only the device player to point at.
            State("AtSoloGame", Still("AtSoloGame", 0), {}),
        };
        // These apply from every state, so a trigger can also cut a move short or take the marker
        // out of AtSoloGame.
        layer.AnyStateTransitions = {When("AtPlayer", Mode::If, M::AnimationTriggerCurrentPlayer),
            When("AtOpponent", Mode::If, M::AnimationTriggerOpponent),
            When("AtSoloGame", Mode::If, M::AnimationTriggerSoloGameMode)};
        built->Layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

// The panel is created at playerX, which agrees with Side 0 and with the controller's default
// state, AtPlayer.
CurrentPlayerMarker& BuildCurrentPlayerMarker(
    engine::World& world, engine::GameObject& header, float playerX, float opponentX, float y)
{
    auto& object
        = AddPanel(world, header, "CurrentPlayerMarker", Centered(90, 10, playerX, y), Palette::Gold).GetGameObject();
    // The marker must know its two places before its animation first writes where it stands.
    object.SetActive(false);
    // The animator is added before the marker because Awake looks it up on the same object.
    object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(CurrentPlayerMarkerAnimatorController());
    auto& marker = object.AddComponent<CurrentPlayerMarker>();
    marker._playerX = playerX;
    marker._opponentX = opponentX;
    object.SetActive(true);
    return marker;
}

} // namespace scenes

} // namespace ruvo::ui
