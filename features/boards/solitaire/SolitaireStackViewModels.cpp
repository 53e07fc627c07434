/*
 * Turns the board's rows, stacks and drawn card into bound properties, and announces when a stack
 * becomes cleared or stops being so. Data comes in through SetData; a row hands out its stacks and
 * a stack its cards as boxed values. Each stack remembers the cleared state it last showed:
 * opening a board overwrites it silently, while a cell refresh compares it with the data and
 * raises an event carrying a sequence to play. A layout reset empties rows and stacks and makes
 * the position adjuster forget its child count, so the next board starts afresh.
 */
#include "features/boards/solitaire/SolitaireStackViewModels.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/solitaire/SolitaireCategoryCellViewModel.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "game/boards/SolitaireBoard.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/Sequenceable.h"

namespace ruvo::ui {

// --- Row ---

void SolitaireRowViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = SolitaireRowViewModel;
    // The property names are repeated as strings in the RaisePropertyChanged calls below, so a
    // rename has to be made in both places.
    registry.Define<VM, ViewModel>("SolitaireRowViewModel")
        .Creatable()
        .Property("SolitaireStacks", &VM::SolitaireStacks)
        .Property("SolitaireStacksComparer", &VM::SolitaireStacksComparer);
}

// Data of another type leaves the previous row in place, though the change is still raised.
void SolitaireRowViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* row = data.TryGet<std::shared_ptr<SolitaireRow>>();
    if (row)
        _solitaireRow = *row;
    RaiseAllPropertiesChanged();
}

// Without a row or a stack list the result is an empty sequence, which is also how a layout reset
// empties the bound list.
engine::Value SolitaireRowViewModel::SolitaireStacks() const
{
    engine::Sequence stacks;
    if (_solitaireRow && _solitaireRow->SolitaireStacks)
        for (const auto& stack : *_solitaireRow->SolitaireStacks)
            stacks.push_back(engine::Value::Boxed(stack));
    return engine::Value(std::move(stacks));
}

void SolitaireRowViewModel::Start()
{
    ViewModel::Start();
    // The row is dropped before the change is raised, because SolitaireStacks() reads it to build
    // the value sent along.
    _layoutReset.Listen<SolitaireLayoutResetEvent>([this](const SolitaireLayoutResetEvent&) {
        _solitaireRow.reset();
        RaisePropertyChanged("SolitaireStacks", SolitaireStacks());
    });
}

void SolitaireRowViewModel::OnDestroy()
{
    _layoutReset.Clear();
    ViewModel::OnDestroy();
}

// --- Stack ---

void SolitaireStackViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = SolitaireStackViewModel;
    registry.Define<VM, ViewModel>("SolitaireStackViewModel")
        .Creatable()
        .Setting("_stackClearSequenceable", &VM::_stackClearSequenceable)
        .Property("SolitaireCellInfoList", &VM::SolitaireCellInfoList)
        .Property("SolitaireCellInfoListComparer", &VM::SolitaireCellInfoListComparer)
        .Property("StackCompletion", &VM::StackCompletion)
        .Property("CompletionBonusPoints", &VM::CompletionBonusPoints);
}

// Leaves _stackCleared as it was, so data that arrives with the stack newly cleared still counts
// as a change when CheckCleared next runs.
void SolitaireStackViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* stack = data.TryGet<std::shared_ptr<SolitaireStack>>())
        _solitaireStack = *stack;
    RaiseAllPropertiesChanged();
    RaisePropertyChanged("StackCompletion", IsStackCleared());
}

engine::Value SolitaireStackViewModel::SolitaireCellInfoList() const
{
    engine::Sequence cards;
    if (_solitaireStack && _solitaireStack->SolitaireCellInfoList)
        for (const auto& card : *_solitaireStack->SolitaireCellInfoList)
            cards.push_back(engine::Value::Boxed(card));
    return engine::Value(std::move(cards));
}

// A BonusPoints of 50 gives "+50", and no stack gives "+0". The text is empty only in an objective
// game that is not a Solitaire score objective; with no service, board or game data the bonus is
// shown.
std::string SolitaireStackViewModel::CompletionBonusPoints() const
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    const auto board = service ? service->CurrentGameboard() : nullptr;
    if (board && board->HasGameData() && board->GameData()->IsObjectiveGame()
        && !board->GameData()->IsSolitaireScoreObjectiveGame())
        return {};
    return "+" + std::to_string(_solitaireStack ? _solitaireStack->BonusPoints : 0);
}

bool SolitaireStackViewModel::IsStackCleared() const
{
    return _solitaireStack && _solitaireStack->IsStackCleared();
}

// True between the moment the data says cleared and the moment CheckCleared or
// ShowClearedStateWithoutAnimation records it.
bool SolitaireStackViewModel::IsStackClearedPending() const
{
    return _solitaireStack && _solitaireStack->IsStackCleared() && !_stackCleared;
}

// Gathered anew on each call, so callers never hold on to views of cards that have since been
// replaced.
std::vector<SolitaireCategoryCellViewModel*> SolitaireStackViewModel::CardViews() const
{
    std::vector<SolitaireCategoryCellViewModel*> cards;
    for (auto* card : GetGameObject().GetComponentsInChildren<SolitaireCategoryCellViewModel>(true))
        cards.push_back(card);
    return cards;
}

// The last visible card in the order of CardViews wins; Z is not compared. With cards A, B and C
// of which C is invisible, the result is B, and with none visible it is null.
SolitaireCategoryCellViewModel* SolitaireStackViewModel::GetTopCellViewModel() const
{
    SolitaireCategoryCellViewModel* top = nullptr;
    for (auto* card : CardViews())
        if (card->CellInfo() && !card->IsCellInvisible())
            top = card;
    return top;
}

// Finds the card beneath by its Z and not by its place among the views: a cell with Z 2 turns over
// the card with Z 1. When no view carries that Z, nothing happens.
void SolitaireStackViewModel::RevealNextCard(const SolitaireCategoryCellViewModel& cell)
{
    if (!cell.CellInfo())
        return;
    const int beneath = cell.CellInfo()->Z - 1;
    for (auto* card : CardViews()) {
        if (card->CellInfo() && card->CellInfo()->Z == beneath) {
            card->RaiseTrigger("TurnOver");
            return;
        }
    }
}

void SolitaireStackViewModel::Start()
{
    // Set ahead of the base Start, which would otherwise run with the flag's earlier value.
    subscribeToParentSegueComplete = true;
    ViewModel::Start();
    _layoutReset.Listen<SolitaireLayoutResetEvent>([this](const SolitaireLayoutResetEvent&) {
        _solitaireStack.reset();
        RaisePropertyChanged("SolitaireCellInfoList", SolitaireCellInfoList());
    });
    engine::Handle<SolitaireStackViewModel> self(this);
    // Can be called repeatedly: the check for existing handlers keeps a second "visible" notice
    // from doubling them. The handlers capture the plain pointer, which holds because OnDestroy
    // clears them.
    const auto subscribe = [self] {
        auto* stack = self.Get();
        if (!stack || !stack->_visibleHandlers.Empty())
            return;
        // Other update contexts are passed over, as recording the state here would make
        // CheckCleared see no change and skip the animation.
        stack->_visibleHandlers.Listen<GameboardRefreshEvent>([stack](const GameboardRefreshEvent& refresh) {
            if (refresh.UpdateContext == GameDataUpdateContext::OpenNewGameboard)
                stack->ShowClearedStateWithoutAnimation();
        });
        stack->_visibleHandlers.Listen<SolitaireCellRefreshEvent>(
            [stack](const SolitaireCellRefreshEvent&) { stack->CheckCleared(); });
        // The top card is looked up when the event arrives, since clearing a card changes which
        // one is on top.
        stack->_visibleHandlers.Listen<SolitaireDrawCardEvent>([stack](const SolitaireDrawCardEvent& event) {
            if (auto* top = stack->GetTopCellViewModel())
                top->SetDrawCardStatus(event.IsDrawing);
        });
    };
    _visibilityToken = OnVisibilityChanged.Subscribe([self, subscribe](bool visible) {
        if (visible) {
            subscribe();
        } else if (auto* stack = self.Get()) {
            stack->_visibleHandlers.Clear();
        }
    });
    _followingVisibility = true;
    // The subscription above reports changes, so a stack that is visible already has to be hooked
    // up here.
    if (IsVisibleInHierarchy())
        subscribe();
}

void SolitaireStackViewModel::OnDestroy()
{
    // The flag tells whether Start ever obtained a token; without it there is nothing to
    // unsubscribe.
    if (_followingVisibility) {
        OnVisibilityChanged.Unsubscribe(_visibilityToken);
        _followingVisibility = false;
    }
    _layoutReset.Clear();
    _visibleHandlers.Clear();
    ViewModel::OnDestroy();
}

void SolitaireStackViewModel::HandleParentSegueComplete()
{
    ViewModel::HandleParentSegueComplete();
    if (IsVisibleInHierarchy())
        ShowClearedStateWithoutAnimation();
}

// Recording the state makes the next CheckCleared find no difference, so a stack that was cleared
// before the board opened raises no SolitaireStackClearedEvent.
void SolitaireStackViewModel::ShowClearedStateWithoutAnimation()
{
    _stackCleared = IsStackCleared();
    RaisePropertyChanged("StackCompletion", _stackCleared);
    RaiseTrigger(_stackCleared ? "StackClearOn" : "StackClearOff");
}

// Acts only on a difference between the data and the recorded state, in either direction. If false
// is recorded and the data says cleared, the event goes out with true; a further refresh finds
// both equal and returns.
void SolitaireStackViewModel::CheckCleared()
{
    const bool cleared = IsStackCleared();
    if (cleared == _stackCleared)
        return;
    _stackCleared = cleared;
    RaiseTrigger("StackClearOff");
    auto& object = GetGameObject();
    auto& sequence = object.AddComponent<SequenceableSerialSequence>();
    auto& action = object.AddComponent<SequenceableAction>();
    engine::Handle<SolitaireStackViewModel> self(this);
    // Reads the state when the step runs, not when it is built, so the property matches the data
    // at that time.
    action.Action = [self] {
        if (auto* stack = self.Get())
            stack->RaisePropertyChanged("StackCompletion", stack->IsStackCleared());
    };
    sequence.Sequenceables.push_back(engine::Handle<Sequenceable>(&action));
    if (_stackClearSequenceable)
        sequence.Sequenceables.push_back(_stackClearSequenceable);
    const engine::Handle<SequenceableSerialSequence> sequenceHandle(&sequence);
    const engine::Handle<SequenceableAction> actionHandle(&action);
    // The callback needs its own token to unsubscribe, but the token exists only once Subscribe
    // has returned; the shared pointer lets it be filled in afterwards. On completion the callback
    // destroys both components, which were added for this one change.
    auto token = std::make_shared<engine::CallbackList<Sequenceable&>::Token>();
    *token = sequence.OnComplete.Subscribe([sequenceHandle, actionHandle, token](Sequenceable&) {
        if (auto* done = sequenceHandle.Get()) {
            done->OnComplete.Unsubscribe(*token);
            engine::Destroy(done);
        }
        if (auto* step = actionHandle.Get())
            engine::Destroy(step);
    });
    // Raised last, so a listener that plays the sequence at once finds its steps and its clean-up
    // in place.
    DomainEvents::Raise(
        SolitaireStackClearedEvent(_stackCleared, _solitaireStack, engine::Handle<engine::Component>(&sequence)));
}

// --- Drawn card ---

void SolitaireDrawCardViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = SolitaireDrawCardViewModel;
    registry.Define<VM, ViewModel>("SolitaireDrawCardViewModel")
        .Creatable()
        .Property("CellIcon", &VM::CellIcon)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CellCategory", &VM::CellCategory)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("IsQuintaraCategory", &VM::IsQuintaraCategory)
        .Property("IsNumberCategory", &VM::IsNumberCategory)
        .Property("IsNonQuintaraSpecialCategory", &VM::IsNonQuintaraSpecialCategory)
        .Property("NumberCategoryText", &VM::NumberCategoryText);
}

// Unlike rows and stacks, data of another type clears the card, and the properties fall back to
// their values for no card.
void SolitaireDrawCardViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* info = data.TryGet<std::shared_ptr<SolitaireCellInfo>>();
    _cellInfo = info ? *info : nullptr;
    RaiseAllPropertiesChanged();
}

std::shared_ptr<uikit::Sprite> SolitaireDrawCardViewModel::CellIcon() const
{
    if (!_cellInfo)
        return nullptr;
    // Only a successful search is remembered. A card that is not yet under a skin gets no icon now
    // and searches again on the next read.
    if (!_skinLookedUp) {
        _gameboardSkin = GetGameObject().GetComponentInParent<GameboardSkinViewModel>(true);
        _skinLookedUp = _gameboardSkin != nullptr;
    }
    if (!_gameboardSkin)
        return nullptr;
    const auto sprites = _gameboardSkin->CategorySprites();
    const auto index = static_cast<std::size_t>(_cellInfo->CellCategory);
    return sprites && index < sprites->size() ? (*sprites)[index] : nullptr;
}

std::string SolitaireDrawCardViewModel::CategoryIconText() const
{
    return _cellInfo ? GameBoardCellViewModel::GetCategoryIconText(_cellInfo->CellCategory, false).value_or("")
                     : std::string();
}

// With no card the category is Ones, in line with IsNumberCategory being true and
// NumberCategoryText being "1".
int SolitaireDrawCardViewModel::CellCategory() const
{
    return static_cast<int>(_cellInfo ? _cellInfo->CellCategory : RollCategory::Ones);
}

bool SolitaireDrawCardViewModel::IsQuintaraCategory() const
{
    return _cellInfo && _cellInfo->CellCategory == RollCategory::Quintara;
}

bool SolitaireDrawCardViewModel::IsNumberCategory() const
{
    return !_cellInfo || _cellInfo->CellCategory < RollCategory::ThreeOfAKind;
}

// Relies on the order of the enum, with the number categories up to Sixes ahead of the special
// ones.
bool SolitaireDrawCardViewModel::IsNonQuintaraSpecialCategory() const
{
    return _cellInfo && _cellInfo->CellCategory > RollCategory::Sixes
        && _cellInfo->CellCategory != RollCategory::Quintara;
}

std::string SolitaireDrawCardViewModel::NumberCategoryText() const
{
    if (!_cellInfo)
        return "1";
    // The face is the category's value plus one, so value 3 gives "4"; categories beyond Sixes
    // have no number text.
    return _cellInfo->CellCategory <= RollCategory::Sixes
        ? std::to_string(static_cast<int>(_cellInfo->CellCategory) + 1)
        : std::string();
}

// --- Stack layout ---

void SolitaireStackPositionAdjuster::Register(engine::TypeRegistry& registry)
{
    registry.Define<SolitaireStackPositionAdjuster, engine::Reflectable>("SolitaireStackPositionAdjuster").Creatable();
}

void SolitaireStackPositionAdjuster::Start()
{
    // Without this, a new board with as many cards in the stack as the last one would match the
    // stored count and never be laid out.
    _layoutReset.Listen<SolitaireLayoutResetEvent>(
        [this](const SolitaireLayoutResetEvent&) { _lastChildrenCount = 0; });
}

void SolitaireStackPositionAdjuster::OnDestroy()
{
    _layoutReset.Clear();
}

void SolitaireStackPositionAdjuster::LateUpdate()
{
    const int count = static_cast<int>(GetGameObject().Children().size());
    if (count == _lastChildrenCount)
        return;
    // Stored before the coroutine starts, so one change of the count starts one layout and not
    // another on every frame of the wait.
    _lastChildrenCount = count;
    StartCoroutine(Layout());
}

engine::Routine SolitaireStackPositionAdjuster::Layout()
{
    engine::Handle<SolitaireStackPositionAdjuster> self(this);
    co_await engine::WaitForNextFrame {};
    // The object may have been destroyed during the wait, so it is reached through the handle
    // again.
    auto* adjuster = self.Get();
    if (!adjuster)
        co_return;
    // Active children go downwards from one Step above zero: with a Step of 10 they stand at 10, 0
    // and -10. An inactive child takes up no place, while an active one without a RectTransform
    // still does.
    float y = Step;
    for (auto* child : adjuster->GetGameObject().Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        if (auto* rect = child->GetComponent<uikit::RectTransform>()) {
            auto position = rect->LocalPosition();
            position.Y = y;
            rect->SetLocalPosition(position);
        }
        y -= Step;
    }
}

} // namespace ruvo::ui
