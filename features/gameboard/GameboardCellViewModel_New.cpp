/*
 * Presents one score cell of the classic board: it reads scores, pending score and opponent state
 * from the gameboard on demand and announces them when board events arrive. Awake registers the
 * event handlers, and they stay until OnDestroy, so a disabled cell still hears events and some
 * handlers check for that themselves. A tap only asks the board to select the cell; the display
 * follows from the selection event. On submit the cell holding the pending score starts the dice
 * flight and becomes the shared last animated cell, which decides who plays the later threshold
 * animation. Scores are looked up by cell id, but selection, flights and pips are matched by
 * category.
 */
#include "features/gameboard/GameboardCellViewModel_New.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/GameObject.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/theming/StaticImages.h"
#include "ui/theming/ThemeManager.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

namespace {

// The name of the animation whose end switches the cell's score animation off again.
constexpr const char* ScoreboardSpin = "ScoreboardSpin";

// The classic cells keep their own last animated cell, apart from the dynamic board's.
engine::Handle<engine::Component>& LastClassicCellAnimated()
{
    // One handle shared by all classic cells, whatever board they belong to. It is set when a
    // submit starts and emptied when that cell is destroyed.
    static engine::Handle<engine::Component> cell;
    return cell;
}

} // namespace

void GameboardCellViewModel_New::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardCellViewModel_New;
    // Bindings find members by these strings, and the RaisePropertyChanged calls below use the
    // same ones, so a rename has to be made in both places. ShouldShowCellScoreAnimation also has
    // a setter, so a binding can write it back.
    registry.Define<VM, ViewModel>("GameboardCellViewModel_New")
        .Creatable()
        .Property("CellId", &VM::CellId)
        .Property("RollCategory", &VM::RollCategory)
        .Property("CellTitle", &VM::CellTitle)
        .Property("CellIcon", &VM::CellIcon)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("ShouldHaveGutterVisible", &VM::ShouldHaveGutterVisible)
        .Property("IsLowerCategory", &VM::IsLowerCategory)
        .Property("ShowQuintaraLogo", &VM::ShowQuintaraLogo)
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("DevicePlayerScoreWithQuintaraBonus", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("HasQuintaraBonus", &VM::HasQuintaraBonus)
        .Property("OpponentPlayerScore", &VM::OpponentPlayerScore)
        .Property("HasOpponentScore", &VM::HasOpponentScore)
        .Property("OpponentHasQuintaraBonus", &VM::OpponentHasQuintaraBonus)
        .Property("PendingScore", &VM::PendingScore)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("IsScoreEmpty", &VM::IsScoreEmpty)
        .Property("HasOpponent", &VM::HasOpponent)
        .Property("ShowOpponentScoreColumn", &VM::ShowOpponentScoreColumn)
        .Property("IsPlayerTurn", &VM::IsPlayerTurn)
        .Property("ShowOpponentAvatar", &VM::ShowOpponentAvatar)
        .Property("ShowDMSAvatar", &VM::ShowDMSAvatar)
        .Property("AllowPip", &VM::AllowPip)
        .Property("PipsParentActiveState", &VM::PipsParentActiveState)
        .Property(
            "ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation, &VM::SetShouldShowCellScoreAnimation)
        .Property("ShouldShowHighAnimationThreshold", &VM::ShouldShowHighAnimationThreshold)
        .Property("ShouldShowMediumAnimationThreshold", &VM::ShouldShowMediumAnimationThreshold)
        .Property("ShouldShowLowerAnimationThreshold", &VM::ShouldShowLowerAnimationThreshold)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("OnScoreCellClick", &VM::OnScoreCellClick)
        .Method("OnIconCellClick", &VM::OnIconCellClick)
        .Method("SetDevicePlayerScoreLocation", &VM::SetDevicePlayerScoreLocation);
}

GameboardCellViewModel_New::~GameboardCellViewModel_New()
{
    // The handlers capture this, so none may outlive the object. OnDestroy clears them as well;
    // doing it here covers a cell that is deleted without that call.
    _handlers.Clear();
}

// --- Set-up ---

void GameboardCellViewModel_New::SetRollCategory(ruvo::RollCategory category)
{
    // Call this before Start, which hands the category to the child receivers and loads the icon
    // for it. Neither is done again here; only the gutter and the icon text are announced.
    _rollCategory = category;
    RaisePropertyChanged("ShouldHaveGutterVisible", ShouldHaveGutterVisible());
    RaisePropertyChanged("CategoryIconContainsText", CategoryIconContainsText());
    RaisePropertyChanged("CategoryIconText", CategoryIconText());
}

void GameboardCellViewModel_New::SetDevicePlayerScoreLocation(uikit::RectTransform* target)
{
    _devicePlayerScoreTargetTransform = engine::Handle<uikit::RectTransform>(target);
}

// --- Look ---

std::string GameboardCellViewModel_New::CellTitle() const
{
    return RollCategoryLocalizedNames::GetLocalizedName(_rollCategory);
}

std::shared_ptr<uikit::Sprite> GameboardCellViewModel_New::CellIcon() const
{
    // Looked up on every read: the skin view model above may come and go with the screen's skin.
    const auto index = static_cast<std::size_t>(_rollCategory);
    // Skin sprites are indexed by the category's numeric value. A skin without a list, or with one
    // too short, falls through to the built-in icon: six sprites serve the values 0 to 5, and
    // value 6 gets _cellIcon.
    if (auto* skin = GetGameObject().GetComponentInParent<GameboardSkinViewModel>(true)) {
        if (auto sprites = skin->CategorySprites(); sprites && sprites->size() > index)
            return (*sprites)[index];
    }
    return _cellIcon;
}

std::string GameboardCellViewModel_New::CategoryIconText() const
{
    // Categories that have no text, such as Ones, become an empty string here, while SmallStraight
    // gives "SMALL".
    return GameBoardCellViewModel::GetCategoryIconText(_rollCategory, false).value_or("");
}

bool GameboardCellViewModel_New::ShouldHaveGutterVisible() const
{
    return GameBoardCellViewModel::DoesCategoryHaveGutterVisible(_rollCategory);
}

bool GameboardCellViewModel_New::IsLowerCategory() const
{
    // The lobby's cell highlight reads this name for the upper categories.
    return GameBoardCellViewModel::IsUpperCategory(_rollCategory);
}

bool GameboardCellViewModel_New::ShowQuintaraLogo() const
{
    return _rollCategory == ruvo::RollCategory::Quintara && ThemeManager::CurrentTheme() == Theme::Quintara;
}

void GameboardCellViewModel_New::LoadIcons()
{
    // This replaces only the built-in icon. What is announced goes through CellIcon, so a skin's
    // sprite still takes precedence. It runs in Start and again when the localizations change.
    _cellIcon = _staticImages ? _staticImages->CategoryCellIconNewVeo(_rollCategory) : nullptr;
    RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
}

std::array<std::shared_ptr<uikit::Sprite>, GameboardCellViewModel_New::ClassicCategoryCount>
GameboardCellViewModel_New::GetNewVEOGameboardIcons() const
{
    std::array<std::shared_ptr<uikit::Sprite>, ClassicCategoryCount> icons;
    // The array position is the category's numeric value. Without the image service the loop does
    // not run and every entry stays null.
    for (int i = 0; i < ClassicCategoryCount && _staticImages; ++i)
        icons[static_cast<std::size_t>(i)] = _staticImages->CategoryCellIconNewVeo(static_cast<ruvo::RollCategory>(i));
    return icons;
}

std::shared_ptr<uikit::Sprite> GameboardCellViewModel_New::GetOriginalVEOGameboardIcons(
    ruvo::RollCategory category) const
{
    // Answers for the category asked about, not for the cell's own.
    return _staticImages ? _staticImages->CategoryCellIcon(category) : nullptr;
}

// --- Scores ---

int GameboardCellViewModel_New::DevicePlayerScore() const
{
    auto board = Gameboard();
    // A 0 can mean no board, no score or a real score of zero, so use IsScoreLocked to tell
    // whether the cell has been filled.
    return board ? static_cast<int>(board->GetDevicePlayerScore(_cellId)) : 0;
}

int GameboardCellViewModel_New::DevicePlayerScoreWithQuintaraBonus() const
{
    auto board = Gameboard();
    return board ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraBonus(_cellId)) : 0;
}

bool GameboardCellViewModel_New::IsScoreLocked() const
{
    auto board = Gameboard();
    return board && board->HasDevicePlayerScore(_cellId);
}

bool GameboardCellViewModel_New::HasQuintaraBonus() const
{
    auto board = Gameboard();
    // True both while the bonus is only pending with the current selection and after it has been
    // scored.
    return board
        && (board->HasDevicePlayerPendingQuintaraBonus(_cellId) || board->HasDevicePlayerQuintaraBonus(_cellId));
}

int GameboardCellViewModel_New::OpponentPlayerScore() const
{
    auto board = Gameboard();
    return board ? static_cast<int>(board->GetOpponentPlayerScore(_cellId)) : 0;
}

bool GameboardCellViewModel_New::HasOpponentScore() const
{
    auto board = Gameboard();
    return board && board->HasOpponentPlayerScore(_cellId);
}

bool GameboardCellViewModel_New::OpponentHasQuintaraBonus() const
{
    auto board = Gameboard();
    return board && board->HasOpponentPlayerQuintaraBonus(_cellId);
}

int GameboardCellViewModel_New::PendingScore() const
{
    auto board = Gameboard();
    return board ? board->PendingScore() : 0;
}

bool GameboardCellViewModel_New::HasPendingScore() const
{
    // By category: every classic cell reads the same pending score, only the selected category's shows it.
    auto board = Gameboard();
    return board && board->HasPendingScore() && board->SelectedRollCategory() == _rollCategory;
}

bool GameboardCellViewModel_New::HasOpponent() const
{
    auto board = Gameboard();
    // Without game data there is no opponent to show yet, and a game with a solo win score has
    // none at all.
    return board && board->HasGameData() && !board->GameData()->HasSoloWinConditionScore();
}

bool GameboardCellViewModel_New::IsPlayerTurn() const
{
    auto board = Gameboard();
    return board && board->IsPlayerTurn();
}

// --- Opponent pip ---

bool GameboardCellViewModel_New::ShowOpponentAvatar() const
{
    auto board = Gameboard();
    // Differs from ShowDMSAvatar only in the game type test, so at most one of the two pips is
    // ever shown. _allowPip holds both back until the opponent's die has landed.
    return board && board->OpponentLastRollCategory() == _rollCategory && board->OpponentLastRoll() && HasOpponent()
        && board->GameType() != GameType::DMS && _allowPip;
}

bool GameboardCellViewModel_New::ShowDMSAvatar() const
{
    auto board = Gameboard();
    return board && board->OpponentLastRollCategory() == _rollCategory && board->OpponentLastRoll() && HasOpponent()
        && board->GameType() == GameType::DMS && _allowPip;
}

void GameboardCellViewModel_New::SetPipsParentActiveState(bool active)
{
    // Published whenever it is set, not only on a change.
    _pipsParentActiveState = active;
    RaisePropertyChanged("PipsParentActiveState", active);
}

void GameboardCellViewModel_New::UpdateOpponentAvatar()
{
    // Both values are taken once up front, so the announcements, the hide triggers and the
    // remembered values all agree.
    const bool avatar = ShowOpponentAvatar();
    const bool dms = ShowDMSAvatar();
    // The parent is switched on before the pips are announced. It is not switched off here when
    // both are hidden, which leaves it active for the hide triggers; the transition-in handler
    // resets it.
    if (avatar || dms)
        SetPipsParentActiveState(true);
    RaisePropertyChanged("ShowOpponentAvatar", avatar);
    RaisePropertyChanged("ShowDMSAvatar", dms);
    // The hide triggers fire only on the change from shown to hidden. If the avatar was showing
    // and _allowPip turns false, HideOpponentPip fires once; a further call finds the previous
    // value false and stays silent.
    if (_previousShowOpponentAvatarValue && !avatar)
        RaiseTrigger("HideOpponentPip");
    if (_previousShowDMSAvatarValue && !dms)
        RaiseTrigger("HideDMSPip");
    _previousShowOpponentAvatarValue = avatar;
    _previousShowDMSAvatarValue = dms;
}

// --- Animation flags ---

void GameboardCellViewModel_New::SetShouldShowCellScoreAnimation(bool value)
{
    // An unchanged value is not announced, so repeated events cannot restart the animation in the
    // view.
    if (_isCellScoreAnimationDisplayed == value)
        return;
    _isCellScoreAnimationDisplayed = value;
    RaisePropertyChanged("ShouldShowCellScoreAnimation", value);
}

GameboardCellViewModel_New* GameboardCellViewModel_New::LastCellAnimated()
{
    // Null before the first submit and after the last animated cell has been destroyed. The handle
    // is stored as a plain component, hence the cast.
    return dynamic_cast<GameboardCellViewModel_New*>(LastClassicCellAnimated().Get());
}

void GameboardCellViewModel_New::HandleThreshold(bool& flag, const char* name)
{
    // Each cell drops its flag first, and only the last submitted one sets it again. The drop is
    // not announced, but true is announced on every event, even if the flag was already set, so
    // the same threshold can play again on a later submit.
    flag = false;
    if (LastCellAnimated() != this)
        return;
    flag = true;
    RaisePropertyChanged(name, true);
}

// --- Selection and tips ---

bool GameboardCellViewModel_New::HasRolledAndCanSelect() const
{
    auto board = Gameboard();
    // The roll sequence is 0 until the first roll of the turn, so there is nothing to score before
    // that. A submit in progress or a score already in the cell also blocks the selection.
    return board && board->TurnData() && board->CurrentRollSequence() > 0 && !board->IsSubmittingTurn()
        && !IsScoreLocked();
}

void GameboardCellViewModel_New::SelectThisCell()
{
    // Nothing is announced here. The cell refreshes its pending score when
    // SelectedGameboardCellChangedEvent comes in.
    if (auto board = Gameboard())
        board->SelectCellId(_cellId);
}

void GameboardCellViewModel_New::OnScoreCellClick()
{
    // The tip closes on every tap on the score area, including taps that select nothing.
    if (_scoreBoxTipViewModel)
        _scoreBoxTipViewModel->Hide();
    if (HasRolledAndCanSelect() && !_localGameCellSelectLock)
        SelectThisCell();
}

void GameboardCellViewModel_New::OnIconCellClick()
{
    auto board = Gameboard();
    // A second tap on the icon changes nothing while the tip is open and this category is
    // selected. If the tip is open but another category is selected, the tap goes on and moves the
    // tip to this cell.
    if (_scoreBoxTipViewModel && _scoreBoxTipViewModel->ShowTip() && board
        && board->SelectedRollCategory() == _rollCategory)
        return;
    if (_scoreBoxTipViewModel)
        _scoreBoxTipViewModel->ShowScoreTip(_cellId, _devicePlayerScoreTargetTransform.Get(), _scoreTipArrowLocation,
            std::nullopt, false, nullptr, false);
    // The pass-and-play lock is not consulted here.
    if (HasRolledAndCanSelect())
        SelectThisCell();
}

void GameboardCellViewModel_New::RaisePendingScorePropertiesChanged()
{
    // These values all depend on the board's selection, so they are announced together; announcing
    // only some would leave the view mixing old and new state.
    RaisePropertyChanged("PendingScore", PendingScore());
    RaisePropertyChanged("IsScoreEmpty", IsScoreEmpty());
    RaisePropertyChanged("DevicePlayerScore", DevicePlayerScore());
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    RaisePropertyChanged("DevicePlayerSubmitScore", DevicePlayerSubmitScore());
    RaisePropertyChanged("HasPendingScore", HasPendingScore());
    RaisePropertyChanged("HasQuintaraBonus", HasQuintaraBonus());
}

void GameboardCellViewModel_New::ClearPendingScores()
{
    // This clears the selection of the whole board, not just this cell's. The announcement follows
    // the clearing so that it carries the emptied state, and it goes out even without a board.
    if (auto board = Gameboard())
        board->ClearSelectedRollCategory();
    RaisePendingScorePropertiesChanged();
}

// --- Submit ---

void GameboardCellViewModel_New::HandleSubmitStart()
{
    // All cells hear the start of a submit, and this check leaves only the selected one to act.
    if (!HasPendingScore())
        return;
    // The score is copied because PendingScore is read live from the board and no longer gives
    // this number once the selection is cleared.
    _devicePlayerSubmitScore = PendingScore();
    _hasPendingAnimation = true;
    DomainEvents::Raise(DazuSubmitAnimationEvent(_devicePlayerScoreTargetTransform, true, _rollCategory, -1, false));
    // From here on threshold events belong to this cell. The flags left from an earlier submit are
    // dropped so that they do not read as results of this one.
    LastClassicCellAnimated() = engine::Handle<engine::Component>(this);
    _shouldShowHighAnimationThreshold = _shouldShowMediumAnimationThreshold = _shouldShowLowerAnimationThreshold
        = false;
}

// --- Refresh and transitions ---

void GameboardCellViewModel_New::OnGameboardRefreshed(GameDataUpdateContext context)
{
    // The pips are brought up to date on every refresh. The rest is only for a newly opened board,
    // where nothing from the previous one may remain.
    UpdateOpponentAvatar();
    if (context != GameDataUpdateContext::OpenNewGameboard)
        return;
    _shouldShowHighAnimationThreshold = _shouldShowMediumAnimationThreshold = _shouldShowLowerAnimationThreshold
        = false;
    RaiseTrigger("TriggerCellToggle", !IsScoreEmpty());
    RaiseAllPropertiesChanged();
}

void GameboardCellViewModel_New::OnParentWillTransitionIn()
{
    // The base class goes first, then everything is announced afresh, since the board may have
    // changed while the cell was out of view. A score animation left on from before is switched
    // off last.
    CommonGameboardViewModel::OnParentWillTransitionIn();
    RaiseAllPropertiesChanged();
    SetShouldShowCellScoreAnimation(false);
}

// --- Life cycle ---

void GameboardCellViewModel_New::Awake()
{
    // Set before the base Awake so that the option is already on when the base class runs.
    subscribeToParentTransitions = true;
    CommonGameboardViewModel::Awake();
    // This service is fetched as a required one, whereas the tip tool in Start may be missing,
    // which is why each use of the tool checks for null.
    _staticImages = &CommonServiceFactory::GetService<StaticImages>();
    RegisterHandlers();
}

void GameboardCellViewModel_New::Start()
{
    CommonGameboardViewModel::Start();
    _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    // Child components that depend on the category receive it once, here, so it has to be set by
    // now.
    for (auto* component : GetGameObject().GetComponentsInChildren<engine::Component>(true))
        if (auto* receiver = dynamic_cast<IRollCategoryPropertyReceiver*>(component))
            receiver->Init(_rollCategory);
    LoadIcons();
}

void GameboardCellViewModel_New::OnDestroy()
{
    // Handlers go first so that no event reaches a cell being torn down. The shared handle is
    // emptied only if it points to this cell; another cell's claim stays.
    _handlers.Clear();
    if (LastCellAnimated() == this)
        LastClassicCellAnimated() = {};
    CommonGameboardViewModel::OnDestroy();
}

void GameboardCellViewModel_New::RegisterHandlers()
{
    // A new roll changes the dice, so a score chosen for the previous ones must not stay selected.
    _handlers.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) { ClearPendingScores(); });
    _handlers.Listen<SelectedGameboardCellChangedEvent>([this](const SelectedGameboardCellChangedEvent& event) {
        if (event.IsTutorial)
            return;
        RaiseTrigger("TriggerCellToggle", !IsScoreEmpty());
        RaisePendingScorePropertiesChanged();
    });
    _handlers.Listen<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& event) {
        // A disabled cell still receives this event, and without the check it would clear a
        // selection made on the visible board.
        if (!IsActiveAndEnabled())
            return;
        // Hiding the tool makes every active cell clear the selection. Showing it clears only in
        // the cell of the selected category, and only if that is already scored: with Twos
        // selected and locked, the Twos cell clears and the others do nothing.
        if (!event.shouldDisplay || (IsScoreLocked() && event.SelectedRollCategory == _rollCategory))
            ClearPendingScores();
    });
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { HandleSubmitStart(); });
    _handlers.Listen<OpponentRollWillTransitionOutEvent>([this](const OpponentRollWillTransitionOutEvent& event) {
        // Matched by category alone: the event's cell id is not consulted.
        if (!IsActiveAndEnabled() || event.RollCategory != _rollCategory)
            return;
        DomainEvents::Raise(DazuSubmitAnimationEvent(_opponentScoreTargetTransform, false, _rollCategory, -1, false));
    });
    _handlers.Listen<LocalizationsUpdatedEvent>([this](const LocalizationsUpdatedEvent&) { LoadIcons(); });
    _handlers.Listen<GameboardCellScoreFinishedCountingEvent>(
        [this](const GameboardCellScoreFinishedCountingEvent& event) {
            // The pending flag ties the count-up to this cell's own submit. The first matching
            // event uses it up, so a later count in the same category starts no second animation.
            if (event.IsTutorial || event.RollCategory != _rollCategory || !_hasPendingAnimation)
                return;
            _hasPendingAnimation = false;
            SetShouldShowCellScoreAnimation(true);
        });
    _handlers.Listen<HighScoreThresholdEvent>([this](const HighScoreThresholdEvent&) {
        HandleThreshold(_shouldShowHighAnimationThreshold, "ShouldShowHighAnimationThreshold");
    });
    _handlers.Listen<MediumScoreThresholdEvent>([this](const MediumScoreThresholdEvent&) {
        HandleThreshold(_shouldShowMediumAnimationThreshold, "ShouldShowMediumAnimationThreshold");
    });
    _handlers.Listen<LowerScoreThresholdEvent>([this](const LowerScoreThresholdEvent&) {
        HandleThreshold(_shouldShowLowerAnimationThreshold, "ShouldShowLowerAnimationThreshold");
    });
    _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        // Only the animation's name is compared, not the object it ran on, so any ScoreboardSpin
        // that ends switches this cell's animation off.
        if (event.AnimationName == ScoreboardSpin)
            SetShouldShowCellScoreAnimation(false);
    });
    _handlers.Listen<OpponentDieMovedtoScoreboardEvent>([this](const OpponentDieMovedtoScoreboardEvent& event) {
        if (event.RollCategory != _rollCategory)
            return;
        // The opponent's die has reached this cell, so its pip may appear now.
        _allowPip = true;
        UpdateOpponentAvatar();
    });
    _handlers.Listen<OnGameboardWillTransitionInEvent>([this](const OnGameboardWillTransitionInEvent& event) {
        // The order matters: the parent is switched off first, because UpdateOpponentAvatar
        // switches it on again if a pip is due. When the opponent's roll will replay, _allowPip is
        // false and the pip waits for the die to land.
        SetPipsParentActiveState(false);
        _allowPip = !event.WillAnimateOpponentRoll;
        UpdateOpponentAvatar();
    });
    _handlers.Listen<BeginOpponentRollAnimationEvent>([this](const BeginOpponentRollAnimationEvent&) {
        // The replay is about to show the roll again, so the pip is withdrawn; a visible one gets
        // its hide trigger through the update.
        _allowPip = false;
        UpdateOpponentAvatar();
    });
    _handlers.Listen<LocalTurnLockEvent>(
        [this](const LocalTurnLockEvent& event) { _localGameCellSelectLock = event.LockActive; });
    _handlers.Listen<GameboardSkinChangedEvent>([this](const GameboardSkinChangedEvent&) {
        // The stored built-in icon stays as it is. Only the announcement is needed, since CellIcon
        // asks the skin anew on each read.
        RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
    });
}

} // namespace ruvo::ui
