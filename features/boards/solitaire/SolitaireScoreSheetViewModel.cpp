/*
 * Drives the solitaire score sheet: it gives the bindings the board's rows and the draw pile,
 * plays the draw and stack-cleared animations, and offers an extra draw when the player runs out
 * of moves. Draw prices and counts are read from the board's game data on each call, while
 * _isDrawingSolitaire marks a draw that was started and not yet ended, and _drawingCellId names
 * the cell of a running draw sequence, or -1. Board events are heard only between the parent's
 * transition in with a solitaire game and its transition out or the sheet's destruction. Later
 * steps run from completion callbacks and coroutines, which reach the sheet through handles they
 * check before use.
 */
#include "features/boards/solitaire/SolitaireScoreSheetViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/Inventory.h"
#include "core/games/GameDtoV2.h"
#include "features/boards/solitaire/SolitaireCategoryCellViewModel.h"
#include "features/boards/solitaire/SolitaireEndCelebratoryViewModel.h"
#include "features/boards/solitaire/SolitaireStackViewModels.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameModeEndGamePrompt.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/SolitaireBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/GamePlayerBaseDtoClient.h"
#include "game/model/SubmittedDazu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/economy/InventoryService.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TweenControllers.h"

#include <cctype>

namespace ruvo::ui {

namespace {

// The waits for the logo and no-score animations and the end-of-game step all go into this one
// queue; that shared queue is what puts the out-of-moves prompt behind the animations.
constexpr auto MainQueue = ActionSequencer::ActionQueueType::GameboardMainQueue;

std::string Upper(std::string text)
{
    // The cast to unsigned char is required: toupper has undefined behaviour for a negative char,
    // which bytes above 127 can be.
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The English text doubles as the fallback when the lookup yields no string, so callers always get
// something to show.
std::string Text(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// A completion handler that runs once, for one occasion, and then leaves its sequenceable.
void OnceOnComplete(Sequenceable& step, std::function<void()> handler)
{
    // The token exists only once Subscribe has returned, but the handler needs it to unsubscribe.
    // Both share it through this pointer, which is filled in right after the handler is built.
    auto token = std::make_shared<engine::CallbackList<Sequenceable&>::Token>();
    // A handle rather than a reference, since the callback may outlast the code that subscribed it
    // and must find out whether the step still exists.
    const engine::Handle<Sequenceable> owner(&step);
    *token = step.OnComplete.Subscribe([owner, token, handler = std::move(handler)](Sequenceable&) {
        if (auto* live = owner.Get())
            live->OnComplete.Unsubscribe(*token);
        handler();
    });
}

} // namespace

void SolitaireScoreSheetViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = SolitaireScoreSheetViewModel;
    // These strings are the contract with the scenes and bindings. RaisePropertyChanged must use
    // exactly the same spelling, including the lower-case "in" of "IsLockinCardVisible", which
    // differs from the setter's name.
    registry.Define<VM, ViewModel>("SolitaireScoreSheetViewModel")
        .Creatable()
        .Setting("_drawSequence", &VM::_drawSequence)
        .Setting("_drawCardSequenceable", &VM::_drawCardSequenceable)
        .Setting("_cardLockInSequenceable", &VM::_cardLockInSequenceable)
        .Setting("_solitaireAnimationSequenceable", &VM::_solitaireAnimationSequenceable)
        .Setting("_cardLockInTween", &VM::_cardLockInTween)
        .Setting("_solitaireLogoArea", &VM::_solitaireLogoArea)
        .Property("SolitaireRows", &VM::SolitaireRows)
        .Property("SolitaireRowsComparer", &VM::SolitaireRowsComparer)
        .Property("IsDrawingSolitaire", &VM::IsDrawingSolitaire)
        .Property("IsLockinCardVisible", &VM::IsLockinCardVisible)
        .Property("DrawCard", &VM::DrawCard)
        .Property("SolitaireDrawCostText", &VM::SolitaireDrawCostText)
        .Property("FreeDrawCount", &VM::FreeDrawCount)
        .Property("IsDrawAvailable", &VM::IsDrawAvailable)
        .Property("DrawCostQuantity", &VM::DrawCostQuantity)
        .Property("DrawCostCommodityKey", &VM::DrawCostCommodityKey)
        .Property("CanAffordDrawCost", &VM::CanAffordDrawCost)
        .Property("IsInSolitaireCelebratory", &VM::IsInSolitaireCelebratory)
        .Property("CelebratoryRenderTexture", &VM::CelebratoryRenderTexture)
        .Method("OnDrawCardClicked", &VM::OnDrawCardClicked)
        .Method("OnGrayedOutDrawCardClicked", &VM::OnGrayedOutDrawCardClicked)
        .Method("TapSolitaireLogoArea", &VM::TapSolitaireLogoArea)
        .Method("TapSolitaireBackground", &VM::TapSolitaireBackground)
        .Method("SetSolitaireAnimationSequenceable", &VM::SetSolitaireAnimationSequenceable)
        .Method("OnLoaded", &VM::OnLoaded);
}

// Repeats the essential part of OnDestroy for a sheet that goes away without it: the handlers
// capture this, and the service locator holds a pointer that does not keep the sheet alive.
SolitaireScoreSheetViewModel::~SolitaireScoreSheetViewModel()
{
    _boardHandlers.Clear();
    _rollHandler.Clear();
    LeaveServiceLocator();
}

void SolitaireScoreSheetViewModel::LeaveServiceLocator()
{
    // Only the sheet that is registered at the moment may remove the entry. If a newer sheet has
    // registered since, the older one leaves that registration alone.
    if (CommonServiceFactory::GetServiceIfExists<SolitaireScoreSheetViewModel>() == this)
        CommonServiceFactory::Unregister<SolitaireScoreSheetViewModel>();
}

// --- Reading the board ---

ruvo::DynamicGameboard* SolitaireScoreSheetViewModel::Board() const
{
    // Null when there is no gameboard and also when it is of another kind, so callers need one
    // check. The raw pointer does not keep the board alive.
    return dynamic_cast<ruvo::DynamicGameboard*>(Gameboard().get());
}

std::shared_ptr<SolitaireGameData> SolitaireScoreSheetViewModel::BoardSolitaireData() const
{
    const auto board = Gameboard();
    return board ? std::dynamic_pointer_cast<SolitaireGameData>(board->GameData()) : nullptr;
}

namespace {
// Folds missing game data and a missing player into one null, which the getters below turn into
// "no draw", zero or an empty key.
const GamePlayerDtoClient* PlayerData(const std::shared_ptr<SolitaireGameData>& data)
{
    return data ? data->DevicePlayerGamePlayerDtoClient().get() : nullptr;
}
} // namespace

bool SolitaireScoreSheetViewModel::IsDrawAvailable() const
{
    const auto* player = PlayerData(BoardSolitaireData());
    return player && player->SolitaireDrawAvailable();
}

int SolitaireScoreSheetViewModel::FreeDrawCount() const
{
    const auto* player = PlayerData(BoardSolitaireData());
    return player ? player->SolitaireFreeDrawsCount() : 0;
}

int SolitaireScoreSheetViewModel::DrawCostQuantity() const
{
    const auto* player = PlayerData(BoardSolitaireData());
    return player ? player->SolitaireDrawCostQuantity() : 0;
}

std::string SolitaireScoreSheetViewModel::DrawCostCommodityKey() const
{
    const auto* player = PlayerData(BoardSolitaireData());
    return player ? player->SolitaireDrawCostCommodityKey() : std::string();
}

bool SolitaireScoreSheetViewModel::CanAffordDrawCost() const
{
    // Without the service or its inventory the answer is false, so a paid draw then leads to the
    // store. Holding exactly the price is enough: a cost of 5 with 5 in the inventory can be paid.
    const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = service ? service->Inventory() : nullptr;
    return inventory && inventory->GetQuantity(DrawCostCommodityKey()) >= DrawCostQuantity();
}

std::string SolitaireScoreSheetViewModel::SolitaireDrawCostText() const
{
    // The text follows the free draws first and the price second. In English, 3 free draws give
    // "FREE x3" and 1 gives "FREE"; with none left, an affordable cost of 5 gives "5 " and the
    // sprite, and an unaffordable one gives "MORE " and the sprite.
    const int free = FreeDrawCount();
    if (free > 1)
        return LocalizationManager::GetFormattedString("FreeForXTimes", "FREE x{0}",
            "Shown after text on buttons when an action can be taken without cost for multiple times", free)
            .value_or("FREE x" + std::to_string(free));
    if (free == 1)
        return Upper(Text("Free", "Free", "Shown after text on buttons when an action can be taken without cost"));
    const std::string sprite = CommodityStringHelper::GetSprite(DrawCostCommodityKey()).value_or("");
    if (CanAffordDrawCost())
        return std::to_string(DrawCostQuantity()) + " " + sprite;
    // Only the words are put in upper case. The sprite text is appended afterwards because
    // changing its letters could change what it refers to.
    return Upper(Text("SolitaireDrawCardGetMore", "More ", "Get more in solitaire draw card")) + sprite;
}

// A getter with side effects: it can raise a layout reset, remember the game and start a
// coroutine. Read it when the rows are to be bound, not merely to look at them;
// AreAllStacksCleared goes to the board directly for that reason.
engine::Value SolitaireScoreSheetViewModel::SolitaireRows() const
{
    auto* self = const_cast<SolitaireScoreSheetViewModel*>(this);
    const auto* board = Board();
    // A board without rows clears the layout too, but leaves _assignedGameId as it was. The next
    // game with rows is therefore still compared with the last one that was really shown.
    if (!board || board->SolitaireRows().empty()) {
        DomainEvents::Raise(SolitaireLayoutResetEvent {});
        return engine::Value(engine::Sequence {});
    }
    const std::string gameId = board->GameId();
    // On the very first read the id is empty and nothing is reset. Going from game A to game B
    // resets the layout once and asks for a second binding in the next frame; that second read
    // finds B already stored, so the cycle ends there.
    if (!_assignedGameId.empty() && _assignedGameId != gameId) {
        // The cards of the game shown before go before the rows of this one are bound.
        DomainEvents::Raise(SolitaireLayoutResetEvent {});
        // The coroutine is started only on an active object. An inactive sheet still returns the
        // new rows from this call, without the second notification.
        if (GetGameObject().ActiveInHierarchy())
            self->StartCoroutine(self->RaiseRowsNextFrame());
    }
    _assignedGameId = gameId;
    engine::Sequence rows;
    for (const auto& row : board->SolitaireRows())
        rows.push_back(engine::Value::Boxed(row));
    return engine::Value(std::move(rows));
}

engine::Value SolitaireScoreSheetViewModel::SolitaireRowsComparer() const
{
    return SamePointeeComparer<SolitaireRow>();
}

// Announces the rows again one frame after the reset, which gives the listeners of the reset event
// a frame to act on it. The sheet may be destroyed during the wait, hence the handle.
engine::Routine SolitaireScoreSheetViewModel::RaiseRowsNextFrame()
{
    engine::Handle<SolitaireScoreSheetViewModel> self(this);
    co_await engine::WaitForNextFrame {};
    if (auto* sheet = self.Get())
        sheet->RaisePropertyChanged("SolitaireRows", sheet->SolitaireRows());
}

std::shared_ptr<SolitaireCellInfo> SolitaireScoreSheetViewModel::DrawCardInfo() const
{
    const auto* board = Board();
    const auto* layout = board ? dynamic_cast<const SolitaireGameLayout*>(board->GameLayout().get()) : nullptr;
    if (!layout)
        return nullptr;
    // The cell comes from _drawingCellId, so the result is meaningful only while a draw sequence
    // runs. With -1, or with an id the layout does not know, a null cell makes the card null.
    auto cell = layout->GetSolitaireGameCellDto(_drawingCellId);
    if (!cell)
        return nullptr;
    // The largest row and column index go along with the cell, so its view can place it in
    // relation to the whole layout.
    return std::make_shared<SolitaireCellInfo>(board, cell, layout->MaxRowIndex(), layout->MaxColumnIndex());
}

engine::Value SolitaireScoreSheetViewModel::DrawCard() const
{
    auto info = DrawCardInfo();
    return info ? engine::Value::Boxed(std::move(info)) : engine::Value();
}

bool SolitaireScoreSheetViewModel::AreAllStacksCleared() const
{
    const auto* board = Board();
    if (!board)
        return false;
    // A board without a single stack is not finished: it has nothing to celebrate.
    bool anyStack = false;
    for (const auto& row : board->SolitaireRows()) {
        // Missing rows and missing stacks are passed over: they neither block the finish nor count
        // as a stack. One uncleared stack settles the answer at once.
        if (!row || !row->SolitaireStacks)
            continue;
        for (const auto& stack : *row->SolitaireStacks) {
            if (!stack)
                continue;
            anyStack = true;
            if (!stack->IsStackCleared())
                return false;
        }
    }
    return anyStack;
}

// --- Bool properties ---

void SolitaireScoreSheetViewModel::SetIsDrawingSolitaire(bool value)
{
    // The field is written before the notification, so a listener that reads the property back
    // gets the value it was just told. The two setters below keep the same order.
    _isDrawingSolitaire = value;
    RaisePropertyChanged("IsDrawingSolitaire", value);
}

void SolitaireScoreSheetViewModel::SetIsLockInCardVisible(bool value)
{
    _isLockInCardVisible = value;
    RaisePropertyChanged("IsLockinCardVisible", value);
}

void SolitaireScoreSheetViewModel::SetIsInSolitaireCelebratory(bool value)
{
    _isInSolitaireCelebratory = value;
    RaisePropertyChanged("IsInSolitaireCelebratory", value);
}

// --- Draw pile ---

void SolitaireScoreSheetViewModel::OnDrawCardClicked()
{
    // The checks run from cheap refusal to commitment: no draw on offer, then a turn being sent or
    // a finished game, then the toggle, then the price. Only a click that passes all of them
    // starts a draw.
    if (!IsDrawAvailable())
        return;
    const auto* board = Board();
    if (!board || board->IsSubmittingTurn() || board->IsGameOver())
        return;
    // The pile works as a toggle: a second click backs out. This stands before the price check so
    // that backing out never opens the store.
    if (_isDrawingSolitaire) {
        CancelDrawCard();
        return;
    }
    // A free draw needs no funds. With 0 free draws, a cost of 5 and 4 in the inventory, the click
    // opens the store and the draw does not start.
    if (FreeDrawCount() < 1 && !CanAffordDrawCost()) {
        StorefrontsManager::ShowStorefrontPopup(
            StorefrontsManager::GetGameboardStoreFrontName(), false, sdk::Placement {}, nullptr);
        return;
    }
    StartDraw();
}

void SolitaireScoreSheetViewModel::OnGrayedOutDrawCardClicked()
{
    TactileFeedbackEvent feedback;
    feedback.Message = Text("GrayedOutSolitaireDrawCardClickedText", "Only one draw per turn",
        "Shown after tapping grayed out draw card in Solitaire");
    feedback.SetIdleTime(1.0f);
    DomainEvents::Raise(feedback);
}

// Reached from a click on the pile and from the out-of-moves prompt. It makes no checks of its
// own, so a new caller has to decide first whether a draw is allowed.
void SolitaireScoreSheetViewModel::StartDraw()
{
    DomainEvents::Raise(SolitaireDrawCardEvent {true});
    SetIsDrawingSolitaire(true);
    RaiseTrigger("StartDrawCard");
}

// Ends a draw in which no card was placed. Besides the flag it fires the "FinishDrawCard" trigger
// to undo "StartDrawCard", and its event makes the sheet's own subscription look for a lack of
// moves again.
void SolitaireScoreSheetViewModel::CancelDrawCard()
{
    DomainEvents::Raise(SolitaireDrawCardEvent {false});
    RaiseTrigger("FinishDrawCard");
    SetIsDrawingSolitaire(false);
}

// Ends a draw that went through. Unlike CancelDrawCard it fires no trigger, and it announces the
// price text, the free draws and the availability again, because a used draw can change all three.
void SolitaireScoreSheetViewModel::FinishDraw()
{
    SetIsDrawingSolitaire(false);
    DomainEvents::Raise(SolitaireDrawCardEvent {false});
    RaisePropertyChanged("SolitaireDrawCostText", SolitaireDrawCostText());
    RaisePropertyChanged("FreeDrawCount", FreeDrawCount());
    RaisePropertyChanged("IsDrawAvailable", IsDrawAvailable());
}

void SolitaireScoreSheetViewModel::ResetDrawCard()
{
    SetIsDrawingSolitaire(false);
    const auto board = Gameboard();
    const auto& data = board ? board->GameData() : nullptr;
    const auto& game = data ? data->Game() : nullptr;
    // Only a game known to be at turn 0 gets the shuffle. Any missing link in the chain counts as
    // "not the first turn" and leads to the idle trigger.
    const bool firstTurn = game && game->Player && game->Player->State && game->Player->State->TurnCount == 0;
    RaiseTrigger(firstTurn ? AnimTriggerShuffle : AnimTriggerIdle);
}

// --- Draw sequence ---

void SolitaireScoreSheetViewModel::StartDrawSequence(
    int cellId, Sequenceable* cardFlyout, std::function<void()> onFinish)
{
    // A sequence still running belongs to an earlier draw: it ends now, before this one takes its place.
    if (_drawingCellId != -1)
        FinishDrawSequence();
    // From here on the id marks the sequence as running: FinishDrawSequence, the segue and
    // OnDestroy all go by it, and DrawCardInfo looks up the card with it.
    _drawingCellId = cellId;
    _onDrawFinish = std::move(onFinish);
    _objectsToCleanup.clear();
    auto* sequence = _drawSequence.Get();
    if (!sequence)
        throw std::runtime_error("the draw sequence is not set");
    // The sequence object belongs to the scene and is used again for each draw, so the steps of
    // the previous draw have to go before new ones are added.
    sequence->Clear();

    auto& object = GetGameObject();
    // First step: the pile's animation and the replaced card's flyout run side by side. The
    // lock-in step is added after them and so starts when both are done. The component is made for
    // this draw alone and is noted for clean-up.
    auto& pile = object.AddComponent<ParallelSequenceable>();
    _objectsToCleanup.emplace_back(&pile);
    if (_drawCardSequenceable)
        pile.Sequenceables.push_back(_drawCardSequenceable);
    if (cardFlyout)
        pile.Sequenceables.push_back(engine::Handle<Sequenceable>(cardFlyout));
    sequence->Sequenceables.push_back(engine::Handle<Sequenceable>(&pile));

    // The lock-in tween's target: where the replaced card stands, in the tween's own parent.
    const auto* flyoutRect = cardFlyout ? cardFlyout->GetGameObject().GetComponent<uikit::RectTransform>() : nullptr;
    auto* tween = _cardLockInTween.Get();
    if (flyoutRect && tween) {
        // The target first becomes a sibling of the flyout with the same pivot, anchors, position,
        // scale and size, so that it stands exactly where the replaced card stands and its world
        // position can be read.
        auto& target = GetWorld().CreateGameObject("DrawCardTarget");
        auto* originalParent = cardFlyout->GetGameObject().Parent();
        target.SetParent(originalParent);
        auto& rect = target.AddComponent<uikit::RectTransform>();
        rect.SetPivot(flyoutRect->Pivot());
        rect.SetAnchorMax(flyoutRect->AnchorMax());
        rect.SetAnchorMin(flyoutRect->AnchorMin());
        rect.SetAnchoredPosition(flyoutRect->AnchoredPosition());
        rect.SetLocalScale(flyoutRect->LocalScale());
        rect.SetSizeDelta(flyoutRect->SizeDelta());
        // Read before the target changes parent, because anchored positions mean something else
        // under another parent.
        const auto world = rect.Position();
        auto* tweenParent = tween->GetGameObject().Parent();
        target.SetParent(tweenParent);
        if (auto* parentRect = tweenParent ? tweenParent->GetComponent<uikit::RectTransform>() : nullptr) {
            // Both points are expressed in the new parent's space and their difference is added to
            // the anchored position. With wanted (120, 40), now (100, 70) and anchored (10, 10)
            // the result is (30, -20). The sum holds whether or not the change of parent moved the
            // target.
            const auto wanted = parentRect->InverseTransformPoint(world);
            const auto now = parentRect->InverseTransformPoint(rect.Position());
            const auto anchored = rect.AnchoredPosition();
            rect.SetAnchoredPosition({anchored.X + wanted.X - now.X, anchored.Y + wanted.Y - now.Y});
        }
        _objectsToCleanup.emplace_back(&target);
        // The target has to outlive the tween that moves towards it, which is why it is destroyed
        // only in FinishDrawSequence.
        tween->End = engine::Handle<uikit::RectTransform>(&rect);
    }

    engine::Handle<SolitaireScoreSheetViewModel> self(this);
    // The lock-in card appears when the pile's own animation ends, which may be before the flyout
    // is done. FinishDrawSequence hides it again.
    if (auto* pileAnimation = _drawCardSequenceable.Get())
        OnceOnComplete(*pileAnimation, [self] {
            if (auto* sheet = self.Get())
                sheet->SetIsLockInCardVisible(true);
        });
    if (_cardLockInSequenceable)
        sequence->Sequenceables.push_back(_cardLockInSequenceable);
    const int drawn = cellId;
    // The id is compared because a draw that was cut short leaves its handler on the shared
    // sequence. When cell 7 gives way to cell 12, the handler of 7 sees 12 and does nothing.
    OnceOnComplete(*sequence, [self, drawn] {
        auto* sheet = self.Get();
        if (sheet && sheet->_drawingCellId == drawn)
            sheet->FinishDrawSequence();
    });
    StartCoroutine(sequence->Animate());
    // Sent after _drawingCellId is set, since DrawCard is computed from it and would otherwise
    // describe no card.
    RaisePropertyChanged("DrawCard", DrawCard());
}

// Reached by the sequence's completion, by a newer draw, by a segue that leaves the sheet hidden
// and by OnDestroy. Each way runs the waiting handler, so whoever began the draw also hears of one
// that was cut short.
void SolitaireScoreSheetViewModel::FinishDrawSequence()
{
    SetIsLockInCardVisible(false);
    // Taken first: the handler ends the draw once, even when it starts another one.
    auto onFinish = std::exchange(_onDrawFinish, nullptr);
    if (onFinish)
        onFinish();
    // The reset comes before the clean-up, while the target that the lock-in tween's End refers to
    // still exists.
    if (auto* lockIn = _cardLockInSequenceable.Get())
        lockIn->Reset();
    for (auto& object : std::exchange(_objectsToCleanup, {}))
        if (auto* live = object.Get())
            engine::Destroy(live);
    _drawingCellId = -1;
}

// --- Stack cleared ---

void SolitaireScoreSheetViewModel::HandleStackCleared(Sequenceable* revealStackCleared)
{
    // The wait is queued before any animation starts, so that later steps in the main queue stand
    // behind it. It ends with the AnimationEndedEvent of the same sequence name raised below, or
    // after BlockInputTimeout.
    auto* sequencer = ActionSequencer::Instance();
    if (sequencer)
        sequencer->QueueWaitForAnimationComplete(
            WaitForSolitaireAnimation, MainQueue, SolitaireAnimationSequence, BlockInputTimeout);
    auto& object = GetGameObject();
    auto& serial = object.AddComponent<SequenceableSerialSequence>();
    // The order is the logo animation, then this parallel step. The step is added even when there
    // is nothing to reveal, because the celebration is put into it later, once its scene has
    // loaded.
    auto& parallel = object.AddComponent<ParallelSequenceable>();
    if (_solitaireAnimationSequenceable)
        serial.Sequenceables.push_back(_solitaireAnimationSequenceable);
    serial.Sequenceables.push_back(engine::Handle<Sequenceable>(&parallel));
    if (revealStackCleared)
        parallel.Sequenceables.push_back(engine::Handle<Sequenceable>(revealStackCleared));

    engine::Handle<SolitaireScoreSheetViewModel> self(this);
    const engine::Handle<SequenceableSerialSequence> serialHandle(&serial);
    const engine::Handle<ParallelSequenceable> parallelHandle(&parallel);
    // Completion first releases the queue's wait and then destroys the two components, which were
    // added to the sheet's object for this one clear and would otherwise pile up with every stack.
    OnceOnComplete(serial, [self, serialHandle, parallelHandle] {
        if (auto* sheet = self.Get())
            DomainEvents::Raise(AnimationEndedEvent(
                engine::Handle<engine::GameObject>(&sheet->GetGameObject()), SolitaireAnimationSequence));
        if (auto* done = parallelHandle.Get())
            engine::Destroy(done);
        if (auto* done = serialHandle.Get())
            engine::Destroy(done);
    });

    // The last stack takes another path: the animation starts only from the scene loader's
    // callback, since the celebration has to be part of the sequence before it runs.
    if (AreAllStacksCleared()) {
        auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
        if (!loader) {
            // Without the celebration the queue goes on after the wait's time-out.
            LogManager::Instance()
                .GetLogger("SolitaireScoreSheetViewModel")
                ->Warn("No scene loader for the celebration");
            return;
        }
        loader->LoadSceneForViewModel<SolitaireEndCelebratoryViewModel>(
            [self, serialHandle, parallelHandle](SolitaireEndCelebratoryViewModel& celebration) {
                auto* sheet = self.Get();
                auto* serialLive = serialHandle.Get();
                auto* parallelLive = parallelHandle.Get();
                // The scene loads later, and the sheet or its two components may be gone by then.
                // There is then nothing left to animate.
                if (!sheet || !serialLive || !parallelLive)
                    return;
                auto* celebrate = celebration.CelebratorySequenceable();
                if (celebrate)
                    OnceOnComplete(*celebrate, [self] {
                        if (auto* live = self.Get())
                            live->SetIsInSolitaireCelebratory(false);
                    });
                // The celebratory state is switched on one frame after the logo ends, or in the
                // next frame when there is no logo, and is switched off when the celebration's own
                // sequence completes.
                if (auto* logo = sheet->_solitaireAnimationSequenceable.Get()) {
                    OnceOnComplete(*logo, [self] {
                        if (auto* live = self.Get())
                            live->StartCoroutine(live->CelebrateNextFrame());
                    });
                } else {
                    sheet->StartCoroutine(sheet->CelebrateNextFrame());
                }
                // The texture is announced before the sequence starts, so that the bindings have
                // it by the time the celebratory state is switched on.
                sheet->_celebratoryRenderTexture = celebration.Setup();
                sheet->RaisePropertyChanged(
                    "CelebratoryRenderTexture", engine::Value::Boxed(sheet->_celebratoryRenderTexture));
                if (celebrate)
                    parallelLive->Sequenceables.push_back(engine::Handle<Sequenceable>(celebrate));
                sheet->StartCoroutine(serialLive->Animate());
            },
            IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
        return;
    }
    if (auto* logo = _solitaireAnimationSequenceable.Get()) {
        // An ordinary clear tells the gameboard screen to take the logo off when its animation
        // ends. The screen is looked up at that moment, not captured, because it may have changed
        // since.
        OnceOnComplete(*logo, [] {
            auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
            if (auto* screen
                = service ? dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel()) : nullptr)
                screen->RaiseTrigger("SolitaireLogoOff");
        });
    }
    StartCoroutine(serial.Animate());
}

engine::Routine SolitaireScoreSheetViewModel::CelebrateNextFrame()
{
    engine::Handle<SolitaireScoreSheetViewModel> self(this);
    co_await engine::WaitForNextFrame {};
    if (auto* sheet = self.Get())
        sheet->SetIsInSolitaireCelebratory(true);
}

// --- Taps ---

void SolitaireScoreSheetViewModel::TapSolitaireLogoArea()
{
    const auto board = Gameboard();
    const auto& data = board ? board->GameData() : nullptr;
    const auto& game = data ? data->Game() : nullptr;
    // A game with an objective that is not a score objective explains it in a popup. The other
    // games, and those whose data is missing, fall through to the tooltip.
    if (game && game->Objective && !data->IsScoreObjectiveGame()) {
        if (auto* gameNight = CommonServiceFactory::GetSeam<IGameNightManager>())
            gameNight->ShowObjectivePopup(game->Objective, nullptr);
        return;
    }
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    auto* screen = service ? dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel()) : nullptr;
    auto* area = _solitaireLogoArea.Get();
    if (!screen || !area)
        return;
    screen->ToggleShowGameboardTipOverlay(true);
    // The offsets move the tip back by half the area's width and by its full height: an area of
    // 200 by 80 gives -100 and -80.
    const auto size = area->GetRect();
    DomainEvents::Raise(ToolTipsDisplayedEvent(false, area->Position(), area->Pivot(),
        ToolTipsDisplayedEvent::SolitaireTip, -0.5f * size.Width, -size.Height, true));
}

void SolitaireScoreSheetViewModel::TapSolitaireBackground()
{
    const auto board = Gameboard();
    if (board && board->SelectedCellId())
        board->SelectCellId(std::nullopt);
}

void SolitaireScoreSheetViewModel::SetSolitaireAnimationSequenceable(engine::GameObject* themedObject)
{
    if (!themedObject)
        return;
    // The first sequenceable found under the themed object is taken. A null object or one without
    // any leaves the current animation in place, so a theme need not bring its own.
    auto found = themedObject->GetComponentsInChildren<Sequenceable>(true);
    if (found.empty())
        return;
    AssignVariableFromPrefabThemer(*this, "_solitaireAnimationSequenceable", _solitaireAnimationSequenceable,
        engine::Handle<Sequenceable>(found[0]));
}

// --- Out of moves ---

std::string SolitaireScoreSheetViewModel::EndGamePromptFooter(const SolitaireGameData* gameData) const
{
    std::optional<std::int64_t> missing;
    const auto board = Gameboard();
    if (gameData && !gameData->IsSolitaireCategoryObjectiveGame() && !gameData->IsSolitaireStacksObjectiveGame()
        && board && gameData->Game()) {
        const auto& game = *gameData->Game();
        if (gameData->IsSolitaireScoreObjectiveGame() && game.Objective)
            missing = static_cast<std::int64_t>(game.Objective->TargetCount) - board->PlayerScore();
        else if (game.SoloWinConditionScore)
            missing = static_cast<std::int64_t>(*game.SoloWinConditionScore) - board->PlayerScore();
    }
    if (missing) {
        const char* english = "You're only {0} points away. Draw an extra card to continue playing!";
        return LocalizationManager::GetFormattedString(
            "SolitaireEndGamePromptFooterDescription", english, "Footer text in solitaire end game prompt", *missing)
            .value_or(english);
    }
    return Text("SolitaireEndGamePromptFooterDescriptionPlayOn", "Draw an extra card to continue playing!",
        "Footer text in solitaire end game prompt without score text");
}

std::string SolitaireScoreSheetViewModel::EndGamePromptButtonTitle(const SolitaireGameData* gameData) const
{
    // The price carries its own leading space because the text has none before its placeholder. A
    // cost of 5 reads "Use Draw 5 " and the sprite; a free draw, or an unknown status, reads just
    // "Use Draw".
    std::string price;
    const auto& game = gameData ? gameData->Game() : nullptr;
    const auto& status = game && game->Player ? game->Player->SolitaireDrawStatus : nullptr;
    if (status && status->FreeDrawsCount < 1)
        price = " " + std::to_string(status->CostQuantity) + " "
            + CommodityStringHelper::GetSprite(status->CostCommodityKey).value_or("");
    return LocalizationManager::GetFormattedString(
        "SolitaireEndGamePromptUseDraw", "Use Draw{0}", "Use draw in solitaire end game propmt", price)
        .value_or("Use Draw" + price);
}

// The shared pointers are taken by value, so the coroutine keeps both objects alive across the
// wait. Every condition is tested after the wait, since the game can end or the sheet disappear in
// the meantime.
engine::Routine SolitaireScoreSheetViewModel::RunOutOfTurnFlow(
    std::shared_ptr<SolitaireGameData> gameData, std::shared_ptr<GameEventData> gameEventData, float delayInSeconds)
{
    engine::Handle<SolitaireScoreSheetViewModel> self(this);
    if (delayInSeconds != 0)
        co_await engine::WaitForSeconds {delayInSeconds};
    auto* sheet = self.Get();
    if (!sheet || !gameEventData || !gameData || !gameData->IsSolitaire())
        co_return;
    const auto board = sheet->Gameboard();
    if (!board || !board->HasGameData() || gameData->IsGameOver())
        co_return;
    // SolitaireOutOfMoves in the player's state alone decides about the prompt. Callers may
    // therefore start this check freely: while moves remain it ends without any effect.
    const auto& game = gameData->Game();
    if (!game || !game->Player || !game->Player->State || !game->Player->State->SolitaireOutOfMoves)
        co_return;
    // The data is updated before the event is raised, so that GameOverEvent carries the ended game
    // and not the one the prompt was opened for.
    auto finish = [gameData, gameEventData](std::shared_ptr<GameDtoV2> ended) {
        gameData->UpdateGameData(ended);
        DomainEvents::Raise(
            GameOverEvent(gameData->Game(), gameEventData->GameEventResponse, gameEventData->EventType, true, true));
    };
    ShowGameModeEndGamePrompt(
        gameData, gameEventData,
        Text("SolitaireEndGamePromptTitle", "No more moves available", "End game prompt title in Solitaire"),
        sheet->EndGamePromptFooter(gameData.get()), sheet->EndGamePromptButtonTitle(gameData.get()),
        [self] {
            if (auto* live = self.Get())
                live->StartDraw();
        },
        std::move(finish));
}

void SolitaireScoreSheetViewModel::StartOutOfMovesCheck(
    std::shared_ptr<SolitaireGameData> gameData, std::shared_ptr<GameEventData> eventData, float delay)
{
    StartCoroutine(RunOutOfTurnFlow(std::move(gameData), std::move(eventData), delay));
}

void SolitaireScoreSheetViewModel::HandleGameDataUpdate(const std::shared_ptr<SolitaireGameData>& gameData,
    const std::shared_ptr<GameEventData>& eventData, GameDataUpdateContext context)
{
    const auto& player = gameData ? gameData->DevicePlayer() : nullptr;
    // The device player's turn has just been answered and its last roll tells which cell was
    // played. The prompt has to wait for that turn's animations; other updates are checked at
    // once.
    if (context == GameDataUpdateContext::NewOpponentTurn && eventData && gameData && gameData->GameLayout() && player
        && player->LastRoll) {
        const auto* layout = dynamic_cast<const SolitaireGameLayout*>(gameData->GameLayout().get());
        const auto cell = layout ? layout->GetSolitaireGameCellDto(player->LastRoll->GameCellId()) : nullptr;
        const auto* board = Board();
        auto* sequencer = ActionSequencer::Instance();
        if (!sequencer)
            return;
        // If the played cell's stack is now cleared, the step waits for the action
        // HandleStackCleared queues, without extra delay. Otherwise a wait for the no-score
        // animation is queued here, and NoScorePromptDelay is added after it.
        std::string waitFor = WaitForSolitaireAnimation;
        float delay = 0;
        if (!(cell && board && board->IsSolitaireStackCleared(cell->Row, cell->Column))) {
            sequencer->QueueWaitForAnimationComplete(
                NoScorePromptReady, MainQueue, NoScoreAnimationComplete, NoScoreAnimationTimeout);
            waitFor = NoScorePromptReady;
            delay = NoScorePromptDelay;
        }
        engine::Handle<SolitaireScoreSheetViewModel> self(this);
        sequencer->QueueNewActionIfOrWhenQueuedActionIsQueued(
            ShowEndOfGameOverlay, MainQueue,
            [self, gameData, eventData, delay] {
                // The action runs later from the queue, so the sheet is looked up again and must
                // still be active: a coroutine is not to be started for a sheet that was left.
                if (auto* sheet = self.Get(); sheet && sheet->IsActiveAndEnabled())
                    sheet->StartOutOfMovesCheck(gameData, eventData, delay);
                return true;
            },
            waitFor, this);
        return;
    }
    if (IsActiveAndEnabled())
        StartOutOfMovesCheck(gameData, eventData, 0);
}

// --- Life cycle and subscriptions ---

void SolitaireScoreSheetViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // The empty deleter makes this a registration without ownership: the locator never destroys
    // the sheet. In return the sheet has to take itself out, through LeaveServiceLocator, before
    // it goes.
    CommonServiceFactory::Register<SolitaireScoreSheetViewModel>(
        std::shared_ptr<SolitaireScoreSheetViewModel>(this, [](SolitaireScoreSheetViewModel*) {}));
    // A new roll ends a draw that is still open. OnLoaded and RegisterSubscriptions both install
    // this handler, and the test for an empty one keeps it from being there twice.
    if (_rollHandler.Empty())
        _rollHandler.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) {
            if (_isDrawingSolitaire)
                CancelDrawCard();
        });
    // Start reads this flag to decide whether it has to call OnLoaded itself.
    IsLoading = false;
}

void SolitaireScoreSheetViewModel::Start()
{
    // The board's transitions register and drop the sheet's subscriptions; its segue's end finishes a cut-short draw.
    subscribeToParentTransitions = true;
    subscribeToParentSegueComplete = true;
    CommonGameboardViewModel::Start();
    // A sheet built into a scene that was never docked hears no OnLoaded message: it loads when it starts.
    if (IsLoading)
        OnLoaded();
}

void SolitaireScoreSheetViewModel::OnParentWillTransitionIn()
{
    CommonGameboardViewModel::OnParentWillTransitionIn();
    const auto board = Gameboard();
    // Boards of other kinds get no subscriptions, so the handlers can count on having been
    // registered for a solitaire game.
    if (board && board->HasGameData() && board->GameData()->IsSolitaire())
        RegisterSubscriptions();
}

void SolitaireScoreSheetViewModel::OnParentWillTransitionOut()
{
    // An open draw is cancelled while the board's subscriptions still stand, so its end is
    // announced before the sheet stops listening.
    if (_isDrawingSolitaire)
        CancelDrawCard();
    // A draw reply still on its way no longer holds back the draws of this board's next visit.
    if (const auto board = Gameboard())
        SolitaireCategoryCellViewModel::ClearDrawInFlight(board->GameId());
    DropSubscriptions();
    CommonGameboardViewModel::OnParentWillTransitionOut();
}

void SolitaireScoreSheetViewModel::HandleParentSegueComplete()
{
    CommonGameboardViewModel::HandleParentSegueComplete();
    // A sheet that is hidden after the segue cannot be relied on to play its sequence to the end,
    // so the draw is completed here and its handler still runs. A visible sheet lets the animation
    // finish.
    if (!IsVisibleInHierarchy() && _drawingCellId != -1)
        FinishDrawSequence();
}

void SolitaireScoreSheetViewModel::OnDestroy()
{
    DropSubscriptions();
    // Needed on its own: OnLoaded can install the roll handler without the board handlers, and in
    // that case DropSubscriptions returns early.
    _rollHandler.Clear();
    if (_drawingCellId != -1)
        FinishDrawSequence();
    LeaveServiceLocator();
    CommonGameboardViewModel::OnDestroy();
}

void SolitaireScoreSheetViewModel::RegisterSubscriptions()
{
    if (_eventHandlerRegistered)
        return;
    // Guards against two transitions in without one out between them, which would otherwise make
    // each event run its handler twice.
    _eventHandlerRegistered = true;
    _boardHandlers.Listen<GameDataUpdateEvent>([this](const GameDataUpdateEvent& event) {
        HandleGameDataUpdate(
            std::dynamic_pointer_cast<SolitaireGameData>(event.GameData), event.GameEventData, event.UpdateContext);
    });
    _boardHandlers.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent& refresh) {
        const auto board = Gameboard();
        // Only opening a gameboard counts here, so that a game which was already out of moves
        // shows its prompt on arrival. Other refreshes are ignored.
        if (refresh.UpdateContext != GameDataUpdateContext::OpenNewGameboard || !board || !IsActiveAndEnabled())
            return;
        StartOutOfMovesCheck(BoardSolitaireData(), board->GameEventData(), 0);
    });
    _boardHandlers.Listen<SolitaireDrawCardEvent>([this](const SolitaireDrawCardEvent& event) {
        const auto board = Gameboard();
        // The end of a draw, cancelled or finished, triggers a new check. A player who accepts the
        // prompt and then backs out of the draw is thus asked again. Without event data the check
        // ends by itself.
        if (event.IsDrawing || !IsActiveAndEnabled())
            return;
        StartOutOfMovesCheck(BoardSolitaireData(), board ? board->GameEventData() : nullptr, 0);
    });
    _boardHandlers.Listen<SolitaireStackClearedEvent>([this](const SolitaireStackClearedEvent& event) {
        // The event's object may be gone or may not be a sequenceable. HandleStackCleared accepts
        // the resulting null and then plays only the logo step.
        if (event.IsCleared)
            HandleStackCleared(dynamic_cast<Sequenceable*>(event.RevealStackClearedSequenceable.Get()));
    });
    _boardHandlers.Listen<PregameAnimationCompletedEvent>([this](const PregameAnimationCompletedEvent& event) {
        if (event.IsActive)
            ResetDrawCard();
    });
    if (_rollHandler.Empty())
        _rollHandler.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) {
            if (_isDrawingSolitaire)
                CancelDrawCard();
        });
}

void SolitaireScoreSheetViewModel::DropSubscriptions()
{
    if (!_eventHandlerRegistered)
        return;
    _eventHandlerRegistered = false;
    _boardHandlers.Clear();
    // The roll handler goes as well, although OnLoaded may have installed it.
    // RegisterSubscriptions puts it back on the next visit.
    _rollHandler.Clear();
}

} // namespace ruvo::ui
