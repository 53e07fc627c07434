/*
 * Runs one card of a solitaire board: shows its category, lock and pending score as the board
 * reports them, turns taps into a selection or a score tip, and asks the board to draw a new card.
 * Event handlers are registered in RunVisibleSetUp and dropped when the card is hidden,
 * transitions out or is destroyed. A submit goes from HandleSubmitStart to ScoredRoutine, which
 * plays the result and has the stack reveal the next card. Work that outlives a call holds a
 * Handle and looks the card up again, as it may be gone by then.
 */
#include "features/boards/solitaire/SolitaireCategoryCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/boards/solitaire/SolitaireScoreSheetViewModel.h"
#include "features/boards/solitaire/SolitaireStackViewModels.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/IRollCategoryPropertyReceiver.h"
#include "game/boards/SolitaireBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/Sequenceable.h"

#include <exception>
#include <set>

namespace ruvo::ui {

namespace {

// Name of the animation whose end switches the cell score animation off; RegisterEventHandlers
// compares it as exact text.
constexpr const char* ScoreboardSpin = "ScoreboardSpin";
constexpr const char* WaitForSolitaireAnimation = "WaitForSolitaireAnimation";
// The pause ScoredRoutine queues at game over, so that what follows in the main queue starts half
// a second later.
constexpr double ScoredCardWaitSeconds = 0.5;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SolitaireCategoryCellViewModel");
}

// The boards (by game id) with a draw request waiting for its reply.
std::set<std::string>& DrawsInFlight()
{
    // A function-local static, so all cards share one set, built at its first use.
    static std::set<std::string> boards;
    return boards;
}

bool IsTutorialRefresh(const GameboardRefreshEvent& refresh)
{
    return refresh.IsTutorial;
}

} // namespace

void SolitaireCategoryCellViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = SolitaireCategoryCellViewModel;
    // Bindings reach these members by the text given here, and the RaisePropertyChanged calls
    // further down pass the same text, for example "PendingScore". Renaming one means changing
    // those calls and whatever binds to it.
    auto type = registry.Define<VM, ViewModel>("SolitaireCategoryCellViewModel");
    BindEdges(type)
        .Creatable()
        .Setting("_tipLocationUpperLeft", &VM::_tipLocationUpperLeft)
        .Setting("_tipLocationUpperRight", &VM::_tipLocationUpperRight)
        .Setting("_tipLocationLowerLeft", &VM::_tipLocationLowerLeft)
        .Setting("_tipLocationLowerRight", &VM::_tipLocationLowerRight)
        .Setting("_cardFlyout", &VM::_cardFlyout)
        .Setting("_submitSequenceable", &VM::_submitSequenceable)
        .Setting("_tapArea", &VM::_tapArea)
        .Setting("_noSolitaireArea", &VM::_noSolitaireArea)
        .Setting("_noSolitaireAreaForFakeCard", &VM::_noSolitaireAreaForFakeCard)
        .Property("CellId", &VM::CellId)
        .Property("CellCategory", &VM::CellCategory)
        .Property("CellIndex", &VM::CellIndex)
        .Property("CellTitle", &VM::CellTitle)
        .Property("CellIcon", &VM::CellIcon)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("IsQuintaraCategory", &VM::IsQuintaraCategory)
        .Property("IsNumberCategory", &VM::IsNumberCategory)
        .Property("IsNonQuintaraSpecialCategory", &VM::IsNonQuintaraSpecialCategory)
        .Property("NumberCategoryText", &VM::NumberCategoryText)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("DevicePlayerScoreWithQuintaraBonus", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("IsScoreLockedWithPoints", &VM::IsScoreLockedWithPoints)
        .Property("IsScoreLockedWithOutPoints", &VM::IsScoreLockedWithOutPoints)
        .Property("IsCellInvisible", &VM::IsCellInvisible)
        .Property("ContainerVisible", &VM::ContainerVisible)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("PendingScore", &VM::PendingScore)
        .Property("IsScoreEmpty", &VM::IsScoreEmpty)
        .Property("HasQuintaraBonus", &VM::HasQuintaraBonus)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Property("ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation)
        .Property("IsDrawingCard", &VM::IsDrawingCard)
        .Property("CornerImageColor", &VM::CornerImageColor)
        .Property("PreviewScoreGlowColor", &VM::PreviewScoreGlowColor)
        .Property("PreviewScoreTextColor", &VM::PreviewScoreTextColor)
        .Method("OnScoreCellClick", &VM::OnScoreCellClick)
        .Method("ReplaceCell", &VM::ReplaceCell);
}

SolitaireCategoryCellViewModel::~SolitaireCategoryCellViewModel()
{
    // The handlers capture this as a raw pointer, so none may stay registered once the card is
    // gone.
    _handlers.Clear();
}

// --- Data ---

void SolitaireCategoryCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    _devicePlayerScoreTargetTransform
        = engine::Handle<uikit::RectTransform>(GetGameObject().GetComponent<uikit::RectTransform>());
    // Data of another type leaves the earlier cell info in place, and the steps below then work
    // with that.
    if (const auto* info = data.TryGet<std::shared_ptr<SolitaireCellInfo>>())
        _solitaireCellInfo = *info;
    // The service may not exist yet; ShowTip looks for it again if it is still null.
    if (!_scoreBoxTipViewModel)
        _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    ChooseTipPlace();
    RaiseAllPropertiesChanged();
}

void SolitaireCategoryCellViewModel::ChooseTipPlace()
{
    // All four places are needed. If one is unset, the earlier place and arrow stay, and ShowTip
    // does nothing while the place is null.
    if (!_solitaireCellInfo || !_tipLocationUpperLeft || !_tipLocationUpperRight || !_tipLocationLowerLeft
        || !_tipLocationLowerRight)
        return;
    const auto& info = *_solitaireCellInfo;
    // MaxColumns is the highest column index, not a count. With 3 the half is 1.5, so columns 0
    // and 1 are left and 2 and 3 right; with 4 the middle column 2 counts as right. ShowTip uses
    // the exact opposite for its reversed argument, so both have to change together.
    const bool left = info.X < info.MaxColumns * 0.5;
    // Rows split in the same way, and the arrow goes with the half: Top for the upper places,
    // Bottom for the lower ones.
    if (info.Y < info.MaxRows * 0.5) {
        _toolTipLocationRectTransform = left ? _tipLocationUpperLeft : _tipLocationUpperRight;
        _scoreTipArrowLocation = GameboardSubmitToolViewModel::ArrowLocation::Top;
    } else {
        _toolTipLocationRectTransform = left ? _tipLocationLowerLeft : _tipLocationLowerRight;
        _scoreTipArrowLocation = GameboardSubmitToolViewModel::ArrowLocation::Bottom;
    }
}

ruvo::Gameboard* SolitaireCategoryCellViewModel::Gameboard() const
{
    // The members below test the result for null, which also keeps the id -1 that CellId gives
    // without info from reaching a board.
    if (!_solitaireCellInfo)
        return nullptr;
    // The cell info keeps its board as its scoring hooks; the board itself is the open game's controller.
    return const_cast<ruvo::Gameboard*>(dynamic_cast<const ruvo::Gameboard*>(_solitaireCellInfo->Gameboard));
}

ruvo::DynamicGameboard* SolitaireCategoryCellViewModel::DynamicGameboard() const
{
    // A dynamic_cast of null gives null, so a null result covers both no board and a board of
    // another kind.
    return dynamic_cast<ruvo::DynamicGameboard*>(Gameboard());
}

// --- Properties ---

int SolitaireCategoryCellViewModel::CellId() const
{
    return _solitaireCellInfo ? _solitaireCellInfo->CellIdInt() : -1;
}

RollCategory SolitaireCategoryCellViewModel::CellCategory() const
{
    // Without info the card passes for Ones; IsNumberCategory and NumberCategoryText agree with
    // that by answering true and "1".
    return _solitaireCellInfo ? _solitaireCellInfo->CellCategory : RollCategory::Ones;
}

int SolitaireCategoryCellViewModel::CellIndex() const
{
    return _solitaireCellInfo ? _solitaireCellInfo->Z : 0;
}

std::string SolitaireCategoryCellViewModel::CellTitle() const
{
    return RollCategoryLocalizedNames::GetLocalizedName(CellCategory());
}

std::shared_ptr<uikit::Sprite> SolitaireCategoryCellViewModel::CellIcon() const
{
    // The lookup counts as done only once a skin was found, so a card asked for its icon before it
    // sits under a skin tries again at the next call.
    if (!_skinLookedUp) {
        _gameboardSkin = GetGameObject().GetComponentInParent<GameboardSkinViewModel>(true);
        _skinLookedUp = _gameboardSkin != nullptr;
    }
    if (!_gameboardSkin)
        return nullptr;
    const auto sprites = _gameboardSkin->CategorySprites();
    // The category's value is the index into the skin's sprites. No list, or one that is too
    // short, gives no icon instead of a read past the end.
    const auto index = static_cast<std::size_t>(CellCategory());
    return sprites && index < sprites->size() ? (*sprites)[index] : nullptr;
}

std::string SolitaireCategoryCellViewModel::CategoryIconText() const
{
    return GameBoardCellViewModel::GetCategoryIconText(CellCategory(), false).value_or("");
}

bool SolitaireCategoryCellViewModel::IsQuintaraCategory() const
{
    return CellCategory() == RollCategory::Quintara;
}

bool SolitaireCategoryCellViewModel::IsNumberCategory() const
{
    return !_solitaireCellInfo || CellCategory() < RollCategory::ThreeOfAKind;
}

bool SolitaireCategoryCellViewModel::IsNonQuintaraSpecialCategory() const
{
    // Quintara is left out because IsQuintaraCategory reports it. Together with IsNumberCategory
    // this puts each card in one of three groups.
    return _solitaireCellInfo && CellCategory() > RollCategory::Sixes && CellCategory() != RollCategory::Quintara;
}

std::string SolitaireCategoryCellViewModel::NumberCategoryText() const
{
    if (!_solitaireCellInfo)
        return "1";
    const auto category = CellCategory();
    // Category values start at 0, so Sixes with value 5 gives "6". Higher categories give an empty
    // text.
    return category <= RollCategory::Sixes ? std::to_string(static_cast<int>(category) + 1) : std::string();
}

bool SolitaireCategoryCellViewModel::IsScoreLocked() const
{
    const auto* board = Gameboard();
    return board && board->HasDevicePlayerScore(CellId());
}

int SolitaireCategoryCellViewModel::DevicePlayerScoreWithQuintaraBonus() const
{
    const auto* board = Gameboard();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraBonus(CellId())) : 0;
}

int SolitaireCategoryCellViewModel::DevicePlayerScore() const
{
    const auto* board = DynamicGameboard();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraIfNotScoredWithoutQuintaraIfScored(CellId()))
                 : 0;
}

bool SolitaireCategoryCellViewModel::IsCellInvisible() const
{
    // A score of 0 does not hide the card, which is why a card locked without points needs the
    // cross-out of RefreshCrossOut.
    return Gameboard() && DevicePlayerScoreWithQuintaraBonus() > 0;
}

bool SolitaireCategoryCellViewModel::ContainerVisible() const
{
    const auto* board = DynamicGameboard();
    // Z is the card's place in the stack at X, Y. If the top visible position is 2, cards with Z 0
    // and 1 are hidden and those from 2 up are shown.
    return _solitaireCellInfo && board
        && _solitaireCellInfo->Z
        >= board->CurrentTopVisibleSolitaireCellPosition(_solitaireCellInfo->X, _solitaireCellInfo->Y);
}

bool SolitaireCategoryCellViewModel::HasPendingScore() const
{
    const auto* board = Gameboard();
    // The pending score belongs to the board, so just the card with the selected id may claim it.
    return board && board->HasPendingScore() && board->SelectedCellId() == CellId();
}

int SolitaireCategoryCellViewModel::PendingScore() const
{
    // Does not ask which card is selected, so all cards of a board report the same number;
    // HasPendingScore tells whose it is. 0 means no board or a pending score of 0, and -1 a board
    // with nothing pending.
    const auto* board = Gameboard();
    if (!board)
        return 0;
    return board->HasPendingScore() ? board->PendingScore() : -1;
}

bool SolitaireCategoryCellViewModel::HasQuintaraBonus() const
{
    const auto* board = Gameboard();
    if (!board)
        return false;
    const int id = CellId();
    // A bonus still pending counts if the current roll would score in this category; one already
    // given counts if the card's score is above 0. Either way a score of 0 shows no bonus.
    return (board->HasDevicePlayerPendingQuintaraBonus(id) && board->ScoreCurrentRollForCategory(CellCategory()) > 0)
        || (board->HasDevicePlayerQuintaraBonus(id) && board->GetDevicePlayerScore(id) > 0);
}

engine::Color SolitaireCategoryCellViewModel::CornerImageColor() const
{
    return IsQuintaraCategory() ? engine::Color {1, 1, 1, 1} : engine::Color {0.68f, 0.12f, 0.17f, 1};
}

engine::Color SolitaireCategoryCellViewModel::PreviewScoreGlowColor() const
{
    // Red is for exactly 0. The -1 of nothing pending gets the green, just like a positive score.
    // PreviewScoreTextColor divides at the same point, so glow and text match.
    return PendingScore() != 0 ? engine::Color {0.21f, 1.0f, 0.56f, 1} : engine::Color {1.0f, 0.59f, 0.6f, 1};
}

engine::Color SolitaireCategoryCellViewModel::PreviewScoreTextColor() const
{
    return PendingScore() != 0 ? engine::Color {0.2f, 0.4f, 0.17f, 1} : engine::Color {0.75f, 0.22f, 0.22f, 1};
}

// The board hands every card the highest row and column index as MaxRows and MaxColumns, so the last row and column
// are those indexes themselves (the extent's halves are compared with the same numbers).
GridCellEdges SolitaireCategoryCellViewModel::Edges() const
{
    if (!_solitaireCellInfo)
        return {};
    const auto& info = *_solitaireCellInfo;
    // On a board with a single row MaxRows is 0, so the card is on the first and the last row at
    // once; columns work the same way.
    return {info.Y == 0, info.Y == info.MaxRows, info.X == 0, info.X == info.MaxColumns};
}

// --- Taps ---

void SolitaireCategoryCellViewModel::OnScoreCellClick()
{
    auto* board = Gameboard();
    if (!_solitaireCellInfo || !board)
        return;
    // The tip goes first: when the board asks for it, the tap selects nothing.
    if (board->ShouldShowToolTip(CellId())) {
        ShowTip();
        return;
    }
    // A selection needs a roll to score, no submit under way and a card that has no score yet.
    if (board->HasRolled() && !board->IsSubmittingTurn() && !IsScoreLocked())
        board->SelectCellId(CellId());
}

void SolitaireCategoryCellViewModel::ShowTip()
{
    if (!_solitaireCellInfo || !_toolTipLocationRectTransform)
        return;
    if (!_scoreBoxTipViewModel)
        _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    if (!_scoreBoxTipViewModel)
        return;
    const auto* board = Gameboard();
    // If the tool's ShowTip() is true and this card is the selected one, the call ends here
    // instead of asking for the same tip again.
    if (_scoreBoxTipViewModel->ShowTip() && board && board->SelectedCellId() == CellId())
        return;
    const bool reversed = _solitaireCellInfo->X >= _solitaireCellInfo->MaxColumns * 0.5;
    _scoreBoxTipViewModel->ShowScoreTip(
        CellId(), _toolTipLocationRectTransform.Get(), _scoreTipArrowLocation, std::nullopt, reversed, nullptr, false);
}

// --- Draw ---

bool SolitaireCategoryCellViewModel::DrawInFlight(const std::string& gameId)
{
    return DrawsInFlight().contains(gameId);
}

void SolitaireCategoryCellViewModel::ClearDrawInFlight(const std::string& gameId)
{
    DrawsInFlight().erase(gameId);
}

void SolitaireCategoryCellViewModel::SetDrawCardStatus(bool isDrawing)
{
    // The property and the trigger change together, so bindings and animator agree on whether the
    // card is drawing.
    SetIsDrawingCard(isDrawing);
    RaiseTrigger(isDrawing ? "Wiggle" : "Normal");
}

void SolitaireCategoryCellViewModel::SetIsDrawingCard(bool value)
{
    _isDrawingCard = value;
    RaisePropertyChanged("IsDrawingCard", value);
}

void SolitaireCategoryCellViewModel::ReplaceCell()
{
    auto* board = DynamicGameboard();
    if (!_solitaireCellInfo || !board)
        return;
    const std::string gameId = board->GameId();
    // One request per board at a time: a second tap, on this card or another card of the same
    // game, ends here until the reply has come.
    if (DrawInFlight(gameId))
        return;
    // Marked before the request goes out. If DrawCard replied before returning, marking afterwards
    // would leave the id in the set and block later draws.
    DrawsInFlight().insert(gameId);
    const engine::Handle<SolitaireCategoryCellViewModel> self(this);
    // The reply clears the flag of the board it was sent for, also when the card has gone meanwhile.
    auto drawn = std::make_shared<bool>(false);
    // Both callbacks below hold a copy of this lambda. The drawn flag is shared on the heap, so
    // whichever copy runs first wins and the other does nothing.
    auto finishOnce = [self, gameId, drawn](bool succeeded) {
        if (*drawn)
            return;
        *drawn = true;
        ClearDrawInFlight(gameId);
        if (auto* card = self.Get())
            card->HandleDrawReply(succeeded);
    };
    // A null reply is treated as a failure, the same as a call of the failure callback.
    board->DrawCard(
        board->EventType(), CellId(),
        [finishOnce](const std::shared_ptr<GameEventResponse>& reply) { finishOnce(reply != nullptr); },
        [finishOnce] { finishOnce(false); });
}

void SolitaireCategoryCellViewModel::HandleDrawReply(bool succeeded)
{
    auto* sheet = ScoreSheet();
    // With a failed draw or no sheet there is no sequence to play, so the finish runs at once.
    if (!succeeded || !sheet) {
        OnDrawCardFinish();
        return;
    }
    const engine::Handle<SolitaireCategoryCellViewModel> self(this);
    // Normally the sequence's callback runs the finish. If starting the sequence throws, it runs
    // here instead, so that the sheet's FinishDraw and the refresh still happen.
    try {
        sheet->StartDrawSequence(CellId(), _cardFlyout.Get(), [self] {
            if (auto* card = self.Get())
                card->OnDrawCardFinish();
        });
    } catch (const std::exception& error) {
        Log()->Error(std::string("Exception when starting solitaire draw card sequence: ") + error.what());
        OnDrawCardFinish();
    }
}

void SolitaireCategoryCellViewModel::OnDrawCardFinish()
{
    // Common end of successful and failed draws. The sheet finishes first; the refresh event that
    // follows has a context that makes listening cards raise all their properties, not just the
    // lock ones.
    if (auto* sheet = ScoreSheet())
        sheet->FinishDraw();
    auto* board = DynamicGameboard();
    if (board)
        DomainEvents::Raise(GameboardRefreshEvent {board->GameId(), GameDataUpdateContext::GameDataRefresh, false});
    RefreshCrossOut();
    if (board)
        ClearDrawInFlight(board->GameId());
}

SolitaireStackViewModel* SolitaireCategoryCellViewModel::StackView() const
{
    return GetGameObject().GetComponentInParent<SolitaireStackViewModel>(true);
}

SolitaireScoreSheetViewModel* SolitaireCategoryCellViewModel::ScoreSheet() const
{
    return GetGameObject().GetComponentInParent<SolitaireScoreSheetViewModel>(true);
}

// --- Visible set-up and subscriptions ---

void SolitaireCategoryCellViewModel::Start()
{
    // Set before the base Start, so that it is already true when the base runs; OnDestroy takes it
    // back before the base OnDestroy.
    subscribeToParentTransitions = true;
    ViewModel::Start();
    // A card that a list makes while its board already shows hears no transition in: it sets itself up now.
    if (IsVisibleInHierarchy())
        StartCoroutine(TransitionInRoutine());
    engine::Handle<SolitaireCategoryCellViewModel> self(this);
    // Visibility is a second way into and out of the set-up, beside the parent's transitions. Both
    // ways go by _isOnVisibleSetUpReady, so whichever comes second finds the work done.
    _visibilityToken = OnVisibilityChanged.Subscribe([self](bool visible) {
        auto* card = self.Get();
        if (!card)
            return;
        if (visible) {
            card->RunVisibleSetUp();
        } else if (card->_isOnVisibleSetUpReady) {
            card->DropSubscriptions();
            card->_isOnVisibleSetUpReady = false;
        }
    });
    // From here on the token is valid; OnDestroy unsubscribes on the strength of this flag.
    _followingVisibility = true;
}

void SolitaireCategoryCellViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    // An inactive card starts no routine; the visibility handler sets it up when it comes into
    // view.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(TransitionInRoutine());
}

engine::Routine SolitaireCategoryCellViewModel::TransitionInRoutine()
{
    engine::Handle<SolitaireCategoryCellViewModel> self(this);
    // Also true when the card is gone, so that the wait can end without it.
    const auto hasGameData = [self] {
        auto* card = self.Get();
        const auto* board = card ? card->Gameboard() : nullptr;
        return !card || (board && board->HasGameData());
    };
    co_await engine::WaitUntil(hasGameData);
    // Another frame passes once the data is there. RunVisibleSetUp does nothing on a card that is
    // already set up, but the properties are raised in either case.
    co_await engine::WaitForNextFrame {};
    if (auto* card = self.Get()) {
        card->RunVisibleSetUp();
        card->RaiseAllPropertiesChanged();
    }
}

void SolitaireCategoryCellViewModel::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    // With the flag reset, the next transition in runs the whole set-up again, handlers included.
    if (_isOnVisibleSetUpReady) {
        DropSubscriptions();
        _isOnVisibleSetUpReady = false;
    }
}

void SolitaireCategoryCellViewModel::OnDestroy()
{
    subscribeToParentTransitions = false;
    if (_followingVisibility) {
        OnVisibilityChanged.Unsubscribe(_visibilityToken);
        _followingVisibility = false;
    }
    if (_isOnVisibleSetUpReady)
        DropSubscriptions();
    ViewModel::OnDestroy();
}

void SolitaireCategoryCellViewModel::RunVisibleSetUp()
{
    const auto* board = DynamicGameboard();
    // One set-up per stretch of visibility. Without game data, or for a game that is not
    // solitaire, the flag stays false, so a later call can try again.
    if (_isOnVisibleSetUpReady || !board || !board->HasGameData() || !board->GameData()->IsSolitaire())
        return;
    if (!_isRegistered) {
        RegisterEventHandlers();
        _isRegistered = true;
    }
    // The receiver interface is looked for on every component below the card, and each one found
    // is told the category and id here.
    for (auto* component : GetGameObject().GetComponentsInChildren<engine::Component>(true))
        if (auto* receiver = dynamic_cast<IRollCategoryPropertyReceiver*>(component))
            receiver->Init(CellCategory(), CellId());
    // Back to rest, as a draw from before the card was hidden may have left it wiggling.
    SetIsDrawingCard(false);
    RaiseTrigger("Normal");
    RefreshCrossOut();
    // A card that has scored points is expected to be out of view, so the warning is kept for the
    // other cases.
    if (IsVisibleInHierarchy()) {
        StartCoroutine(RepairLater());
    } else if (!IsCellInvisible()) {
        Log()->Warn("Solitaire card isn't visible. Can't register the tap area!");
    }
    _isOnVisibleSetUpReady = true;
}

engine::Routine SolitaireCategoryCellViewModel::RepairLater()
{
    engine::Handle<SolitaireCategoryCellViewModel> self(this);
    co_await engine::WaitForNextFrame {};
    auto* card = self.Get();
    if (!card)
        co_return;
    // If something turned the raycasts of the tap area off, they are turned on again a frame after
    // the set-up; without them the image takes no taps.
    if (auto* area = card->_tapArea.Get()) {
        if (auto* image = area->GetComponent<uikit::Image>(); image && !image->RaycastTarget) {
            image->RaycastTarget = true;
            Log()->Warn("Raycast of tap area in a Solitaire card was turned off - Enabling it");
        }
    }
    // The animators get their turn a frame later. The handle is read again after each wait, since
    // a raw pointer kept across it could point to a destroyed card.
    co_await engine::WaitForNextFrame {};
    card = self.Get();
    if (!card)
        co_return;
    // The names serve the warning text. The two areas may be unset; their entry is then null and
    // the loop passes over it.
    const std::pair<engine::GameObject*, const char*> animated[] = {
        {&card->GetGameObject(), MainAnimator},
        {card->_noSolitaireArea.Get(), NoSolitaireAnimator},
        {card->_noSolitaireAreaForFakeCard.Get(), FakeSolitaireAnimator},
    };
    for (const auto& [object, name] : animated) {
        auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
        if (animator && !animator->Enabled()) {
            animator->SetEnabled(true);
            Log()->Warn(std::string(name) + " was turned off - Enabling it");
        }
    }
}

void SolitaireCategoryCellViewModel::DropSubscriptions()
{
    // The two belong together: if _isRegistered stayed true, the next set-up would not register
    // the handlers again.
    _handlers.Clear();
    _isRegistered = false;
}

void SolitaireCategoryCellViewModel::RefreshCrossOut()
{
    // One of the two triggers is fired on each call, so a cross-out from an earlier state is taken
    // back as well.
    RaiseTrigger(IsScoreLockedWithOutPoints() ? "CrossOutOn" : "CrossOutOff");
}

void SolitaireCategoryCellViewModel::ClearPendingScore()
{
    // The selection lives on the board, so it is cleared for all cards, while the properties
    // raised next are those of this card. They are raised without a board too, with their fallback
    // values.
    if (auto* board = Gameboard())
        board->ClearSelectedRollCategory();
    PublishPendingScoreProperties();
}

void SolitaireCategoryCellViewModel::PublishPendingScoreProperties()
{
    // These are the values that can change with a selection or a roll. Both preview colours belong
    // here because they follow PendingScore.
    RaisePropertyChanged("PendingScore", PendingScore());
    RaisePropertyChanged("IsScoreEmpty", IsScoreEmpty());
    RaisePropertyChanged("DevicePlayerScore", DevicePlayerScore());
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    RaisePropertyChanged("DevicePlayerSubmitScore", DevicePlayerSubmitScore());
    RaisePropertyChanged("HasPendingScore", HasPendingScore());
    RaisePropertyChanged("HasQuintaraBonus", HasQuintaraBonus());
    RaisePropertyChanged("PreviewScoreGlowColor", engine::Value::Boxed(PreviewScoreGlowColor()));
    RaisePropertyChanged("PreviewScoreTextColor", engine::Value::Boxed(PreviewScoreTextColor()));
}

void SolitaireCategoryCellViewModel::SetShouldShowCellScoreAnimation(bool value)
{
    // An unchanged value raises nothing, so cards that were not showing the animation stay silent
    // when a spin ends.
    if (_isCellScoreAnimationDisplayed == value)
        return;
    _isCellScoreAnimationDisplayed = value;
    RaisePropertyChanged("ShouldShowCellScoreAnimation", value);
}

void SolitaireCategoryCellViewModel::RegisterEventHandlers()
{
    // A pending score was worked out for the old roll, so a new roll clears it, as a drawn card
    // does.
    _handlers.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) { ClearPendingScore(); });
    _handlers.Listen<SolitaireDrawCardEvent>([this](const SolitaireDrawCardEvent&) { ClearPendingScore(); });
    _handlers.Listen<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& event) {
        if (!IsActiveAndEnabled())
            return;
        // Clears when the tool closes, and also when it opens for this card's category although
        // the card is already locked.
        if (!event.shouldDisplay || (IsScoreLocked() && event.SelectedRollCategory == CellCategory()))
            ClearPendingScore();
    });
    _handlers.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent& refresh) {
        // For this context just the three lock properties are raised, so scores and previews keep
        // what they show until a later refresh. Other contexts raise everything, apart from
        // tutorial refreshes and a new opponent turn.
        if (refresh.UpdateContext == GameDataUpdateContext::PreTurnSubmitted) {
            RaisePropertyChanged("IsScoreLockedWithPoints", IsScoreLockedWithPoints());
            RaisePropertyChanged("IsScoreLockedWithOutPoints", IsScoreLockedWithOutPoints());
            RaisePropertyChanged("IsScoreLocked", IsScoreLocked());
            return;
        }
        if (!IsTutorialRefresh(refresh) && refresh.UpdateContext != GameDataUpdateContext::NewOpponentTurn)
            RaiseAllPropertiesChanged();
    });
    _handlers.Listen<SolitaireCellRefreshEvent>(
        [this](const SolitaireCellRefreshEvent&) { RaiseAllPropertiesChanged(); });
    _handlers.Listen<SelectedGameboardCellChangedEvent>([this](const SelectedGameboardCellChangedEvent& event) {
        if (!event.IsTutorial)
            PublishPendingScoreProperties();
    });
    _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        if (event.AnimationName == ScoreboardSpin)
            SetShouldShowCellScoreAnimation(false);
    });
    _handlers.Listen<GameboardCellScoreFinishedCountingEvent>(
        [this](const GameboardCellScoreFinishedCountingEvent& event) {
            // HandleSubmitStart sets _hasPendingAnimation and this handler uses it up, so one
            // submit starts the animation once, even if the event comes again.
            if (event.IsTutorial || event.CellId != CellId() || event.RollCategory != CellCategory()
                || !_hasPendingAnimation)
                return;
            _hasPendingAnimation = false;
            SetShouldShowCellScoreAnimation(true);
        });
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { HandleSubmitStart(); });
    _handlers.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& event) {
        // Later dice of the same move are ignored; otherwise ScoredRoutine would start once for
        // each die.
        if (!event.IsFirstDie() || event.IsTutorial || !_solitaireCellInfo || !Gameboard())
            return;
        // GameCellId is text, so the number is turned into text before comparing: 12 matches "12".
        if (std::to_string(event.RollCellId) == _solitaireCellInfo->GameCellId)
            StartCoroutine(ScoredRoutine());
    });
}

void SolitaireCategoryCellViewModel::HandleSubmitStart()
{
    // Each listening card hears the start of the submit, but only the selected card with the
    // pending score goes on.
    if (!HasPendingScore())
        return;
    // Copied now, because PendingScore asks the board afresh on each call and gives -1 once
    // nothing is pending.
    _devicePlayerSubmitScore = PendingScore();
    // Set before the event is raised, so that a counting event sent in answer to it already finds
    // the flag true.
    _hasPendingAnimation = true;
    DomainEvents::Raise(
        DazuSubmitAnimationEvent(_devicePlayerScoreTargetTransform, true, CellCategory(), CellId(), false));
}

// --- Scoring ---

engine::Routine SolitaireCategoryCellViewModel::ScoredRoutine()
{
    engine::Handle<SolitaireCategoryCellViewModel> self(this);
    // The wait also ends when the card or its board is gone, and the check after it then leaves
    // the routine.
    const auto submitted = [self] {
        auto* card = self.Get();
        const auto* board = card ? card->Gameboard() : nullptr;
        return !board || !board->IsSubmittingTurn();
    };
    co_await engine::WaitUntil(submitted);
    auto* card = self.Get();
    auto* board = card ? card->Gameboard() : nullptr;
    if (!board)
        co_return;
    auto* sequencer = ActionSequencer::Instance();
    // Puts a pause in the main gameboard queue, giving the card's animation time before what is
    // queued behind it. Without a sequencer it does nothing.
    const auto queueWait = [sequencer] {
        if (sequencer)
            sequencer->QueueDelay(
                WaitForSolitaireAnimation, ActionSequencer::ActionQueueType::GameboardMainQueue, ScoredCardWaitSeconds);
    };
    // A score of 0 takes a short way out: the card stays in view crossed out, so no submit
    // sequence plays and no next card is revealed.
    if (card->IsScoreLockedWithOutPoints()) {
        card->RaisePropertyChanged("IsScoreLockedWithPoints", false);
        card->RaisePropertyChanged("IsScoreLockedWithOutPoints", true);
        card->RaisePropertyChanged("IsScoreLocked", true);
        card->RaiseTrigger("ScoredZero");
        if (board->IsGameOver())
            queueWait();
        co_return;
    }
    auto* stack = card->StackView();
    // No pause if the stack reports that its clearing is pending. A card outside a stack has a
    // null stack here and does get the pause.
    if (board->IsGameOver() && !(stack && stack->IsStackClearedPending()))
        queueWait();
    // The sequence and its last step are components added for this one score; the completion
    // callback destroys them, so they do not pile up on the card.
    auto& sequence = card->GetGameObject().AddComponent<SequenceableSerialSequence>();
    auto& action = card->GetGameObject().AddComponent<SequenceableAction>();
    const engine::Handle<SolitaireStackViewModel> stackHandle(stack);
    // The last step refreshes this card and has the stack reveal the next one. It runs after the
    // submit animation, when either may be gone, hence the handles.
    action.Action = [self, stackHandle] {
        auto* scored = self.Get();
        if (!scored)
            return;
        scored->StartCoroutine(scored->RefreshSelfThenRefreshGameboard());
        if (auto* owner = stackHandle.Get())
            owner->RevealNextCard(*scored);
    };
    // The order is the order of play: first the submit animation, then the reveal. Without a
    // submit animation the reveal is the only step.
    if (card->_submitSequenceable)
        sequence.Sequenceables.push_back(card->_submitSequenceable);
    sequence.Sequenceables.push_back(engine::Handle<Sequenceable>(&action));
    const engine::Handle<SequenceableSerialSequence> sequenceHandle(&sequence);
    const engine::Handle<SequenceableAction> actionHandle(&action);
    // The callback needs its own token to unsubscribe, but the token exists only after Subscribe
    // returns. The shared pointer is captured first and filled by the assignment.
    auto token = std::make_shared<engine::CallbackList<Sequenceable&>::Token>();
    *token = sequence.OnComplete.Subscribe([sequenceHandle, actionHandle, token](Sequenceable&) {
        if (auto* done = sequenceHandle.Get()) {
            done->OnComplete.Unsubscribe(*token);
            engine::Destroy(done);
        }
        if (auto* step = actionHandle.Get())
            engine::Destroy(step);
    });
    // Started last, with the steps and the completion callback already in place, so that its end
    // is not missed.
    card->StartCoroutine(sequence.Animate());
}

engine::Routine SolitaireCategoryCellViewModel::RefreshSelfThenRefreshGameboard()
{
    engine::Handle<SolitaireCategoryCellViewModel> self(this);
    // This card updates first, and the event a frame later makes all listening cards raise their
    // properties, this one included. If the card has gone in between, no event is sent.
    RaiseAllPropertiesChanged();
    co_await engine::WaitForNextFrame {};
    if (self.Get())
        DomainEvents::Raise(SolitaireCellRefreshEvent {});
}

} // namespace ruvo::ui
