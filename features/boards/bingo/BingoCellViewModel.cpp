/*
 * Drives one square of the bingo grid through two view models, an interactive score cell and the
 * tile behind it, which draw on the same cell info and free helpers. SetData stores the info, and
 * the property getters then work out scores, locks and edges from the board reached through it.
 * The score cell listens for game events between its parent's transition in and its transition
 * out, while the tile does so as long as it is visible. A submission sets a flag in both that
 * holds back the cross-out until the first die lands. Setters and handlers change state first and
 * raise properties afterwards, because the getters read live state.
 */
#include "features/boards/bingo/BingoCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/bingo/BingoScoreSheetViewModel.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/IRollCategoryPropertyReceiver.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "platform/engine/GameObject.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/AnimationEvents.h"

#include <string>

namespace ruvo::ui {

namespace {

constexpr const char* ScoreboardSpin = "ScoreboardSpin";

} // namespace

// --- Shared facts ---

ruvo::Gameboard* BingoCellFacts::Board() const
{
    if (!Info)
        return nullptr;
    // The cell info keeps its board as its scoring hooks; the board itself is the open game's controller.
    return const_cast<ruvo::Gameboard*>(dynamic_cast<const ruvo::Gameboard*>(Info->Gameboard));
}

int BingoCellFacts::CellId() const
{
    return Info ? Info->CellIdInt() : -1;
}

bool BingoCellFacts::IsScoreLocked() const
{
    const auto* board = Board();
    return board && board->HasDevicePlayerScore(CellId());
}

int BingoCellFacts::DevicePlayerScoreWithQuintara() const
{
    const auto* board = Board();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraBonus(CellId())) : 0;
}

bool BingoCellFacts::HasPendingScore() const
{
    // The board holds one pending score for its selected cell, so the id comparison decides
    // whether that score belongs to this cell.
    const auto* board = Board();
    return board && board->HasPendingScore() && board->SelectedCellId() == CellId();
}

GridCellEdges BingoCellFacts::Edges() const
{
    if (!Board())
        return {};
    // With MaxRows 5, a cell at X 4, Y 0 gives true, false, false, true: it lies on the first row
    // and the last column.
    return {Info->Y == 0, Info->Y + 1 == Info->MaxRows, Info->X == 0, Info->X + 1 == Info->MaxRows};
}

// The previous info is taken by value, so callers move their member in and must assign the result
// back, or they would lose it. Data that is empty, of another type or not a bingo cell leaves the
// earlier info in place.
std::shared_ptr<BingoCellInfo> TakeBingoCellInfo(const engine::Value& data, std::shared_ptr<BingoCellInfo> previous)
{
    const auto* info = data.TryGet<std::shared_ptr<GameboardCategoryCellInfo>>();
    if (info && *info && (*info)->IsBingoCell())
        return std::dynamic_pointer_cast<BingoCellInfo>(*info);
    return previous;
}

void RaiseBingoCrossOut(ViewModel& viewModel, const BingoCellFacts& facts, bool isInSubmissionAnim)
{
    // A locked cell counts as a zero only if its value with the bonus is 0, so a base score of 0
    // that the bonus raises is not crossed out. "CrossOutOff" is raised in every other case, which
    // also removes a mark left by an earlier cell info.
    const bool crossedOut = !isInSubmissionAnim && facts.IsScoreLocked() && facts.DevicePlayerScoreWithQuintara() == 0;
    viewModel.RaiseTrigger(crossedOut ? "CrossOutOn" : "CrossOutOff");
}

bool HandleBingoFirstDie(
    ViewModel& viewModel, const BingoCellFacts& facts, const ruvo::PlayerDieMovedtoScoreboardEvent& event)
{
    // The event carries a number and the cell info a text id, so they are compared as decimal
    // text: 7 matches "7" but not "07". Later dice and cells without a game cell id return false.
    if (!event.IsFirstDie() || !facts.Info || !facts.Info->GameCellId
        || std::to_string(event.RollCellId) != *facts.Info->GameCellId)
        return false;
    // The tutorial suppresses only the trigger; the die is still reported as this cell's, so
    // callers can end their submission state.
    if (!event.IsTutorial && facts.IsScoreLocked() && facts.DevicePlayerScoreWithQuintara() == 0)
        viewModel.RaiseTrigger("ScoredZero");
    return true;
}

// --- Score cell ---

void BingoCellViewModel::Register(engine::TypeRegistry& registry)
{
    // A second call finds the type already defined and leaves it alone.
    if (registry.Find(typeid(BingoCellViewModel)))
        return;
    using VM = BingoCellViewModel;
    auto type = registry.Define<VM, ViewModel>("BingoCellViewModel");
    // The names bound here must stay equal to the strings passed to RaisePropertyChanged further
    // down, since nothing ties the two together at compile time.
    BindEdges(type)
        .Creatable()
        .Property("PendingScore", &VM::PendingScore)
        .Property("IsScoreEmpty", &VM::IsScoreEmpty)
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("DevicePlayerScoreWithQuintaraBonus", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("HasQuintaraBonus", &VM::HasQuintaraBonus)
        .Property("PreviewScoreGlowColor", &VM::PreviewScoreGlowColor)
        .Property("PreviewScoreTextColor", &VM::PreviewScoreTextColor)
        .Property("ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation)
        .Property("ScoreAnimationData", &VM::ScoreAnimationData)
        .Property("ShouldShowHighAnimationThreshold", &VM::ShouldShowHighAnimationThreshold)
        .Property("ShouldShowMediumAnimationThreshold", &VM::ShouldShowMediumAnimationThreshold)
        .Property("ShouldShowLowerAnimationThreshold", &VM::ShouldShowLowerAnimationThreshold)
        .Property("CellIcon", &VM::CellIcon)
        .Property("CellTitle", &VM::CellTitle)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("CellCategory", &VM::CellCategory)
        .Property("CellId", &VM::CellId)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("DevicePlayerScoreWithQuintara", &VM::DevicePlayerScoreWithQuintara)
        .Method("OnScoreCellClick", &VM::OnScoreCellClick)
        .Method("ShowTip", &VM::ShowTip)
        .Method("OnBecomeInvisible", &VM::OnBecomeInvisible);
}

BingoCellViewModel::~BingoCellViewModel()
{
    // The listeners capture this, so they are dropped before the members they use are destroyed.
    _handlers.Clear();
}

void BingoCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // The info must be in place before the properties are raised below, since nearly all of them
    // are derived from it.
    _bingoCellInfo = TakeBingoCellInfo(data, std::move(_bingoCellInfo));
    // Kept as the target handed to the dice animation when this cell's score is submitted.
    _devicePlayerScoreTargetTransform = engine::Handle<uikit::RectTransform>(GetComponent<uikit::RectTransform>());
    _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    RaiseAllPropertiesChanged();
    // The submission flag is passed along so that new data arriving while dice are in flight does
    // not cross out a zero early.
    RaiseBingoCrossOut(*this, Facts(), _isInSubmissionAnim);
}

// Listeners go first, so no event reaches a cell without info. The final raise makes bindings read
// the fallbacks: id -1, scores 0 and category Ones.
void BingoCellViewModel::ClearCellInfo()
{
    OnBecomeInvisible();
    _bingoCellInfo.reset();
    _isInSubmissionAnim = false;
    RaiseAllPropertiesChanged();
}

ruvo::DynamicGameboard* BingoCellViewModel::DynamicBoard() const
{
    // Null when there is no board or it is another kind of Gameboard; DevicePlayerScore then
    // reports 0 and the transition-in set-up is skipped.
    return dynamic_cast<ruvo::DynamicGameboard*>(Facts().Board());
}

BingoScoreSheetViewModel* BingoCellViewModel::Sheet() const
{
    return GetGameObject().GetComponentInParent<BingoScoreSheetViewModel>(true);
}

int BingoCellViewModel::PendingScore() const
{
    // This is the board's pending score whichever cell is selected, so other cells return the same
    // number. HasPendingScore tells whether it is meant for this one.
    const auto* board = Facts().Board();
    return board ? board->PendingScore() : 0;
}

int BingoCellViewModel::DevicePlayerScore() const
{
    const auto* board = DynamicBoard();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraIfNotScoredWithoutQuintaraIfScored(CellId()))
                 : 0;
}

int BingoCellViewModel::DevicePlayerScoreWithQuintaraBonus() const
{
    return Facts().DevicePlayerScoreWithQuintara();
}

bool BingoCellViewModel::HasQuintaraBonus() const
{
    const auto* board = Facts().Board();
    if (!board)
        return false;
    const int id = CellId();
    // Before scoring, the bonus shows only if the current roll is worth something in this
    // category; after scoring, only if the recorded base score is above 0. A cell scored 0 with a
    // recorded bonus therefore fails the second test.
    const bool pending
        = board->HasDevicePlayerPendingQuintaraBonus(id) && board->ScoreCurrentRollForCategory(CellCategory()) > 0;
    const bool recorded = board->HasDevicePlayerQuintaraBonus(id) && board->GetDevicePlayerScore(id) > 0;
    return pending || recorded;
}

engine::Color BingoCellViewModel::PreviewScoreGlowColor() const
{
    // Any non-zero pending score gets the green glow and a zero the red one; the text colour below
    // follows the same test.
    return PendingScore() != 0 ? engine::Color {0.21f, 1.0f, 0.56f, 1} : engine::Color {1.0f, 0.59f, 0.6f, 1};
}

engine::Color BingoCellViewModel::PreviewScoreTextColor() const
{
    return PendingScore() != 0 ? engine::Color {0.2f, 0.4f, 0.17f, 1} : engine::Color {0.75f, 0.22f, 0.22f, 1};
}

RollCategory BingoCellViewModel::CellCategory() const
{
    // Ones is also the answer without a cell info, so callers that must tell the two apart have to
    // check the info itself.
    return _bingoCellInfo ? _bingoCellInfo->CellCategory : RollCategory::Ones;
}

std::string BingoCellViewModel::CellTitle() const
{
    return RollCategoryLocalizedNames::GetLocalizedName(CellCategory());
}

std::string BingoCellViewModel::CategoryIconText() const
{
    return GameBoardCellViewModel::GetCategoryIconText(CellCategory(), false).value_or("");
}

std::shared_ptr<uikit::Sprite> BingoCellViewModel::CellIcon() const
{
    // The separate flag remembers a failed search too, so a cell without a skin above it does not
    // walk up its parents at each read.
    if (!_skinLookedUp) {
        _gameboardSkin = GetGameObject().GetComponentInParent<GameboardSkinViewModel>(true);
        _skinLookedUp = true;
    }
    // The category's numeric value is the sprite index, so the list's order must follow the enum.
    // Index 5 needs at least six sprites; a shorter or absent list falls through to the static
    // images.
    const auto index = static_cast<std::size_t>(CellCategory());
    if (_gameboardSkin) {
        if (auto sprites = _gameboardSkin->CategorySprites(); sprites && sprites->size() > index)
            return (*sprites)[index];
    }
    auto* images = CommonServiceFactory::GetServiceIfExists<StaticImages>();
    return images ? images->CategoryCellIconNewVeo(CellCategory()) : nullptr;
}

bool BingoCellViewModel::IsTipReversed() const
{
    // Dividing by 2.0 keeps the fraction: with MaxRows 5 the limit is 2.5, so column 2 is not
    // reversed and column 3 is. This is the exact opposite of the left test in ChooseTipLocation.
    return _bingoCellInfo && _bingoCellInfo->X >= _bingoCellInfo->MaxRows / 2.0;
}

// --- Showing ---

void BingoCellViewModel::Start()
{
    ViewModel::Start();
    subscribeToParentTransitions = true;
}

void BingoCellViewModel::OnDestroy()
{
    // Transitions and listeners are cut off before the base class tears down, so neither calls
    // back into a cell being destroyed.
    subscribeToParentTransitions = false;
    UnregisterEventHandlers();
    ViewModel::OnDestroy();
}

void BingoCellViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    const auto* board = DynamicBoard();
    // Runs once per showing. If the board has no bingo game data yet, the ready flag stays false
    // and a later transition in can try again.
    if (_isOnVisibleSetUpReady || !board || !board->HasGameData() || !board->GameData()->IsBingo())
        return;
    RegisterEventHandlers();
    _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    // Child components that implement the receiver interface learn their category and id here, so
    // the cell info must have been set before the transition.
    for (auto* component : GetGameObject().GetComponentsInChildren<engine::Component>(true))
        if (auto* receiver = dynamic_cast<IRollCategoryPropertyReceiver*>(component))
            receiver->Init(CellCategory(), CellId());
    ChooseTipLocation();
    _isOnVisibleSetUpReady = true;
}

void BingoCellViewModel::OnParentWillTransitionOut()
{
    // Reset here because OnBecomeInvisible does not touch this flag and returns early if the cell
    // was never set up.
    _isInSubmissionAnim = false;
    OnBecomeInvisible();
    ViewModel::OnParentWillTransitionOut();
}

void BingoCellViewModel::OnBecomeInvisible()
{
    // Repeated calls do nothing. Clearing the ready flag below is what allows the next transition
    // in to register the listeners again.
    if (!_isOnVisibleSetUpReady)
        return;
    UnregisterEventHandlers();
    _isOnVisibleSetUpReady = false;
}

void BingoCellViewModel::ChooseTipLocation()
{
    // All four corners must be assigned; otherwise the tip location keeps its earlier value, and
    // ShowTip does nothing while that is null.
    if (!_bingoCellInfo || !_tipLocationUpperLeft || !_tipLocationUpperRight || !_tipLocationLowerLeft
        || !_tipLocationLowerRight)
        return;
    // With MaxRows 5 the half is 2.5, so the middle row counts as upper and the middle column as
    // left. A cell at X 3, Y 1 takes the upper right corner with the arrow at the top.
    const double half = _bingoCellInfo->MaxRows / 2.0;
    const bool upper = _bingoCellInfo->Y < half;
    const bool left = _bingoCellInfo->X < half;
    _scoreTipArrowLocation = upper ? GameboardSubmitToolViewModel::ArrowLocation::Top
                                   : GameboardSubmitToolViewModel::ArrowLocation::Bottom;
    if (upper)
        _toolTipLocationRectTransform = left ? _tipLocationUpperLeft : _tipLocationUpperRight;
    else
        _toolTipLocationRectTransform = left ? _tipLocationLowerLeft : _tipLocationLowerRight;
}

// --- Events ---

void BingoCellViewModel::RegisterEventHandlers()
{
    // Registering twice would run each handler twice per event.
    if (_isRegisteredEventHandlers)
        return;
    _isRegisteredEventHandlers = true;
    _handlers.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) { ClearPendingScore(); });
    _handlers.Listen<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& event) {
        if (!IsActiveAndEnabled())
            return;
        // True when the category chosen in the tool is this cell's and already has a score, so
        // there is nothing left to submit for it.
        const bool sameScoredCategory
            = IsScoreLocked() && event.SelectedRollCategory && *event.SelectedRollCategory == CellCategory();
        // Hiding the tool also abandons the selection.
        if (!event.shouldDisplay || sameScoredCategory)
            ClearPendingScore();
    });
    _handlers.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent& event) {
        if (!event.IsTutorial)
            RaiseAllPropertiesChanged();
    });
    _handlers.Listen<SelectedGameboardCellChangedEvent>([this](const SelectedGameboardCellChangedEvent& event) {
        if (!event.IsTutorial)
            RaisePendingScoreProperties();
    });
    _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        if (event.AnimationName != ScoreboardSpin)
            return;
        // The animation flag goes down before its data is emptied, so the animation is already off
        // when bindings receive the empty value.
        SetShouldShowCellScoreAnimation(false);
        _scoreAnimationData.reset();
        RaisePropertyChanged("ScoreAnimationData", engine::Value());
    });
    _handlers.Listen<GameboardCellScoreFinishedCountingEvent>([this](const GameboardCellScoreFinishedCountingEvent&
                                                                      event) {
        // The pending flag is set when this cell's turn is submitted and used up here, so the
        // score animation starts once per submission, and only for the matching cell and category
        // outside the tutorial.
        if (event.IsTutorial || event.CellId != CellId() || event.RollCategory != CellCategory()
            || !_hasPendingAnimation)
            return;
        _hasPendingAnimation = false;
        SetShouldShowCellScoreAnimation(true);
        _scoreAnimationData = ruvo::ui::ScoreAnimationData {true, std::to_string(DevicePlayerScoreWithQuintaraBonus())};
        RaisePropertyChanged("ScoreAnimationData", engine::Value::Boxed(_scoreAnimationData));
    });
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { OnTurnSubmitStart(); });
    _handlers.Listen<HighScoreThresholdEvent>([this](const HighScoreThresholdEvent&) {
        OnThreshold(_shouldShowHighAnimationThreshold, "ShouldShowHighAnimationThreshold");
    });
    _handlers.Listen<MediumScoreThresholdEvent>([this](const MediumScoreThresholdEvent&) {
        OnThreshold(_shouldShowMediumAnimationThreshold, "ShouldShowMediumAnimationThreshold");
    });
    _handlers.Listen<LowerScoreThresholdEvent>([this](const LowerScoreThresholdEvent&) {
        OnThreshold(_shouldShowLowerAnimationThreshold, "ShouldShowLowerAnimationThreshold");
    });
    _handlers.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& event) {
        // The flag goes first, so that a scored zero is crossed out from now on.
        if (event.IsFirstDie() && _bingoCellInfo && _bingoCellInfo->GameCellId
            && std::to_string(event.RollCellId) == *_bingoCellInfo->GameCellId)
            _isInSubmissionAnim = false;
        // The result can be ignored, because the same match was already tested above to reset the
        // flag.
        HandleBingoFirstDie(*this, Facts(), event);
    });
    _handlers.Listen<GameboardSkinChangedEvent>([this](const GameboardSkinChangedEvent&) {
        RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
    });
}

void BingoCellViewModel::UnregisterEventHandlers()
{
    // Both steps belong together: if the flag stayed true after the listeners were cleared,
    // RegisterEventHandlers would return early and the cell would hear nothing.
    _handlers.Clear();
    _isRegisteredEventHandlers = false;
}

void BingoCellViewModel::ClearPendingScore()
{
    // The selection belongs to the board, so this clears it for the whole grid, not just this
    // cell. It comes before the raise so that the getters already see the cleared state.
    if (auto* board = Facts().Board())
        board->ClearSelectedRollCategory();
    RaisePendingScoreProperties();
}

// Sends the values that depend on the board's selection, each computed at the moment of the call,
// so the board must be changed beforehand.
void BingoCellViewModel::RaisePendingScoreProperties()
{
    RaisePropertyChanged("PendingScore", PendingScore());
    RaisePropertyChanged("IsScoreEmpty", IsScoreEmpty());
    RaisePropertyChanged("DevicePlayerScore", DevicePlayerScore());
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    RaisePropertyChanged("DevicePlayerSubmitScore", DevicePlayerSubmitScore());
    RaisePropertyChanged("HasPendingScore", HasPendingScore());
    RaisePropertyChanged("HasQuintaraBonus", HasQuintaraBonus());
    RaisePropertyChanged("PreviewScoreGlowColor", PreviewScoreGlowColor());
    RaisePropertyChanged("PreviewScoreTextColor", PreviewScoreTextColor());
}

void BingoCellViewModel::OnTurnSubmitStart()
{
    // Each registered cell hears the submit event, but only the selected one with a pending score
    // goes on.
    if (!HasPendingScore())
        return;
    _isInSubmissionAnim = true;
    // A copy is taken because PendingScore reads the board live, while DevicePlayerSubmitScore has
    // to keep the submitted amount.
    _devicePlayerSubmitScore = PendingScore();
    _hasPendingAnimation = true;
    // The cell's own state is set before this event, so whatever reacts to it finds the submission
    // already marked.
    DomainEvents::Raise(
        DazuSubmitAnimationEvent(_devicePlayerScoreTargetTransform, true, CellCategory(), CellId(), false));
    // From here on the sheet names this cell as the last animated one, which is what OnThreshold
    // checks.
    if (auto* sheet = Sheet())
        sheet->SetLastCellAnimated(this);
    _shouldShowHighAnimationThreshold = _shouldShowMediumAnimationThreshold = _shouldShowLowerAnimationThreshold
        = false;
}

// The flag refers to one of the three threshold members and the name must be that member's
// property. Each listening cell drops its flag, then only the one the sheet holds as last animated
// sets it again and raises the property.
void BingoCellViewModel::OnThreshold(bool& flag, const char* name)
{
    flag = false;
    auto* sheet = Sheet();
    if (!sheet || sheet->LastCellAnimated() != this)
        return;
    flag = true;
    RaisePropertyChanged(name, true);
}

void BingoCellViewModel::SetShouldShowCellScoreAnimation(bool value)
{
    // An unchanged value raises nothing, which matters because the end of a spin reaches all
    // listening cells, including those that showed no animation.
    if (_isCellScoreAnimationDisplayed == value)
        return;
    _isCellScoreAnimationDisplayed = value;
    RaisePropertyChanged("ShouldShowCellScoreAnimation", value);
}

// --- Taps and the tip ---

void BingoCellViewModel::OnScoreCellClick()
{
    auto* board = Facts().Board();
    if (!_bingoCellInfo || !board)
        return;
    // The tip takes precedence: when the board asks for it, the tap does not select the cell.
    if (board->ShouldShowToolTip(CellId())) {
        ShowTip();
        return;
    }
    // Selecting needs a roll to score, no submission under way and a cell without a recorded
    // score.
    if (board->HasRolled() && !board->IsSubmittingTurn() && !IsScoreLocked())
        board->SelectCellId(CellId());
}

void BingoCellViewModel::ShowTip()
{
    if (!_bingoCellInfo || !_toolTipLocationRectTransform)
        return;
    // The tool may not have existed when the data was set or the board transitioned in, so it is
    // looked up again on demand.
    if (!_scoreBoxTipViewModel)
        _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    if (!_scoreBoxTipViewModel)
        return;
    const auto* board = Facts().Board();
    // Stops here only if the tool's ShowTip returns true and this cell is the selected one;
    // otherwise the score tip is placed at the corner picked by ChooseTipLocation.
    if (_scoreBoxTipViewModel->ShowTip() && board && board->SelectedCellId() == CellId())
        return;
    _scoreBoxTipViewModel->ShowScoreTip(CellId(), _toolTipLocationRectTransform.Get(), _scoreTipArrowLocation,
        std::nullopt, IsTipReversed(), nullptr, false);
}

// --- Background tile ---

void BingoBackgroundCellViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(BingoBackgroundCellViewModel)))
        return;
    using VM = BingoBackgroundCellViewModel;
    auto type = registry.Define<VM, ViewModel>("BingoBackgroundCellViewModel");
    BindEdges(type)
        .Creatable()
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("DevicePlayerScoreWithQuintara", &VM::DevicePlayerScoreWithQuintara)
        .Property("CellId", &VM::CellId)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("IsDimmed", &VM::IsDimmed);
}

BingoBackgroundCellViewModel::~BingoBackgroundCellViewModel()
{
    _handlers.Clear();
}

void BingoBackgroundCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    _bingoCellInfo = TakeBingoCellInfo(data, std::move(_bingoCellInfo));
    RaiseAllPropertiesChanged();
    RaiseBingoCrossOut(*this, Facts(), _isInSubmissionAnim);
}

// Unlike the score cell, the tile keeps its listeners. Without an info they have no effect, since
// HasPendingScore and the first-die match both return false.
void BingoBackgroundCellViewModel::ClearCellInfo()
{
    _bingoCellInfo.reset();
    _isInSubmissionAnim = false;
    RaiseAllPropertiesChanged();
}

int BingoBackgroundCellViewModel::DevicePlayerScore() const
{
    const auto* board = Facts().Board();
    return board ? static_cast<int>(board->GetDevicePlayerScore(CellId())) : 0;
}

bool BingoBackgroundCellViewModel::IsDimmed() const
{
    // A non-null board implies a cell info, so the pointer needs no test of its own. Equal parity
    // dims the tile: X 0, Y 0 and X 1, Y 1 are dimmed, X 1, Y 0 is not.
    return Facts().Board() && _bingoCellInfo->X % 2 == _bingoCellInfo->Y % 2;
}

void BingoBackgroundCellViewModel::Start()
{
    ViewModel::Start();
    _visibilityToken = OnVisibilityChanged.Subscribe([this](bool visible) { OnVisibility(visible); });
    // A tile that was visible before it subscribed would otherwise wait for the next change before
    // listening.
    if (IsVisible())
        OnVisibility(true);
}

void BingoBackgroundCellViewModel::OnDestroy()
{
    // Unsubscribed before the handlers are cleared, so that no visibility change can add them
    // again during teardown.
    if (_visibilityToken)
        OnVisibilityChanged.Unsubscribe(*_visibilityToken);
    _visibilityToken.reset();
    _handlers.Clear();
    ViewModel::OnDestroy();
}

void BingoBackgroundCellViewModel::OnVisibility(bool visible)
{
    // Clearing first means that two visible notices in a row do not double the listeners, and a
    // hidden tile is left with none.
    _handlers.Clear();
    subscribeToParentTransitions = visible;
    if (!visible) {
        // A hidden tile would miss the die that ends the submission, so the flag is reset now
        // rather than left set.
        _isInSubmissionAnim = false;
        return;
    }
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) {
        if (HasPendingScore())
            _isInSubmissionAnim = true;
    });
    _handlers.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& event) {
        // The match is evaluated first and the flag falls only for this cell's die. "ScoredZero"
        // does not depend on the flag, so the order does not affect the trigger.
        if (HandleBingoFirstDie(*this, Facts(), event))
            _isInSubmissionAnim = false;
    });
}

} // namespace ruvo::ui
