/*
 * Plays the upper section bonus animation after a scored turn, for a board wired up in the scene
 * and for one whose cells register themselves. A turn has two phases: the PreTurnSubmitted update
 * unbinds the bonus box so that it keeps showing the old points, then BonusSectionIncreaseEvent
 * fills a serial sequence and runs it. Completion or a skip binds the box again. On the
 * self-registering board cells join when they become visible, and their sorted list decides which
 * cell an event's index means.
 */
#include "features/presentation/SectionBonusSequencers.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/RollCategory.h"
#include "features/gameboard/BonusSectionViewModel.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ruvo::ui {

namespace {

// Registers the handler and stores the matching removal in the caller's list. The stored closure
// shares ownership of the registered handler, so it still exists when OnDestroy runs the removal.
template<class T> void Listen(std::vector<std::function<void()>>& unregister, std::function<void(const T&)> handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

// Relies on the values from Ones to Sixes being consecutive in RollCategory. A roll without a
// category is not an upper one.
bool IsUpperCategory(std::optional<RollCategory> category)
{
    return category && static_cast<int>(*category) >= static_cast<int>(RollCategory::Ones)
        && static_cast<int>(*category) <= static_cast<int>(RollCategory::Sixes);
}

// The screen a sequencer skips with: the board's screen view model, else the tutorial board's.
ViewModel* FindScreen(const engine::Component& component, bool dynamicBoard)
{
    if (dynamicBoard) {
        if (auto* screen = component.GetComponentInParent<DynamicGameboardViewModel>(true))
            return screen;
    }
    return component.GetComponentInParent<TutorialNewGameboardViewModelVeo>(true);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (auto* line = object.Get())
        line->SetActive(active);
}

// Steps left unassigned are skipped, so the sequence never holds an empty entry from here.
void Append(SequenceableSerialSequence& serial, Sequenceable* step)
{
    if (step)
        serial.Sequenceables.emplace_back(step);
}

// The gauge fill and the counting text of one sequence, from the points before and after the turn.
void SetUpFill(TweenImageFillAmount* fill, SequenceableBonusText* text, Sequenceable* fillStep,
    SequenceableSequence* fillAndText, std::int64_t initialPoints, std::int64_t finalPoints, int pointsForBonus)
{
    // The gauge works in fractions of the bonus threshold: going from 21 to 42 points with 63
    // needed fills it from one third to two thirds. Both callers have checked that initialPoints
    // is below pointsForBonus, so with points of zero or more the divisor is positive.
    if (fill) {
        fill->InitialValue = static_cast<float>(static_cast<double>(initialPoints) / pointsForBonus);
        fill->DestinationValue = static_cast<float>(static_cast<double>(finalPoints) / pointsForBonus);
    }
    // The narrowing loses nothing for points of zero or more, as this is called only while both
    // totals are below pointsForBonus, itself an int.
    if (text) {
        text->StartPoints = static_cast<std::int32_t>(initialPoints);
        text->FinalPoints = static_cast<std::int32_t>(finalPoints);
        text->MaxPoints = pointsForBonus;
    }
    // The group is refilled for each sequence; without the clear, the steps of earlier turns would
    // pile up in it.
    if (fillAndText) {
        fillAndText->Sequenceables.clear();
        if (text)
            fillAndText->Sequenceables.emplace_back(text);
        if (fillStep)
            fillAndText->Sequenceables.emplace_back(fillStep);
    }
}

// Where a cell sits for the sequence: its row on the board, then its place in the hierarchy (a cell without data).
std::pair<int, std::vector<std::size_t>> RowOrder(const CommonGameCellSectionBonusSequencer& sequencer)
{
    const auto* cell = sequencer.CellVm();
    // A cell without data gets the largest possible row and so sorts behind the cells that have
    // one.
    const int row = cell && cell->CellInfo() ? cell->CellInfo()->Y : std::numeric_limits<int>::max();
    std::vector<std::size_t> order;
    // Sibling indexes are collected from the cell up to the root and then reversed, so that
    // comparing two lists starts at the root. A cell at 0, 2, 5 thus comes before one at 0, 3, 1,
    // as in the hierarchy read from top to bottom.
    for (const auto* at = &sequencer.GetGameObject(); at; at = at->Parent())
        order.push_back(at->GetSiblingIndex());
    std::reverse(order.begin(), order.end());
    return {row, order};
}

} // namespace

// Gives the part of the last roll that counts towards the upper section: 12 stays 12, while 65 is
// reduced by 50 to 15. Any other category gives 0, which both callers take as nothing to animate.
int UpperSectionPointsOfLastRoll(int lastRollPoints, bool scoredInUpperSection)
{
    if (!scoredInUpperSection)
        return 0;
    return lastRollPoints > 49 ? lastRollPoints - 50 : lastRollPoints;
}

// --- BonusBoxBindings ---

void BonusBoxBindings::UnBind() const
{
    for (const auto* binding :
        {&BonusFillBinding, &BonusTextBinding, &Plus35Binding, &BonusGraphBinding, &BonusAttainedBinding})
        if (auto* bound = binding->Get())
            bound->UnBind();
}

void BonusBoxBindings::Bind() const
{
    for (const auto* binding :
        {&BonusFillBinding, &BonusTextBinding, &Plus35Binding, &BonusGraphBinding, &BonusAttainedBinding})
        if (auto* bound = binding->Get())
            bound->Bind(false);
}

// --- SectionBonusSequencer ---

void SectionBonusSequencer::Register(engine::TypeRegistry& registry)
{
    using C = SectionBonusSequencer;
    registry.Define<C, engine::Reflectable>("SectionBonusSequencer")
        .Creatable()
        .Setting("_isTutorial", &C::_isTutorial)
        .Method("SkipAndClear", &C::SkipAndClear);
}

// Listeners are attached here and removed in OnDestroy. The increase event is matched by board
// kind, because tutorial and normal boards raise the same event type.
void SectionBonusSequencer::Awake()
{
    Listen<GameDataUpdateEvent>(_unregister, [this](const GameDataUpdateEvent& update) { OnGameDataUpdate(update); });
    Listen<BonusSectionIncreaseEvent>(_unregister, [this](const BonusSectionIncreaseEvent& increase) {
        if (increase.IsTutorial == _isTutorial)
            StartSequence(increase.Index, increase.InitialPoints, increase.FinalPoints, increase.PointsForBonus);
    });
    Listen<OnGameboardWillTransitionInEvent>(_unregister, [this](const OnGameboardWillTransitionInEvent&) {
        if (IsActiveAndEnabled())
            SkipAndClear();
    });
    if (auto* serial = _serialSequence.Get())
        _completionToken = serial->OnComplete.Subscribe([this](Sequenceable&) {
            // A sequence that has run to its end returns the box to its live bindings, undoing the
            // freeze of PreStartSequence.
            ReBindAll();
            _animating = false;
        });
}

void SectionBonusSequencer::Start()
{
    // The classic board's screen carries no view-model class of its own here: the tutorial board's, when above.
    if (auto* screen = FindScreen(*this, false)) {
        // The screen is kept together with the token, since OnDestroy needs both to unsubscribe
        // and the screen may be gone by then.
        _screen = screen;
        _screenToken = screen->WillTransitionIn.Subscribe([this] { SkipAndClear(); });
    }
}

void SectionBonusSequencer::OnDestroy()
{
    // The list is emptied before the removals run, so a repeated call would find nothing to remove
    // twice.
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
    if (auto* screen = _screen.Get())
        screen->WillTransitionIn.Unsubscribe(_screenToken);
    if (auto* serial = _serialSequence.Get())
        serial->OnComplete.Unsubscribe(_completionToken);
}

void SectionBonusSequencer::OnGameDataUpdate(const GameDataUpdateEvent& update)
{
    if (update.UpdateContext != GameDataUpdateContext::PreTurnSubmitted)
        return;
    auto* box = _bonusSectionViewModel.Get();
    const auto board = box ? box->Gameboard() : nullptr;
    if (!box || !board)
        return;
    // Only a roll scored in Ones to Sixes animates the box: another one must not freeze it.
    const int points = UpperSectionPointsOfLastRoll(
        box->DevicePlayerLastRollScore(), IsUpperCategory(board->DevicePlayerLastRollCategory()));
    if (points >= 1)
        PreStartSequence(box->DevicePlayerUpperSectionScore() - points, box->UpperSectionMaxValue());
}

// Cuts the box off from its data so that the new total does not appear before the animation
// reaches it. Once the old points have met the threshold no sequence will run, so the bindings
// stay in place.
void SectionBonusSequencer::PreStartSequence(std::int64_t initialPoints, int pointsForBonus)
{
    if (initialPoints >= pointsForBonus)
        return;
    _bindings.UnBind();
    _propertiesBound = false;
}

void SectionBonusSequencer::StartSequence(
    int startIndex, std::int64_t initialPoints, std::int64_t finalPoints, int pointsForBonus)
{
    auto* serial = _serialSequence.Get();
    if (initialPoints >= pointsForBonus || !serial)
        return;
    // Removes the steps of the previous turn, which would otherwise play again before the new
    // ones.
    serial->Clear();
    for (int i = 0; i < startIndex && i < static_cast<int>(_verticalLines.size()); ++i)
        SetActive(_verticalLines[i], false);
    for (int i = std::max(startIndex, 0); i < static_cast<int>(_cellAnimStartSequenceables.size()); ++i) {
        Append(*serial, _cellAnimStartSequenceables[i].Get());
        if (i < static_cast<int>(_verticalLines.size()))
            SetActive(_verticalLines[i], true);
    }
    // Below the threshold the gauge and text move on to the new points. A turn that reaches it
    // plays the achievement steps instead and announces the bonus.
    if (finalPoints < pointsForBonus) {
        SetUpFill(_fillAmountTween.Get(), _bonusTextSequenceable.Get(), _fillSequenceable.Get(),
            _bonusFillAndTextSequenceable.Get(), initialPoints, finalPoints, pointsForBonus);
        Append(*serial, _bonusFillSequencable.Get());
        Append(*serial, _bonusFillAndTextSequenceable.Get());
    } else {
        DomainEvents::Raise(BonusSectionAchievedEvent::Instance());
        // The message object is switched off up front, so that it is not on screen while the
        // earlier steps play.
        if (auto* message = _bonusAchievedMessageSequenceable.Get())
            message->GetGameObject().SetActive(false);
        Append(*serial, _bonusAchievedSequencable.Get());
        Append(*serial, _waitSequencable.Get());
        Append(*serial, _bonusAchievedMessageSequenceable.Get());
    }
    for (int i = std::max(startIndex, 0); i < static_cast<int>(_cellAnimEndSequenceables.size()); ++i)
        Append(*serial, _cellAnimEndSequenceables[i].Get());
    Append(*serial, _bonusEmptySequencable.Get());
    // Set before the coroutine starts: a sequence that finished at once would clear the flag in
    // its completion handler, and setting it afterwards would leave it stuck on.
    _animating = true;
    serial->StartCoroutine(serial->Animate());
}

// Ends a running sequence early or, when none is running, just makes sure the box is bound. It can
// be called repeatedly, since ReBindAll does nothing while the bindings are in place.
void SectionBonusSequencer::SkipAndClear()
{
    if (_animating) {
        if (auto* serial = _serialSequence.Get()) {
            serial->Skip();
            serial->Clear();
        }
        _animating = false;
        // With a box to notify, binding is left to the coroutine, and the return keeps the call
        // below from doing it too early.
        if (_bonusSectionViewModel) {
            StartCoroutine(WaitForAnimSkipToFinishFully());
            return;
        }
    }
    ReBindAll();
}

engine::Routine SectionBonusSequencer::WaitForAnimSkipToFinishFully()
{
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    ReBindAll();
    // Read from the handle only after the wait, as the box may have been destroyed during those
    // two frames. It is told last, when its bindings are live again.
    if (auto* box = _bonusSectionViewModel.Get())
        box->OnSkipBonusAnimFinished();
}

void SectionBonusSequencer::ReBindAll()
{
    // Bind is called only after a matching UnBind, so completion, skip and transition may each ask
    // for it without binding twice.
    if (_propertiesBound)
        return;
    _bindings.Bind();
    _propertiesBound = true;
}

void SectionBonusSequencer::SetBonusAchievedMessageSequenceable(Sequenceable* step)
{
    _bonusAchievedMessageSequenceable = step;
}

// --- CommonGameCellSectionBonusSequencer ---

GameboardCategoryCellViewModel* CommonGameCellSectionBonusSequencer::CellVm() const
{
    // Before Start has stored the cell, it is looked up on the object each time, so the queries
    // below also work early.
    return _cellVm ? _cellVm.Get() : GetComponent<GameboardCategoryCellViewModel>();
}

bool CommonGameCellSectionBonusSequencer::IsBonusSection() const
{
    const auto* cell = CellVm();
    return cell && cell->IsBonusSection();
}

bool CommonGameCellSectionBonusSequencer::IsScoreCell() const
{
    const auto* cell = CellVm();
    return cell && cell->IsScoreSection();
}

int CommonGameCellSectionBonusSequencer::CellId() const
{
    const auto* cell = CellVm();
    return cell ? cell->CellId() : -1;
}

bool CommonGameCellSectionBonusSequencer::IsRight() const
{
    const auto* cell = CellVm();
    return cell && cell->IsRight();
}

void CommonGameCellSectionBonusSequencer::Start()
{
    _cellVm = GetComponent<GameboardCategoryCellViewModel>();
    if (auto* cell = _cellVm.Get()) {
        _visibilityToken
            = cell->OnVisibilityChanged.Subscribe([this](bool visible) { OnVmVisibilityChanged(visible); });
        _subscribed = true;
        // The cell may have become visible before the subscription, in which case no event will
        // follow; the registration is then made up for here.
        if (cell->IsVisible())
            OnVmBecameVisible();
    }
}

void CommonGameCellSectionBonusSequencer::OnDisable()
{
    UnregisterGameCellSequencer();
}

void CommonGameCellSectionBonusSequencer::OnDestroy()
{
    UnregisterGameCellSequencer();
    // The flag guards against using a token that was never issued, for instance when the object is
    // destroyed before Start.
    if (auto* cell = _cellVm.Get(); cell && _subscribed)
        cell->OnVisibilityChanged.Unsubscribe(_visibilityToken);
    _subscribed = false;
}

void CommonGameCellSectionBonusSequencer::OnVmVisibilityChanged(bool visible)
{
    if (visible)
        OnVmBecameVisible();
    else
        OnVmBecameInvisible();
}

void CommonGameCellSectionBonusSequencer::OnVmBecameVisible()
{
    if (!ShouldRegisterGameCellSequencer())
        return;
    // Leaves the old board before _sectionBonusSequencer is overwritten. If the cell has moved
    // under another parent, the old board could no longer be reached afterwards and would keep the
    // entry.
    UnregisterGameCellSequencer();
    _sectionBonusSequencer = GetComponentInParent<CommonSectionBonusSequencerDynamic>(true);
    RegisterGameCellSequencer();
}

CommonSectionBonusSequencerDynamic* CommonGameCellSectionBonusSequencer::BoardSequencer() const
{
    // Gives null when the stored sequencer has been destroyed or is of another kind, and
    // registration then becomes a no-op.
    return dynamic_cast<CommonSectionBonusSequencerDynamic*>(_sectionBonusSequencer.Get());
}

void CommonGameCellSectionBonusSequencer::RegisterGameCellSequencer()
{
    if (auto* board = BoardSequencer())
        board->RegisterGameCellSequencer(this);
}

void CommonGameCellSectionBonusSequencer::UnregisterGameCellSequencer()
{
    if (auto* board = BoardSequencer())
        board->UnregisterGameCellSequencer(this);
}

void CommonGameCellSectionBonusSequencer::OnSkipBonusAnimFinished()
{
    if (auto* cell = CellVm())
        cell->OnSkipBonusAnimFinished();
}

// --- GameCellSectionBonusSequencer ---

void GameCellSectionBonusSequencer::Register(engine::TypeRegistry& registry)
{
    registry.Define<GameCellSectionBonusSequencer, engine::Reflectable>("GameCellSectionBonusSequencer").Creatable();
}

bool GameCellSectionBonusSequencer::ShouldRegisterGameCellSequencer() const
{
    // Limits registration to left cells, so each position in the board's list stands for one of
    // those and the right ones take up no index.
    const auto* cell = CellVm();
    return cell && cell->IsLeft();
}

void GameCellSectionBonusSequencer::PreStartSequence(const SequenceData& data)
{
    // The base type carries no points, so the data must be the default kind; anything else is
    // reported and leaves the bindings alone.
    const auto* defaults = dynamic_cast<const DefaultSequenceData*>(&data);
    if (!defaults) {
        engine::Console::LogWarning("Wrong type of data received. Expected DefaultSequenceData type");
        return;
    }
    // Every registered cell receives this call, but just the bonus box freezes, and only while the
    // old score is below the threshold. With 63 needed, 50 unbinds the box and 63 does not.
    if (IsBonusSection() && defaults->InitialScore < defaults->ScoreNeededForBonus)
        UnBindAll();
}

void GameCellSectionBonusSequencer::UnBindAll()
{
    Bindings.UnBind();
    _propertiesBound = false;
}

void GameCellSectionBonusSequencer::RebindAll()
{
    if (_propertiesBound)
        return;
    Bindings.Bind();
    _propertiesBound = true;
}

// --- CommonSectionBonusSequencerDynamic ---

bool CommonSectionBonusSequencerDynamic::IsActiveAndVisibleInHierarchy() const
{
    if (!IsActiveAndEnabled())
        return false;
    const auto* attached = _attachedViewModel.Get();
    // An object without a view model of its own has no visibility to ask about and counts as
    // visible while it is active.
    return !attached || attached->IsVisibleInHierarchy();
}

void CommonSectionBonusSequencerDynamic::Awake()
{
    Listen<GameDataUpdateEvent>(
        _unregister, [this](const GameDataUpdateEvent& update) { GameDataUpdateEventHandler(update); });
    Listen<OnGameboardWillTransitionInEvent>(_unregister, [this](const OnGameboardWillTransitionInEvent&) {
        if (IsActiveAndVisibleInHierarchy())
            SkipAndClear();
    });
    Listen<DynamicGameboardBackNavigateEvent>(
        _unregister, [this](const DynamicGameboardBackNavigateEvent&) { DynamicGameboardBackNavigateEventHandler(); });
    // Hook for the derived class, called after the shared listeners are in place; OnStart and
    // OnDestroyed play the same part below.
    OnAwake();
}

void CommonSectionBonusSequencerDynamic::Start()
{
    _attachedViewModel = GetComponent<ViewModel>();
    if (auto* screen = FindScreen(*this, true)) {
        _screen = screen;
        _screenToken = screen->WillTransitionIn.Subscribe([this] { HandleWillTransitionIn(); });
    } else {
        engine::Console::LogWarning("Couldn't find the gameboard vm");
    }
    OnStart();
}

void CommonSectionBonusSequencerDynamic::OnDestroy()
{
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
    if (auto* screen = _screen.Get())
        screen->WillTransitionIn.Unsubscribe(_screenToken);
    _screen = nullptr;
    OnDestroyed();
}

void CommonSectionBonusSequencerDynamic::DynamicGameboardBackNavigateEventHandler()
{
    if (IsActiveAndVisibleInHierarchy())
        SkipAndClear();
}

void CommonSectionBonusSequencerDynamic::HandleWillTransitionIn()
{
    // No visibility check is made here: the signal comes from this sequencer's own screen, not
    // from an event that every board hears.
    SkipAndClear();
}

void CommonSectionBonusSequencerDynamic::RegisterGameCellSequencer(CommonGameCellSectionBonusSequencer* sequencer)
{
    if (!sequencer)
        return;
    auto& list = _gameCellSectionBonusSequencers;
    // A cell registered twice would shift the positions of those behind it, so a repeat is
    // dropped.
    if (std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == sequencer; }))
        return;
    list.emplace_back(sequencer);
    // The sequence takes positions in this list for rows: keep them in layout order, the bonus box last.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    // The comparison reads through both handles, which is why empty ones are erased first. Cells
    // in rows 0 and 4 with the box in row 2 end up as row 0, row 4, box.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const bool aBox = a.Get()->IsBonusSection();
        const bool bBox = b.Get()->IsBonusSection();
        if (aBox != bBox)
            return bBox;
        return RowOrder(*a.Get()) < RowOrder(*b.Get());
    });
}

void CommonSectionBonusSequencerDynamic::UnregisterGameCellSequencer(CommonGameCellSectionBonusSequencer* sequencer)
{
    auto& list = _gameCellSectionBonusSequencers;
    const auto found
        = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == sequencer; });
    if (found == list.end())
        return;
    // Rebinding comes before removal, because later ReBindAll calls walk the list and would miss
    // this cell, leaving its box frozen on old points.
    sequencer->RebindAll();
    sequencer->Reset();
    list.erase(found);
}

void CommonSectionBonusSequencerDynamic::PreStartSequence(const CommonGameCellSectionBonusSequencer::SequenceData& data)
{
    // Walks a copy, so a cell that registers or unregisters during the call cannot invalidate the
    // iteration; ReBindAll does the same.
    for (const auto& entry : std::vector(_gameCellSectionBonusSequencers))
        if (auto* cell = entry.Get())
            cell->PreStartSequence(data);
}

void CommonSectionBonusSequencerDynamic::ReBindAll()
{
    for (const auto& entry : std::vector(_gameCellSectionBonusSequencers))
        if (auto* cell = entry.Get())
            cell->RebindAll();
}

void CommonSectionBonusSequencerDynamic::SkipIfActive()
{
    if (IsActiveAndVisibleInHierarchy())
        SkipAndClear();
}

CommonGameCellSectionBonusSequencer* CommonSectionBonusSequencerDynamic::BonusBoxSequencer() const
{
    // Null when no box has registered yet or it has already left; callers then bind at once or
    // start no sequence.
    for (const auto& entry : _gameCellSectionBonusSequencers)
        if (auto* cell = entry.Get(); cell && cell->IsBonusSection())
            return cell;
    return nullptr;
}

engine::Routine CommonSectionBonusSequencerDynamic::WaitForAnimSkipToFinishFully()
{
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    ReBindAll();
    // The box is searched for again after the wait, since the cell list may have changed in the
    // meantime.
    if (auto* box = BonusBoxSequencer())
        box->OnSkipBonusAnimFinished();
}

// --- SectionBonusSequencerDynamic ---

void SectionBonusSequencerDynamic::Register(engine::TypeRegistry& registry)
{
    using C = SectionBonusSequencerDynamic;
    registry.Define<C, engine::Reflectable>("SectionBonusSequencerDynamic")
        .Creatable()
        .Setting("_isTutorial", &C::_isTutorial)
        .Method("SkipAndClear", &C::SkipAndClear);
}

void SectionBonusSequencerDynamic::OnAwake()
{
    _bonusSectionIncreaseEventHandler = DomainEvents::RegisterDomainEventHandler<BonusSectionIncreaseEvent>(
        [this](const BonusSectionIncreaseEvent& increase) {
            // Visibility is checked besides the board kind, so that a hidden board does not start
            // a sequence nobody sees.
            if (IsActiveAndVisibleInHierarchy() && increase.IsTutorial == _isTutorial)
                StartSequence(increase.Index, increase.InitialPoints, increase.FinalPoints, increase.PointsForBonus);
        });
    if (auto* serial = _serialSequence.Get()) {
        _completionToken = serial->OnComplete.Subscribe([this](Sequenceable&) {
            ReBindAll();
            _animating = false;
        });
    } else {
        engine::Console::LogWarning("_serialSequence field not assigned in object <" + Name() + ">");
    }
}

void SectionBonusSequencerDynamic::OnDestroyed()
{
    // This handler is held apart from the base class's list and has to be removed here; it
    // captures this and must not outlive the object.
    if (_bonusSectionIncreaseEventHandler)
        DomainEvents::UnregisterDomainEventHandler<BonusSectionIncreaseEvent>(*_bonusSectionIncreaseEventHandler);
    _bonusSectionIncreaseEventHandler.reset();
    if (auto* serial = _serialSequence.Get())
        serial->OnComplete.Unsubscribe(_completionToken);
}

void SectionBonusSequencerDynamic::GameDataUpdateEventHandler(const GameDataUpdateEvent& update)
{
    if (update.UpdateContext != GameDataUpdateContext::PreTurnSubmitted || !IsActiveAndVisibleInHierarchy())
        return;
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    // The points come from the service's current gameboard, not from a view model, so nothing is
    // frozen while no board is open.
    const auto board = service ? service->CurrentGameboard() : nullptr;
    if (!board)
        return;
    // Only a roll scored in Ones to Sixes animates the box: another one must not freeze it.
    const int points = UpperSectionPointsOfLastRoll(
        board->DevicePlayerLastRollPoints(), IsUpperCategory(board->DevicePlayerLastRollCategory()));
    if (points < 1)
        return;
    // The board's score already includes the roll, so 40 points after a roll of 15 give 25 as the
    // value to hold.
    const auto before = board->DevicePlayerUpperSectionScore() - points;
    PreStartSequence(GameCellSectionBonusSequencer::DefaultSequenceData(
        static_cast<int>(before), board->UpperScoreNeededForBonus()));
}

void SectionBonusSequencerDynamic::StartSequence(
    int startIndex, std::int64_t initialPoints, std::int64_t finalPoints, int pointsForBonus)
{
    auto* serial = _serialSequence.Get();
    if (initialPoints >= pointsForBonus || !serial)
        return;
    serial->Clear();
    // A copy fixes the positions for the whole build, even if a handler of the event raised below
    // changes the registered cells.
    const auto cells = _gameCellSectionBonusSequencers;
    const int n = static_cast<int>(cells.size());
    // Entries that are gone or of another cell class give null, so each use checks the result.
    const auto cellAt
        = [&](int position) { return dynamic_cast<GameCellSectionBonusSequencer*>(cells[position].Get()); };
    for (int position = 0; position < startIndex && position < n; ++position)
        if (auto* cell = cellAt(position))
            SetActive(cell->VerticalLines, false);
    auto* box = dynamic_cast<GameCellSectionBonusSequencer*>(BonusBoxSequencer());
    if (!box)
        return;
    // The sort keeps the box at n - 1, so n - 2 is the last place before it. With 8 entries and
    // startIndex 2 the loop covers positions 3 to 6.
    for (int position = startIndex + 1; position <= n - 2; ++position) {
        auto* cell = cellAt(position);
        if (cell && cell->IsScoreCell()) {
            Append(*serial, cell->CellAnimStartSequenceable.Get());
            SetActive(cell->VerticalLines, true);
        }
    }
    if (finalPoints < pointsForBonus) {
        SetUpFill(box->FillAmountTween.Get(), box->BonusTextSequenceable.Get(), box->FillSequenceable.Get(),
            _bonusFillAndTextSequenceable.Get(), initialPoints, finalPoints, pointsForBonus);
        Append(*serial, box->BonusFillSequencable.Get());
        Append(*serial, _bonusFillAndTextSequenceable.Get());
    } else {
        DomainEvents::Raise(BonusSectionAchievedEvent::Instance());
        if (auto* message = _bonusAchievedMessageSequenceable.Get())
            message->GetGameObject().SetActive(false);
        Append(*serial, box->BonusAchievedSequencable.Get());
        Append(*serial, _waitSequencable.Get());
        Append(*serial, _bonusAchievedMessageSequenceable.Get());
    }
    for (int position = startIndex + 1; position <= n - 2; ++position)
        if (auto* cell = cellAt(position))
            Append(*serial, cell->CellAnimEndSequenceable.Get());
    Append(*serial, box->BonusEmptySequencable.Get());
    // As on the scene-wired board, the flag goes up before the run so that an immediate completion
    // can take it down again.
    _animating = true;
    serial->StartCoroutine(serial->Animate());
}

void SectionBonusSequencerDynamic::SkipAndClear()
{
    if (_animating) {
        if (auto* serial = _serialSequence.Get()) {
            serial->Skip();
            serial->Clear();
        }
        _animating = false;
        // With no registered box there is nobody to notify after the skip, so the remaining cells
        // are bound again without waiting.
        if (BonusBoxSequencer()) {
            StartCoroutine(WaitForAnimSkipToFinishFully());
            return;
        }
    }
    ReBindAll();
}

} // namespace ruvo::ui
