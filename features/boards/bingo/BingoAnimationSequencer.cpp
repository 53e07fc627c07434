/*
 * Turns the line events of a Bingo board into runs of one serial sequence, filled with freshly
 * added step components, and plays the runs one at a time. Events that come during a run wait in a
 * deque: StartSequence builds and starts a run, OnSequenceComplete tears it down, and
 * StartNextQueued begins the next one a frame later. The completion callbacks, the scroll and the
 * time-out carry the run number they were made for and compare it with _run before they act.
 * _isPlaying blocks input and may fall early, while _isSequencePlaying holds until the run is
 * over. The celebration's view model registers its animation through the gameboard screen.
 */
#include "features/boards/bingo/BingoAnimationSequencer.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/bingo/BingoCellViewModel.h"
#include "features/boards/bingo/BingoScoreSheetViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TweenControllers.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// The first animation on the object or below it.
Sequenceable* AnimationOf(engine::GameObject* object)
{
    return object ? object->GetComponentInChildren<Sequenceable>(true) : nullptr;
}

// The view a star info's view model slot points at (a handle set by BingoStarViewModel).
BingoStarViewModel* StarView(const BingoStarInfo& star)
{
    // The cast is unchecked, so the slot must hold exactly this handle type. Null comes back both
    // for an empty slot and for a handle whose view is gone.
    const auto handle = std::static_pointer_cast<engine::Handle<BingoStarViewModel>>(star.BingoStarViewModel);
    return handle ? handle->Get() : nullptr;
}

} // namespace

void BingoAnimationSequencer::Register(engine::TypeRegistry& registry)
{
    // A second call finds the type already defined and leaves the registry as it is.
    if (registry.Find(typeid(BingoAnimationSequencer)))
        return;
    using S = BingoAnimationSequencer;
    registry.Define<S, engine::Reflectable>("BingoAnimationSequencer")
        .Creatable()
        .Setting("_cellDelay", &S::_cellDelay)
        .Method("OnLoaded", &S::OnLoaded);
}

BingoAnimationSequencer::~BingoAnimationSequencer()
{
    Unregister();
}

void BingoAnimationSequencer::Awake()
{
    auto* serial = GetGameObject().GetComponent<SequenceableSerialSequence>();
    if (!serial)
        serial = &GetGameObject().AddComponent<SequenceableSerialSequence>();
    _sequenceableSerialSequence = engine::Handle<SequenceableSerialSequence>(serial);
    _bingoAchievedEventHandler.Listen<BingoAchievedEvent>(
        [this](const BingoAchievedEvent& evt) { OnBingoAchieved(evt); });
}

void BingoAnimationSequencer::OnDestroy()
{
    Unregister();
}

// Runs from OnDestroy and again from the destructor. Tokens are reset even if their target is
// already gone, so the second pass finds nothing to unsubscribe.
void BingoAnimationSequencer::Unregister()
{
    _bingoAchievedEventHandler.Clear();
    if (auto* celebration = _bingoAnimation.Get(); celebration && _celebrationToken)
        celebration->OnComplete.Unsubscribe(*_celebrationToken);
    _celebrationToken.reset();
    if (auto* serial = _sequenceableSerialSequence.Get(); serial && _sequenceToken)
        serial->OnComplete.Unsubscribe(*_sequenceToken);
    _sequenceToken.reset();
}

void BingoAnimationSequencer::OnLoaded()
{
    if (auto* screen = CommonServiceFactory::GetServiceIfExists<DynamicGameboardViewModel>())
        screen->SetBingoAnimationSequencer(*this);
}

// The handle is read when a run is built, so a celebration set in the middle of a run is first
// played by the next one.
void BingoAnimationSequencer::SetBingoAnimationSequenceable(Sequenceable* bingoAnimationSequenceable)
{
    _bingoAnimation = engine::Handle<Sequenceable>(bingoAnimationSequenceable);
}

// The value is stored before listeners are told, so one that reads IsPlaying in its callback sees
// the new state.
void BingoAnimationSequencer::SetIsPlaying(bool playing)
{
    _isPlaying = playing;
    _propertyChanges.Invoke("IsPlaying");
}

void BingoAnimationSequencer::OnBingoAchieved(const BingoAchievedEvent& evt)
{
    if (evt.Bingos.empty())
        return;
    // The flag also stays true in the frame between two queued runs, so an event arriving then
    // lines up behind the older ones instead of overtaking them.
    if (_isSequencePlaying) {
        _bingosAchievedEvents.push_back(evt);
        return;
    }
    StartSequence(evt);
}

void BingoAnimationSequencer::PlayBingoAnimation(const BingoAchievedEvent& evt)
{
    // Two sequences at once would share the serial sequence and the stars: a later one waits like any event.
    if (_isSequencePlaying) {
        _bingosAchievedEvents.push_back(evt);
        return;
    }
    StartSequence(evt);
}

// Steps live on the sequencer's own object and are noted in _cleanUp, which OnSequenceComplete
// destroys. Gutter, cell and celebration animations belong to other objects and must not be
// created or noted here, or they would vanish after one run.
template<class T> T& BingoAnimationSequencer::AddStep()
{
    auto& step = GetGameObject().AddComponent<T>();
    _cleanUp.emplace_back(&step);
    return step;
}

// Nests the steps as lines (parallel), then line (parallel: gutter and cells), then for each cell
// a serial pair of timer and animation. Needs _currentBingoAchievedEvent to be set. Without a
// sheet the lines stay empty, but a step is still returned.
Sequenceable* BingoAnimationSequencer::BuildLinesStep()
{
    auto& lines = AddStep<ParallelSequenceable>();
    auto* sheet = _bingoScoreSheetVm.Get();
    for (const auto& bingo : _currentBingoAchievedEvent->Bingos) {
        auto& line = AddStep<ParallelSequenceable>();
        if (auto* gutter = sheet ? AnimationOf(sheet->GetGutterGo(bingo)) : nullptr)
            line.Sequenceables.emplace_back(gutter);
        auto& cells = AddStep<ParallelSequenceable>();
        int k = 0;
        for (const auto& gridCell : bingo.CellList()) {
            auto* cell = sheet && gridCell ? sheet->GetBingoCellViewModelById(gridCell->GameCellId) : nullptr;
            auto* animation = cell ? AnimationOf(&cell->GetGameObject()) : nullptr;
            if (animation) {
                auto& pair = AddStep<SequenceableSerialSequence>();
                auto& timer = AddStep<SequenceableTimer>();
                // With the default delay of 0.1 the cells of a three-cell line wait 0, 0.1 and 0.2
                // seconds.
                timer.duration = static_cast<float>(k) * _cellDelay;
                pair.Sequenceables = {engine::Handle<Sequenceable>(&timer), engine::Handle<Sequenceable>(animation)};
                cells.Sequenceables.emplace_back(&pair);
            }
            // Counts cells without an animation too, so the cells after a gap keep their own
            // moment.
            ++k;
        }
        line.Sequenceables.emplace_back(&cells);
        lines.Sequenceables.emplace_back(&line);
    }
    return &lines;
}

// The stars are counted when the routine runs, before this run's own lines are marked complete.
// That is why the number of lines is added: with 3 stars completed and 2 new lines it scrolls to
// 5.
engine::Routine BingoAnimationSequencer::ScrollRoutine(unsigned run)
{
    auto* sheet = _bingoScoreSheetVm.Get();
    if (run != _run || !_currentBingoAchievedEvent || !sheet)
        co_return;
    int completed = 0;
    for (const auto& star : sheet->BingoStars())
        completed += star && star->IsCompleted ? 1 : 0;
    co_await sheet->ScrollToStar(
        completed + static_cast<int>(_currentBingoAchievedEvent->Bingos.size()), ScrollDuration);
}

// Creates the flying stars while the run is being built, although they fly only after the scroll.
// The start of a flight is the last cell of a line, its end the next star not yet completed, and
// the two lists are paired by position.
Sequenceable* BingoAnimationSequencer::BuildStarsStep()
{
    auto& stars = AddStep<ParallelSequenceable>();
    auto* sheet = _bingoScoreSheetVm.Get();
    if (!sheet || !_starPrefab)
        return &stars;
    std::vector<uikit::RectTransform*> starts;
    for (const auto& bingo : _currentBingoAchievedEvent->Bingos) {
        const auto& cells = bingo.CellList();
        if (cells.empty() || !cells.back())
            continue;
        if (auto* cell = sheet->GetBingoCellViewModelById(cells.back()->GameCellId))
            if (auto* rect = cell->GetComponent<uikit::RectTransform>())
                starts.push_back(rect);
    }
    const auto targets = sheet->GetNextUncompletedStars(static_cast<int>(_currentBingoAchievedEvent->Bingos.size()));
    // Either list can be the shorter one: two lines with only one star left to complete give one
    // flight.
    const std::size_t flights = std::min(starts.size(), targets.size());
    for (std::size_t i = 0; i < flights; ++i) {
        auto* targetView = targets[i] ? StarView(*targets[i]) : nullptr;
        auto* target = targetView ? targetView->GetComponent<uikit::RectTransform>() : nullptr;
        if (!target)
            continue;
        auto& star = _starPrefab->Instantiate(GetWorld(), &GetGameObject());
        auto* tween = star.GetComponentInChildren<TweenTransform>(true);
        auto* flight = AnimationOf(&star);
        // An instance that cannot fly is removed at once, since no completion callback would ever
        // do it.
        if (!tween || !flight) {
            engine::Destroy(&star);
            continue;
        }
        tween->Start = engine::Handle<uikit::RectTransform>(starts[i]);
        tween->End = engine::Handle<uikit::RectTransform>(target);
        // The star is not in _cleanUp; it is destroyed by its own completion. The callback holds a
        // handle rather than a pointer because the object may be gone by then.
        const engine::Handle<engine::GameObject> starObject(&star);
        flight->OnComplete.Subscribe([starObject](Sequenceable&) {
            if (auto* object = starObject.Get())
                engine::Destroy(object);
        });
        stars.Sequenceables.emplace_back(flight);
    }
    return &stars;
}

// The order matters: the run number goes up first so that callbacks of older runs no longer match,
// and the event is stored before the builders read it.
void BingoAnimationSequencer::StartSequence(BingoAchievedEvent evt)
{
    auto* serial = _sequenceableSerialSequence.Get();
    if (!serial)
        return;
    const unsigned run = ++_run;
    _isSequencePlaying = true;
    _currentBingoAchievedEvent = std::move(evt);
    serial->Clear();

    serial->Sequenceables.emplace_back(BuildLinesStep());
    if (auto* celebration = _bingoAnimation.Get()) {
        if (_celebrationToken)
            celebration->OnComplete.Unsubscribe(*_celebrationToken);
        // Unsubscribes itself when it fires, because the celebration outlives the run and would
        // otherwise collect one callback per run. With no celebration in the sequence, the
        // time-out is what lowers IsPlaying.
        _celebrationToken = celebration->OnComplete.Subscribe([this, run](Sequenceable& done) {
            if (_celebrationToken)
                done.OnComplete.Unsubscribe(*_celebrationToken);
            _celebrationToken.reset();
            if (run == _run && _isPlaying)
                SetIsPlaying(false);
        });
        serial->Sequenceables.emplace_back(celebration);
    }
    auto& scroll = AddStep<SequenceableAsyncAction>();
    scroll.AsyncFunc = [this, run] { return ScrollRoutine(run); };
    serial->Sequenceables.emplace_back(&scroll);
    serial->Sequenceables.emplace_back(BuildStarsStep());
    auto& complete = AddStep<SequenceableAction>();
    // Copied into the action as a plain number, so the action does not depend on the stored event.
    const int lines = static_cast<int>(_currentBingoAchievedEvent->Bingos.size());
    complete.Action = [this, lines] {
        if (auto* sheet = _bingoScoreSheetVm.Get())
            sheet->CompleteBingo(lines);
    };
    serial->Sequenceables.emplace_back(&complete);

    if (_sequenceToken)
        serial->OnComplete.Unsubscribe(*_sequenceToken);
    // Subscribed before Animate starts, so that even a sequence that finishes at once is noticed.
    _sequenceToken = serial->OnComplete.Subscribe([this, run](Sequenceable&) { OnSequenceComplete(run); });

    SetIsPlaying(true);
    if (auto* actions = ActionSequencer::Instance())
        actions->QueueWaitForAnimationComplete(
            WaitActionContext, ActionSequencer::ActionQueueType::GameboardMainQueue, AnimationName, BlockInputTimeout);
    // This coroutine belongs to the application and can outlive the sequencer, hence the handle
    // instead of a plain this.
    TandriApplication::StartApplicationCoroutine(
        BlockInputTimeoutRoutine(engine::Handle<BingoAnimationSequencer>(this), run), "BingoAnimationSequencer");
    serial->StartCoroutine(serial->Animate());
}

// If run 1 starts at 0 s and run 2 at 3.5 s, the time-out of run 1 wakes at 6 s, sees that _run is
// 2 and leaves input blocked; run 2 is released at 9.5 s at the latest.
engine::Routine BingoAnimationSequencer::BlockInputTimeoutRoutine(
    engine::Handle<BingoAnimationSequencer> sequencer, unsigned run)
{
    co_await engine::WaitForSeconds {BlockInputTimeout};
    auto* self = sequencer.Get();
    if (self && self->_run == run && self->_isPlaying)
        self->SetIsPlaying(false);
}

void BingoAnimationSequencer::OnSequenceComplete(unsigned run)
{
    if (run != _run)
        return;
    if (auto* serial = _sequenceableSerialSequence.Get(); serial && _sequenceToken)
        serial->OnComplete.Unsubscribe(*_sequenceToken);
    _sequenceToken.reset();
    // The list is emptied before the first component is destroyed, so the step count already reads
    // 0 while the steps go.
    for (auto& step : std::exchange(_cleanUp, {}))
        if (auto* component = step.Get())
            engine::Destroy(component);
    _currentBingoAchievedEvent.reset();
    // _isSequencePlaying is still true while listeners hear this, so a line event raised by one of
    // them is queued, and the check of the queue below finds it.
    DomainEvents::Raise(AnimationEndedEvent(engine::Handle<engine::GameObject>(&GetGameObject()), AnimationName));
    _isSequencePlaying = false;
    if (_bingosAchievedEvents.empty())
        return;
    // The next run starts outside the serial sequence's completion, which is still being dispatched. Events that
    // arrive meanwhile keep queueing behind it.
    _isSequencePlaying = true;
    StartCoroutine(StartNextQueued());
}

engine::Routine BingoAnimationSequencer::StartNextQueued()
{
    co_await engine::WaitForNextFrame {};
    // With nothing left to play, the flag held over from OnSequenceComplete is released here, or
    // later events would queue forever.
    if (_bingosAchievedEvents.empty()) {
        _isSequencePlaying = false;
        co_return;
    }
    auto next = std::move(_bingosAchievedEvents.front());
    _bingosAchievedEvents.pop_front();
    StartSequence(std::move(next));
}

// --- Celebration ---

void BingoCelebratoryViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(BingoCelebratoryViewModel)))
        return;
    registry.Define<BingoCelebratoryViewModel, ViewModel>("BingoCelebratoryViewModel")
        .Creatable()
        .Method("OnLoaded", &BingoCelebratoryViewModel::OnLoaded);
}

// Hands over the whole object, not a particular animation. If no gameboard screen is registered,
// nothing happens.
void BingoCelebratoryViewModel::OnLoaded()
{
    if (auto* screen = CommonServiceFactory::GetServiceIfExists<DynamicGameboardViewModel>())
        screen->SetBingoAnimationSequenceable(GetGameObject());
}

} // namespace ruvo::ui
