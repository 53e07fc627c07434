/*
 * Reveals a puzzle board's elements one by one and keeps the rest of the screen in step with them.
 * Prepare hides the elements and sets a pending flag, which StartIntro consumes, whether the
 * slides event or the fallback timer calls it, so one entry gives at most one intro. IntroRoutine
 * then raises an event per element and, after the last wait, runs the end steps that clear the
 * board's need for an intro and let the opponent's pending roll play. Coroutine handles are kept
 * so that a new start replaces an old routine, and event handlers are kept as closures that undo
 * their own registration.
 */
#include "features/gameboard/PuzzleBoardIntro.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/PuzzleBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/EventGameTurnSubmitter.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace ruvo::ui {

namespace {

constexpr std::string_view FlyingMultiplier = "flying_multiplier";
constexpr std::string_view LoopingCategory = "looping_category";

// T has to be named by the caller, since it cannot be deduced from a lambda. The closure holds its
// own copy of the registration handle, so calling it later needs nothing but the list.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

// Null when the board has another kind of layout. The pointer owns nothing, so it may be used just
// as long as the caller holds the board.
const PuzzleGameLayout* LayoutOf(const DynamicGameboard& board)
{
    return dynamic_cast<const PuzzleGameLayout*>(board.GameLayout().get());
}

} // namespace

void PuzzleBoardIntro::SetPuzzleElementSpeedUpInputEnabled(bool enabled)
{
    // The field is written before the announcement, so a listener that reads the property back
    // gets the new value.
    _speedUpInputEnabled = enabled;
    _screen.RaisePropertyChanged("PuzzleElementSpeedUpInputEnabled", engine::Value(enabled));
}

// The player's elements come first, then the opponent's. Null entries are skipped, and without a
// board the list is empty.
std::vector<std::shared_ptr<PuzzleElement>> PuzzleBoardIntro::FlyingMultiplierElements() const
{
    std::vector<std::shared_ptr<PuzzleElement>> elements;
    auto board = _screen.CurrentDynamicGameboard();
    if (!board)
        return elements;
    auto add = [&elements](const PuzzleElementMap& map) {
        for (const auto& [id, element] : map)
            if (element && element->PuzzleType() == FlyingMultiplier)
                elements.push_back(element);
    };
    if (const auto* player = board->PlayerPuzzleElements())
        add(*player);
    if (const auto opponent = board->OpponentPuzzleElements())
        add(*opponent);
    return elements;
}

void PuzzleBoardIntro::Prepare()
{
    // Everything is reset before the board is asked, so that a board without an intro does not
    // inherit the pending flag, the tap input or hidden elements from an earlier entry.
    _needToAnimatePuzzleElements = false;
    SetPuzzleElementSpeedUpInputEnabled(false);
    DomainEvents::Raise(PuzzleElementVisibilityEvent {true});
    auto board = _screen.CurrentDynamicGameboard();
    if (!board || !board->RequiresPuzzleIntroAnimation())
        return;
    _needToAnimatePuzzleElements = true;
    SetPuzzleElementSpeedUpInputEnabled(true);
    DomainEvents::Raise(PuzzleElementVisibilityEvent {false});
    // A timer left from an earlier entry would cut the new wait short: entering at 0 s and again
    // at 3 s, the old one would fire at 5 s, after 2 s of the second wait.
    _screen.StopCoroutine(_startWaitRoutine);
    if (_screen.GetGameObject().ActiveInHierarchy())
        _startWaitRoutine = _screen.StartCoroutine(StartWhenSlidesDoNotReport());
}

engine::Routine PuzzleBoardIntro::StartWhenSlidesDoNotReport()
{
    co_await engine::WaitForSeconds {StartWaitLimitSeconds};
    // The fallback does not know the kind of level, so it passes false and no cells glow at the
    // end.
    if (_needToAnimatePuzzleElements)
        StartIntro(false);
}

void PuzzleBoardIntro::StartIntro(bool isDWTutorialLevel)
{
    if (!_needToAnimatePuzzleElements)
        return;
    // Cleared before the routine starts, so a second slides report, or the timer after the report,
    // returns at the check above.
    _needToAnimatePuzzleElements = false;
    _screen.StopCoroutine(_startWaitRoutine);
    _screen.StopCoroutine(_puzzleElementIntroRoutine);
    if (_screen.GetGameObject().ActiveInHierarchy())
        _puzzleElementIntroRoutine = _screen.StartCoroutine(IntroRoutine(isDWTutorialLevel));
}

void PuzzleBoardIntro::Stop()
{
    _screen.StopCoroutine(_puzzleElementIntroRoutine);
    _screen.StopCoroutine(_startWaitRoutine);
}

void PuzzleBoardIntro::PuzzleElementSpeedUpIntroAnimation()
{
    // The comparison with a small tolerance makes every further tap a no-op. The speed goes back
    // to 1 when the next IntroRoutine begins.
    if (std::fabs(_speedMultiplier - PuzzleElementIntroAnimationSpeedUpMultiplier) < 1e-4f)
        return;
    _speedMultiplier = PuzzleElementIntroAnimationSpeedUpMultiplier;
    _screen.RaiseTrigger(PuzzleIntroAnimationSpeedUpTrigger, engine::Value(_speedMultiplier));
}

engine::Routine PuzzleBoardIntro::IntroRoutine(bool isDWTutorialLevel)
{
    _speedMultiplier = 1;
    _screen.RaiseTrigger(PuzzleIntroAnimationSpeedUpTrigger, engine::Value(_speedMultiplier));
    auto board = _screen.CurrentDynamicGameboard();
    const auto* elements = board ? board->PlayerPuzzleElements() : nullptr;
    if (!elements)
        co_return;
    // Holds shared pointers across the waits, so the reveal does not depend on the board's map
    // staying unchanged from frame to frame.
    std::vector<std::shared_ptr<PuzzleElement>> ordered;
    ordered.reserve(elements->size());
    std::set<int> tutorialCells;
    for (const auto& [id, element] : *elements) {
        if (!element)
            continue;
        // Collected ahead of the looping category check, so those cells glow too although they
        // play no intro. The set gives each cell one glow, in ascending order.
        if (isDWTutorialLevel)
            tutorialCells.insert(element->CellId());
        if (element->PuzzleType() != LoopingCategory)
            ordered.push_back(element);
    }
    // Stable, so elements of equal weight keep the order of the board's map.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& a, const auto& b) { return a->AnimationOrderWeight() < b->AnimationOrderWeight(); });
    for (const auto& element : ordered) {
        DomainEvents::Raise(IntroAnimationTriggerEvent {element->CellId(), element->PuzzleType()});
        // The clock counts scaled time, so a tap takes effect within the current wait: tapped at
        // 0.2 s, the remaining 0.3 s pass in 0.15 s. The wait also follows the last element, which
        // gives it time before the end steps. With no element to show, the end steps run at once.
        double clock = 0;
        while (clock < PuzzleElementIntroAnimationTriggerInterval) {
            co_await engine::WaitForNextFrame {};
            clock += _screen.GetWorld().GetTime().DeltaTime() * _speedMultiplier;
        }
    }
    SetPuzzleElementSpeedUpInputEnabled(false);
    for (int cell : tutorialCells)
        DomainEvents::Raise(CategoryCellGlowAnimationEvent {cell});
    if (board)
        board->DisableRequiresIntroAnimation();
    _screen.PlayPendingOpponentRoll();
}

bool PuzzleBoardIntro::IsPuzzlesGame() const
{
    auto board = _screen.Gameboard();
    return board && board->GameType() == GameType::Puzzles;
}

void PuzzleBoardIntro::TryPlayFakeTurnIfNeeded()
{
    auto board = _screen.CurrentDynamicGameboard();
    auto current = _screen.Gameboard();
    if (!board || !current || current->GameType() != GameType::Puzzles || current->IsGameOver())
        return;
    // One routine at a time: asking again replaces the waiting one.
    _screen.StopCoroutine(_fakeTurnRoutine);
    if (_screen.GetGameObject().ActiveInHierarchy())
        _fakeTurnRoutine = _screen.StartCoroutine(FakeTurnRoutine());
}

engine::Routine PuzzleBoardIntro::FakeTurnRoutine()
{
    while (true) {
        // Read again each frame, because the screen may change its game during the wait. No game
        // or no submitter ends the wait as well as an idle one does.
        auto current = _screen.Gameboard();
        if (!current || !current->TurnSubmitter() || !current->TurnSubmitter()->IsSubmittingTurn())
            break;
        co_await engine::WaitForNextFrame {};
    }
    if (auto board = _screen.CurrentDynamicGameboard())
        board->SubmitFakePuzzleTurnIfNeeded();
}

// Both sides' elements are sent whichever side is meant; isPlayer tells the receiver which one
// changed. Without a puzzle layout the event still goes out, with its element fields left at their
// defaults.
void PuzzleBoardIntro::RaiseElementsUpdate(bool isPlayer) const
{
    auto board = _screen.CurrentDynamicGameboard();
    const auto* layout = board ? LayoutOf(*board) : nullptr;
    UpdatePuzzleElementsEvent update;
    update.IsPlayer = isPlayer;
    if (layout) {
        update.PlayerPuzzleElements = layout->PlayerPuzzleElements;
        update.OpponentPuzzleElements = layout->OpponentPuzzleElements;
    }
    DomainEvents::Raise(update);
}

void PuzzleBoardIntro::OnAnimationEnded(const AnimationEndedEvent& event)
{
    if (!_screen.IsActiveAndEnabled() || !_screen.IsVisibleInHierarchy())
        return;
    auto current = _screen.Gameboard();
    // HasGameData is tested before GameData is dereferenced. This step and the sound lookup below
    // are independent, and a name missing from the table plays nothing.
    if (event.AnimationName == "UpdatePlayerPuzzleElements" && current && current->HasGameData()
        && current->GameData()->IsUsingPuzzle())
        RaiseElementsUpdate(true);
    static const std::map<std::string, std::string> sounds = {{"DW_IceSubmit", "Ice_Break"}, {"DW_Bubbles", "Bubbles"},
        {"DW_Bubble_Pop", "Bubble_Pop"}, {"DW_Flying_Multiplier", "Flying_Multiplier"}};
    if (auto sound = sounds.find(event.AnimationName); sound != sounds.end())
        if (auto* audio = CommonServiceFactory::GetServiceIfExists<AudioManager>())
            audio->Play(sound->second);
}

void PuzzleBoardIntro::RegisterHandlers()
{
    // A filled list means the handlers are already in place. Registering again would handle each
    // event twice.
    if (!_unregister.empty())
        return;
    Listen<PregameAndTutorialSlidesCompletedEvent>(_unregister,
        [this](const PregameAndTutorialSlidesCompletedEvent& event) { StartIntro(event.IsDWTutorialLevel); });
    Listen<DelayedResponsePuzzleElementUpdate>(_unregister, [this](const DelayedResponsePuzzleElementUpdate&) {
        auto current = _screen.Gameboard();
        // IsPuzzlesGame must come first: it is what proves that current is not null. An update
        // that arrives during the submission animation is dropped here; OnAnimationEnded sends one
        // when the elements' animation ends.
        if (IsPuzzlesGame() && _screen.CurrentDynamicGameboard() && !current->IsSubmissionAnimationInProgress())
            RaiseElementsUpdate(true);
    });
    Listen<OpponentDieMovedtoScoreboardEvent>(_unregister, [this](const OpponentDieMovedtoScoreboardEvent&) {
        if (IsPuzzlesGame() && _screen.CurrentDynamicGameboard())
            RaiseElementsUpdate(false);
        // Outside the condition, since the call makes its own checks of board, game type and game
        // over.
        TryPlayFakeTurnIfNeeded();
    });
}

void PuzzleBoardIntro::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    // Emptying the list lets RegisterHandlers work again and makes a second call, such as the
    // destructor's, do nothing.
    _unregister.clear();
}

} // namespace ruvo::ui
