/*
 * Works out where a player lands on leaving a board and rearranges the navigation stack to match.
 * Create picks the behaviour; NavigateBack does the announcements and then calls UpdateViews,
 * which the concrete classes forward to UpdateViewsTo with their own settings. That looks up the
 * screen of origin and hands it to the virtual TransitionTo, which changes the stack at once or,
 * in the snapshot variant, from a screenshot callback. Services are looked up at each use, and
 * each of them may be missing.
 */
#include "game/gameboard/GameboardNavigateBackBehaviour.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardEvents.h"
#include "services/core/DomainEvents.h"

namespace ruvo {
namespace {

template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

} // namespace

IGameboardViewStack* GameboardNavigateBackBehaviour::RootViewStack()
{
    return Service<IGameboardViewStack>();
}

std::shared_ptr<GameboardNavigateBackBehaviour> GameboardNavigateBackBehaviour::Create(
    GameType gameType, GameEventType eventType)
{
    switch (eventType) {
    case GameEventType::None:
        // Only a board without an event reaches the second switch. TreeClimb with a Survivor event
        // therefore returns as a head-to-head game, not as a tree climb.
        break;
    case GameEventType::TournamentsX:
        return std::make_shared<GameboardNavigateBackBehaviourTournamentX>();
    case GameEventType::VictoryRush:
        return std::make_shared<GameboardNavigateBackBehaviourVictoryRush>();
    case GameEventType::FamilyGames:
        return std::make_shared<GameboardNavigateBackBehaviourGameNight>();
    default:
        // Events without a case of their own look at one game type only: Puzzles goes to its own
        // lobby whichever of these events it is.
        if (gameType == GameType::Puzzles) {
            return std::make_shared<GameboardNavigateBackBehaviourZaveVirer>();
        }
        return std::make_shared<GameboardNavigateBackBehaviourPvp>();
    }
    switch (gameType) {
    case GameType::DMS:
        return std::make_shared<GameboardNavigateBackBehaviourDms>();
    case GameType::TreeClimb:
        return std::make_shared<GameboardNavigateBackBehaviourTreeClimb>();
    case GameType::FamilyFeast:
        return std::make_shared<GameboardNavigateBackBehaviourFeast>();
    default:
        return std::make_shared<GameboardNavigateBackBehaviourPvp>();
    }
}

void GameboardNavigateBackBehaviour::NavigateBack(Callback onFinished)
{
    if (auto* stack = RootViewStack()) {
        stack->HideNewGameOverlayIfOnTop();
    }
    // Raised before UpdateViews, so handlers still find the board in the stack.
    DomainEvents::Raise(DynamicGameboardBackNavigateEvent::Instance());
    // The step must be exactly 10; at another step, or without the guidance service, nothing is
    // recorded.
    if (auto* guidance = Service<IGameboardGuidance>();
        guidance && guidance->CurrentCoreLoopOnboardingStep() == RecommendedGamesGuidePlayerToLobby) {
        guidance->RecordFtueStep("core_onboarding", "ftue_complete");
    }
    UpdateViews(std::move(onFinished));
}

std::optional<std::set<GameboardNavigateBackBehaviour::ViewId>>
GameboardNavigateBackBehaviour::FamilyLobbyHashset() const
{
    const auto* stack = RootViewStack();
    const auto lobby = stack ? stack->GetViewModelTypeInStack(FamiliesLobby) : std::nullopt;
    if (!lobby) {
        // No stack and no lobby in it give the same answer, which Kept treats like an empty set.
        return std::nullopt;
    }
    return std::set<ViewId> {*lobby};
}

void GameboardNavigateBackBehaviour::UpdateViewsTo(bool keepFamiliesLobby, Callback onFinished)
{
    const auto* stack = RootViewStack();
    const auto origin = stack ? stack->GetViewModelTypeInStack(OriginViewModel()) : std::nullopt;
    // A missing origin is passed on as nullopt, which sends TransitionTo to the main lobby; the
    // families lobby is then not kept either.
    TransitionTo(origin, keepFamiliesLobby ? FamilyLobbyHashset() : std::nullopt, std::move(onFinished), false);
}

std::set<GameboardNavigateBackBehaviour::ViewId> GameboardNavigateBackBehaviour::Kept(
    ViewId popTo, std::optional<std::set<ViewId>> keep)
{
    auto kept = keep.value_or(std::set<ViewId> {});
    // Without the target in the set, the removal would take it out before Pop could reach it.
    // Keeping {2} and popping to 4 gives {2, 4}.
    kept.insert(popTo);
    return kept;
}

void GameboardNavigateBackBehaviour::TransitionTo(std::optional<ViewId> popToViewModel,
    std::optional<std::set<ViewId>> keepViewModels, Callback onFinished, bool transitionOut)
{
    if (auto* stack = RootViewStack()) {
        if (popToViewModel && stack->IsViewInStack(*popToViewModel)) {
            // Two steps are needed: the removal spares the current view, and Pop then takes that
            // view off. Pop alone would leave unwanted views below the origin.
            stack->RemoveAllUnspecifiedViews(Kept(*popToViewModel, std::move(keepViewModels)), true, transitionOut);
            stack->Pop(*popToViewModel);
        } else {
            stack->PopToMainLobby();
        }
    }
    // The transitions run on.
    if (onFinished) {
        onFinished();
    }
}

// ---- with a snapshot

GameboardNavigateBackBehaviourWithSnapshot::~GameboardNavigateBackBehaviourWithSnapshot()
{
    // Gives back a sprite that is still kept. A screenshot still on its way is handled by its
    // callback, which sees that _alive has expired.
    ReleaseFakeSnapshot();
}

void GameboardNavigateBackBehaviourWithSnapshot::SetFakeSnapshot(std::shared_ptr<uikit::Sprite> sprite)
{
    // Only a null argument returns the old sprite to the service. Passing a new sprite over an old
    // one just replaces the pointer, so call ReleaseFakeSnapshot first.
    if (!sprite && _fakeSnapshot) {
        if (auto* screenshots = Service<IGameboardScreenshots>()) {
            screenshots->ReleaseSprite(_fakeSnapshot);
        }
    }
    _fakeSnapshot = std::move(sprite);
}

void GameboardNavigateBackBehaviourWithSnapshot::TransitionTo(std::optional<ViewId> popToViewModel,
    std::optional<std::set<ViewId>> keepViewModels, Callback onFinished, bool /*transitionOut*/)
{
    auto* stack = RootViewStack();
    auto* screenshots = Service<IGameboardScreenshots>();
    // With nothing to wait for or no origin to pop to, the base version runs and finishes within
    // this call.
    if (!stack || !screenshots || !popToViewModel || !stack->IsViewInStack(*popToViewModel)) {
        GameboardNavigateBackBehaviour::TransitionTo(
            popToViewModel, std::move(keepViewModels), std::move(onFinished), false);
        return;
    }
    auto kept = Kept(*popToViewModel, std::move(keepViewModels));
    // The callback outlives this call, so it owns its copies of the target, the kept views and
    // onFinished. The raw this may be used only after the check of alive.
    screenshots->TakeScreenshotOnEndOfFrame(
        [this, alive = std::weak_ptr<bool>(_alive), popTo = *popToViewModel, kept = std::move(kept),
            onFinished = std::move(onFinished)](std::shared_ptr<uikit::Sprite> sprite) {
            // The behaviour has gone: the sprite goes straight back, the stack is left as it is
            // and onFinished is not called.
            if (alive.expired()) {
                if (auto* screenshots = Service<IGameboardScreenshots>(); screenshots && sprite) {
                    screenshots->ReleaseSprite(sprite);
                }
                return;
            }
            // A null sprite means there is no picture; the stack still changes and onFinished
            // still runs.
            if (sprite) {
                ReleaseFakeSnapshot();
                SetFakeSnapshot(std::move(sprite));
            }
            // Looked up again because the stack may have gone while the screenshot was pending.
            if (auto* stack = RootViewStack()) {
                stack->RemoveAllUnspecifiedViews(kept, true, false);
                stack->Pop(popTo);
            }
            if (onFinished) {
                onFinished();
            }
        });
}

} // namespace ruvo
