/*
 * Plays the intro before a gameboard opens, as one coroutine at a time. RunTransitionAnimation
 * starts Run, which resets the state, lets ShowPregameAnimation prepare the flying avatars and
 * show the overlay, then opens the board, waits for its entrance, dismisses the overlay, destroys
 * the temporary avatars and raises the completed event. Scene objects are held through handles and
 * fetched again after waits, because they may have gone in the meantime. Timings come from the
 * registered overlay and are 0 without one, in which case the waits are skipped.
 */
#include "features/presentation/PregameAnimationService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/games/GameStatus.h"
#include "core/games/LocalGameData.h"
#include "core/social/RivalryDto.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/presentation/PreGameOverlayViewModel.h"
#include "features/root/HeaderViewModel.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "features/tutorial/ITutorialManager.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameEventData.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/GameData.h"
#include "game/model/GameStateBase.h"
#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureService.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SplashScreens.h"
#include "ui/widgets/TransformExtensions.h"

namespace ruvo::ui {

namespace {

// The handle holds a plain component, so the type is checked at each use. The result is null when
// the handle is empty, and callers have to test it.
PreGameOverlayViewModel* Overlay(const engine::Handle<engine::Component>& handle)
{
    return dynamic_cast<PreGameOverlayViewModel*>(handle.Get());
}

// A missing feature service counts as the feature being off.
bool HeadToHeadEndOfGameAnimationsV2()
{
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    return features && features->HasFeature("Head2HeadEndOfGameAnimationsV2");
}

// Accepts null, so that a handle whose object has already gone can be passed straight in.
void DestroyLater(engine::GameObject* object)
{
    if (object)
        object->GetWorld().Destroy(object);
}

// A copy of the object made under its own parent (so it keeps its place), then moved under the new one keeping its
// world position.
engine::GameObject& CopyUnder(const engine::GameObject& original, engine::GameObject* parent)
{
    auto& copy = engine::Instantiate(original, original.Parent());
    // Without a new parent, as when there is no root canvas, the copy simply stays beside the
    // original.
    if (parent && copy.Parent() != parent)
        TransformExtensions::SetParentKeepingWorldPosition(copy, parent);
    return copy;
}

// Only the opacity changes: the object stays active, so its components keep running. An existing
// group is reused rather than a second one added.
void MakeInvisible(engine::GameObject& object)
{
    auto* group = object.GetComponent<uikit::CanvasGroup>();
    if (!group)
        group = &object.AddComponent<uikit::CanvasGroup>();
    group->Alpha = 0;
}

} // namespace

PregameAnimationService::PregameAnimationService() = default;

// A run can outlive the service. Its end-of-run guard looks at this flag before it touches the
// service, so the flag has to be lowered here.
PregameAnimationService::~PregameAnimationService()
{
    *_alive = false;
}

void PregameAnimationService::SetIsTransitioning(bool transitioning)
{
    // Stored before the event is raised, so a listener that asks the service reads the new value.
    _isTransitioning = transitioning;
    DomainEvents::Raise(PregameAnimationTransitionChangeEvent(transitioning));
}

bool PregameAnimationService::ShouldShowPregameAnim(const ruvo::GameData& gameData, bool isOnboardingBotGame) const
{
    // The bot game is judged by the tutorial's cached state instead of the game data. No state
    // counts as not yet played, and so does a last turn index of 0 on both sides.
    if (isOnboardingBotGame) {
        const auto* tutorial = CommonServiceFactory::GetServiceIfExists<ITutorialManager>();
        const auto state = tutorial ? tutorial->CachedCatBotGameState() : nullptr;
        return !state || (state->DevicePlayerLastTurnIndex() == 0 && state->OpponentPlayerLastTurnIndex() == 0);
    }
    const auto device = gameData.DevicePlayer();
    const auto state = device ? device->GetGameStateBase() : nullptr;
    // Here a missing player or state means no intro, the reverse of the bot game above. One turn
    // taken by the device player is enough to rule it out.
    if (!state || state->TurnCount() != 0)
        return false;
    const auto status = gameData.GameStatus();
    return status == GameStatus::Searching || status == GameStatus::Playing || status == GameStatus::Requested;
}

// Gives 0 without a splash manager, which the caller takes as no wait.
float PregameAnimationService::WaitHideLoadingDelay() const
{
    const auto* splash = CommonServiceFactory::GetServiceIfExists<shell::SplashScreenManager>();
    return splash ? splash->HideLoadingDelay() : 0;
}

// Each getter asks for the registered overlay anew instead of using the run's handle, so it also
// works outside a run.
#define RUVO_OVERLAY_TIMING(Name, Property)                                                                            \
    float PregameAnimationService::Name() const                                                                        \
    {                                                                                                                  \
        const auto* overlay = PreGameOverlayViewModel::Registered();                                                   \
        return overlay ? overlay->Property() : 0;                                                                      \
    }
// The macro takes two names because they can differ: DismissPreGameDelay reads
// DismissPreGameOverlayDelay.
RUVO_OVERLAY_TIMING(ShowGameboardDelay, ShowGameboardDelay)
RUVO_OVERLAY_TIMING(DismissPreGameDelay, DismissPreGameOverlayDelay)
RUVO_OVERLAY_TIMING(AvatarAnimationInDelay, AvatarAnimationInDelay)
RUVO_OVERLAY_TIMING(AvatarAnimationOutDelay, AvatarAnimationOutDelay)
RUVO_OVERLAY_TIMING(AvatarAnimationInDuration, AvatarAnimationInDuration)
RUVO_OVERLAY_TIMING(AvatarAnimationOutDuration, AvatarAnimationOutDuration)
#undef RUVO_OVERLAY_TIMING

void PregameAnimationService::AddPlayerAvatarAnimationInStep(
    PreGameAvatarAnimation* animation, uikit::RectTransform* target)
{
    // With no overlay the origin is null. The step's third value is the out delay, which is stored
    // with the step in; the step out passes 0.
    const auto* overlay = PreGameOverlayViewModel::Registered();
    if (animation)
        animation->AddAnimationStep({target, AvatarAnimationInDuration(), AvatarAnimationOutDelay(),
            overlay ? overlay->PlayerAvatarAnimationOrigin() : nullptr});
}

void PregameAnimationService::AddOpponentAvatarAnimationInStep(
    PreGameAvatarAnimation* animation, uikit::RectTransform* target)
{
    // Mirrors the device player's step, with the opponent's origin.
    const auto* overlay = PreGameOverlayViewModel::Registered();
    if (animation)
        animation->AddAnimationStep({target, AvatarAnimationInDuration(), AvatarAnimationOutDelay(),
            overlay ? overlay->OpponentAvatarAnimationOrigin() : nullptr});
}

void PregameAnimationService::AddAvatarAnimationOutStep(PreGameAvatarAnimation* animation, uikit::RectTransform* target)
{
    // Added after the step in, and without an origin of its own. A null animation means that this
    // avatar was not prepared, and is skipped.
    if (animation)
        animation->AddAnimationStep({target, AvatarAnimationOutDuration(), 0});
}

// Clears what the previous run left behind. It leaves _running and _isTransitioning alone, since
// the first is already set when Run calls it.
void PregameAnimationService::Init()
{
    // A handle that still points at an overlay is kept; only an empty one is looked up again.
    if (!_preGameOverlayView)
        _preGameOverlayView = PreGameOverlayViewModel::Registered();
    _isGameboardServiceVisible = false;
    _isPreGameOverlayVisible = false;
    _skipGameboardSnapshot = false;
    _didShowPregameAnim = false;
    _tournamentXDto.reset();
    // This drops the handles only; destroying the copies is the job of Run.
    _tempClones.clear();
    _deviceAvatarVm = nullptr;
    _opponentAvatar = nullptr;
    _deviceAvatarAnimation = nullptr;
    _opponentAvatarAnimation = nullptr;
    _avatarTargetContainer = nullptr;
}

// Null until the avatar has been prepared, or when it could not be. The method that adds the step
// out accepts that.
PreGameAvatarAnimation* PregameAnimationService::DeviceAvatarAnimation() const
{
    return dynamic_cast<PreGameAvatarAnimation*>(_deviceAvatarAnimation.Get());
}

PreGameAvatarAnimation* PregameAnimationService::OpponentAvatarAnimation() const
{
    return dynamic_cast<PreGameAvatarAnimation*>(_opponentAvatarAnimation.Get());
}

void PregameAnimationService::OpenGameboard(bool isOnboardingBotGame,
    const std::function<void(bool, bool)>& showGameboardAction, bool didShowPregameAnim, bool skipGameboardSnapshot)
{
    // The bot game's board gets false for the snapshot flag whatever the caller passed, and
    // neither visibility flag changes.
    if (isOnboardingBotGame) {
        if (showGameboardAction)
            showGameboardAction(didShowPregameAnim, false);
        return;
    }
    // Set before the action runs, so code called from it already sees the board as visible; the
    // overlay's flag is cleared only afterwards.
    _isGameboardServiceVisible = true;
    if (showGameboardAction)
        showGameboardAction(didShowPregameAnim, skipGameboardSnapshot);
    _isPreGameOverlayVisible = false;
}

void PregameAnimationService::RunTransitionAnimation(PregameTransition transition)
{
    if (_running) {
        // The services refuse a second opening while one runs; one that comes anyway opens without the intro, so it
        // cannot disturb the run's state.
        engine::Console::LogWarning("PreGameAnimationService - an opening is already running; showing the board.");
        // Both flags are false: no intro was shown and the snapshot is not skipped.
        if (transition.ShowAction)
            transition.ShowAction(false, false);
        return;
    }
    if (!TandriApplication::IsActive()) {
        // No routine host (a headless start without the framework's application object): no intro.
        Init();
        // Opens the board within this call and then raises the completed event with false, so
        // listeners still hear of an end although no routine ran.
        OpenGameboard(false, transition.ShowAction, false, false);
        _isTransitioning = false;
        DomainEvents::Raise(PregameAnimationCompletedEvent(false, transition.Gameboard));
        return;
    }
    // Set before the start: if it came after, a routine that finished within the call would leave
    // the flag up, and later openings would lose their intro.
    _running = true;
    TandriApplication::StartApplicationCoroutine(
        Run(std::move(transition)), "PregameAnimationService.RunTransitionAnimation");
}

// Calling this twice in a row is harmless, and a finished run does so: once in its last steps and
// once from the guard.
void PregameAnimationService::EndRun()
{
    _running = false;
    // Directly, without the change event: the services only announce the start.
    _isTransitioning = false;
}

// Only logs. The run goes on, so Run tests both pointers again wherever it dereferences them.
void PregameAnimationService::ValidateData(const PregameTransition& transition, const ViewModel* gameboardVm) const
{
    if (!transition.GameData)
        engine::Console::LogError("Pre Game Animation - Game Data is Null");
    if (!gameboardVm)
        engine::Console::LogError("Pre Game Animation - GameboardViewModel is Null");
}

// The transition is taken by value, so it lives in the coroutine across every wait. That is also
// why ShowPregameAnimation may hold it by reference.
engine::Routine PregameAnimationService::Run(PregameTransition transition)
{
    // However the run ends (finished, or stopped with its host), the next opening is not blocked.
    struct EndOfRun {
        // The raw pointer is used only if the shared flag still exists and is true, since the
        // routine may be torn down after the service has been destroyed.
        PregameAnimationService* Service;
        std::weak_ptr<bool> Alive;
        ~EndOfRun()
        {
            if (const auto alive = Alive.lock(); alive && *alive)
                Service->EndRun();
        }
    } endOfRun {this, _alive};

    Init();
    // The cast gives null for a screen that is not a view model; the steps that need one are then
    // left out.
    auto* gameboardVm = dynamic_cast<ViewModel*>(transition.Screen);
    ValidateData(transition, gameboardVm);
    // Either sign is enough: the tutorial's own screen class, or the game's start context.
    _isOnboardingBotGame = dynamic_cast<TutorialNewGameboardViewModelVeo*>(transition.Screen) != nullptr
        || (transition.GameData && transition.GameData->StartContext() == StartContext::FTUEForcedBotPlayGame);
    const bool qualifies = transition.GameData && ShouldShowPregameAnim(*transition.GameData, _isOnboardingBotGame);
    // A tournament scene about to load gets the intro even if the game itself does not qualify,
    // for example after a first turn. Without an overlay there is no intro in either case.
    if (Overlay(_preGameOverlayView) && (qualifies || transition.WillLoadTournamentScene))
        co_await ShowPregameAnimation(transition, gameboardVm);

    // When this holds, the show action is not called here. With the feature on, an untouched game
    // in Playing is left to the loading flow, while a bot game is still opened here. The game is
    // checked again instead of reusing the earlier result, as its state may have changed during
    // the intro.
    const bool loadingFlowOpens = transition.WillLoadTournamentScene
        || (HeadToHeadEndOfGameAnimationsV2() && !_isOnboardingBotGame && transition.GameData
            && ShouldShowPregameAnim(*transition.GameData, false));
    if (!loadingFlowOpens)
        OpenGameboard(_isOnboardingBotGame, transition.ShowAction, _didShowPregameAnim, _skipGameboardSnapshot);

    // This depends on a registered overlay, not on whether the intro was shown, so a board opened
    // without the intro waits here too.
    if (const float delay = DismissPreGameDelay(); delay > 0)
        co_await engine::WaitForSeconds {delay};
    if (auto* overlay = Overlay(_preGameOverlayView))
        overlay->BeginDismissAnimation();

    // The lambda keeps its own copy of the callback. A missing callback counts as complete at
    // once.
    auto isComplete = transition.IsComplete;
    engine::WaitUntil untilComplete([isComplete] { return !isComplete || isComplete(); }, CompletionWaitSeconds);
    // False means that the time limit ran out. The run only warns and then cleans up as usual, so
    // a board that never reports cannot keep the overlay up.
    if (!co_await untilComplete)
        engine::Console::LogWarning("PreGameAnimationService - the gameboard's entrance did not complete in time.");

    // Hidden only after the entrance has completed or timed out, so the overlay stays up while the
    // board comes in.
    if (auto* overlay = Overlay(_preGameOverlayView))
        overlay->Dismiss();
    // The list holds copies only. An avatar that flew as the header's own widget is not in it and
    // stays in place.
    for (const auto& temporary : _tempClones)
        DestroyLater(temporary.Get());

    // Done before the event, so listeners find the service idle.
    EndRun();
    const bool isActive = gameboardVm && gameboardVm->GetGameObject().ActiveInHierarchy();
    DomainEvents::Raise(PregameAnimationCompletedEvent(isActive, transition.Gameboard));
}

engine::Routine PregameAnimationService::ShowPregameAnimation(
    const PregameTransition& transition, ViewModel* gameboardVm)
{
    // Both are set before the first wait, and Run passes them on when it opens the board.
    _skipGameboardSnapshot = true;
    _didShowPregameAnim = true;
    // Run has tested the overlay before coming here, so this first use needs no check; the one
    // after the waits does.
    auto* overlay = Overlay(_preGameOverlayView);
    // The search includes inactive objects, because the overlay is still hidden at this point.
    if (auto* container = overlay->GetGameObject().GetComponentInChildren<PreGameAvatarTargetContainer>(true))
        _avatarTargetContainer = &container->GetGameObject();
    else
        engine::Console::LogError("PreGameAnimationService - Avatar Target Container is null.");

    PrepareDevicePlayerAvatarAnimation();
    PrepareOpponentAvatarAnimation(transition);
    if (gameboardVm)
        AddAvatarAnimationOutSteps(*gameboardVm);
    co_await engine::WaitForNextFrame {};

    _isPreGameOverlayVisible = true;
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // While a splash screen is on top it would cover the intro, so its hide delay is waited out
    // first.
    if (stack && dynamic_cast<shell::SplashScreensViewModelV2*>(stack->GetViewModelOnTop())) {
        if (const float delay = WaitHideLoadingDelay(); delay > 0)
            co_await engine::WaitForSeconds {delay};
    }
    // Fetched again, since the overlay may have been destroyed during the waits above. Returning
    // hands control back to Run, which goes on with the opening.
    overlay = Overlay(_preGameOverlayView);
    if (!overlay)
        co_return;
    // The tournament is null unless the opponent's preparation fetched one.
    overlay->Show(transition.GameData, transition.EventData, transition.Rivalry, _tournamentXDto);
    // With the overlay's default timings the flight event comes 0.7 s after Show and the board
    // opens 2.5 s later, at 3.2 s. Run then waits 2 s more, so the dismissal starts at 5.2 s.
    if (const float delay = AvatarAnimationInDelay(); delay > 0)
        co_await engine::WaitForSeconds {delay};
    // By now each avatar has all its steps, and none is added after this.
    DomainEvents::Raise(PreGameAvatarAnimationEvent(AnimationType::Head2Head));
    if (const float delay = ShowGameboardDelay(); delay > 0)
        co_await engine::WaitForSeconds {delay};
}

// Child 0 is the device player's landing spot and child 1 the opponent's, so their order in the
// layout matters. A container with one child gives null for index 1.
uikit::RectTransform* PregameAnimationService::TargetChild(std::size_t index) const
{
    const auto* container = _avatarTargetContainer.Get();
    if (!container || container->ChildCount() <= index)
        return nullptr;
    return uikit::RectTransform::Of(*container->GetChild(index));
}

// Null without the service or its canvas, in which case copies stay under the original's parent.
engine::GameObject* PregameAnimationService::RootCanvasObject() const
{
    const auto* root = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    const auto* canvas = root ? root->RootCanvas() : nullptr;
    return canvas ? &canvas->GetGameObject() : nullptr;
}

void PregameAnimationService::PrepareDevicePlayerAvatarAnimation()
{
    const auto* header = CommonServiceFactory::GetServiceIfExists<HeaderViewModel>();
    // Inactive children count as well, so a hidden header still supplies its avatar.
    auto* widget = header ? header->GetGameObject().GetComponentInChildren<AvatarViewModelVeo>(true) : nullptr;
    _deviceAvatarVm = widget;
    if (!widget) {
        // The temporary avatars copy the header's widget: without it neither flies, and the rest of the intro plays.
        engine::Console::LogWarning("PreGameAnimationService - no header avatar; the avatars do not fly.");
        return;
    }
    engine::GameObject* source = &widget->GetGameObject();
    // A visible widget flies itself. A hidden one cannot be seen moving, so a copy under the root
    // canvas takes its place and is listed for destruction.
    if (!widget->IsActiveAndEnabled()) {
        auto& copy = CopyUnder(widget->GetGameObject(), RootCanvasObject());
        copy.SetActive(true);
        PreGameAvatarAnimation::StripClone(copy);
        MakeInvisible(copy);
        _tempClones.emplace_back(&copy);
        source = &copy;
    }
    auto& animation = source->AddComponent<PreGameAvatarAnimation>();
    _deviceAvatarAnimation = &animation;
    AddPlayerAvatarAnimationInStep(&animation, TargetChild(0));
}

void PregameAnimationService::PrepareOpponentAvatarAnimation(const PregameTransition& transition)
{
    engine::GameObject* source = nullptr;
    if (auto* from = transition.InitiatedFrom.Get()) {
        if (auto* widget = from->GetComponentInChildren<AvatarViewModelVeo>(true))
            source = &widget->GetGameObject();
        else
            engine::Console::LogError("PreGameAnimationService - Opponent Avatar ViewModel is null.");
    } else if (auto* device = dynamic_cast<AvatarViewModelVeo*>(_deviceAvatarVm.Get())) {
        // A stand-in made from the header's widget, one canvas width to the right of it, showing the opponent.
        auto& temporary = CopyUnder(device->GetGameObject(), RootCanvasObject());
        temporary.SetName("OpponentAvatar-TEMP");
        temporary.SetActive(true);
        // The header's avatar may carry the device player's flight already; the stand-in gets its own.
        for (auto* flight : temporary.GetComponents<PreGameAvatarAnimation>())
            temporary.GetWorld().DestroyImmediate(flight);
        if (auto* widget = temporary.GetComponent<AvatarViewModelVeo>()) {
            if (transition.GameData)
                widget->SetPlayer(transition.GameData->OpponentPlayer());
        }
        if (transition.GameData && transition.EventData)
            CustomizeAvatarPerEvent(transition);
        if (auto* rect = uikit::RectTransform::Of(temporary)) {
            const auto* root = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
            auto position = uikit::RectTransform::Of(device->GetGameObject())->Position();
            position.X += root ? root->CoreCanvasSizeDelta().X : 0;
            position.Z = 0;
            TransformExtensions::SetWorldPosition(*rect, position);
            // Moving under another parent while keeping the world position can change the local
            // scale, so it is set back to 1.
            rect->SetLocalScale({1, 1, 1});
        }
        MakeInvisible(temporary);
        _tempClones.emplace_back(&temporary);
        source = &temporary;
    }
    _opponentAvatar = source;
    if (!source)
        return;
    auto& animation = source->AddComponent<PreGameAvatarAnimation>();
    _opponentAvatarAnimation = &animation;
    AddOpponentAvatarAnimationInStep(&animation, TargetChild(1));
}

void PregameAnimationService::CustomizeAvatarPerEvent(const PregameTransition& transition)
{
    // The caller has checked that there is event data. For other events the tournament stays null,
    // as Init left it.
    if (transition.EventData->EventType != GameEventType::TournamentsX)
        return;
    // The tournament's art and rewards go to the overlay.
    if (const auto* tournaments = CommonServiceFactory::GetSeam<ITournamentsXManager>())
        _tournamentXDto = tournaments->GetTournamentByID(transition.EventData->EventId);
}

void PregameAnimationService::AddAvatarAnimationOutSteps(ViewModel& gameboardVm)
{
    std::vector<uikit::RectTransform*> spots;
    auto& board = gameboardVm.GetGameObject();
    // The bot game's board marks its landing spots with a component of their own; other boards use
    // the avatars in their scores.
    if (_isOnboardingBotGame) {
        for (auto* target : board.GetComponentsInChildren<PreGameAvatarLandingTarget>(true))
            spots.push_back(uikit::RectTransform::Of(target->GetGameObject()));
    } else if (auto* scores = board.GetComponentInChildren<GameboardScoresViewModel>(true)) {
        // From here on the container is the board's scores and no longer the overlay's.
        _avatarTargetContainer = &scores->GetGameObject();
        for (auto* avatar : scores->GetGameObject().GetComponentsInChildren<AvatarViewModelVeo>(true))
            spots.push_back(uikit::RectTransform::Of(avatar->GetGameObject()));
    }
    // With fewer than two spots neither avatar gets a step out, so one never flies off alone.
    if (spots.size() < 2)
        return;
    // The pairing goes by search order: the first spot found belongs to the device player, the
    // second to the opponent. Further spots are ignored.
    AddAvatarAnimationOutStep(DeviceAvatarAnimation(), spots[0]);
    AddAvatarAnimationOutStep(OpponentAvatarAnimation(), spots[1]);
}

} // namespace ruvo::ui
