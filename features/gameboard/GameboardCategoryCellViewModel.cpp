#include "features/gameboard/GameboardCategoryCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/RollData.h"
#include "platform/engine/GameObject.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/theming/StaticImages.h"
#include "ui/theming/ThemeManager.h"
#include "ui/widgets/AnimationEvents.h"

#include <cmath>
#include <map>

namespace ruvo::ui {

namespace {

constexpr const char* ScoreboardSpin = "ScoreboardSpin";

std::map<std::string, engine::Handle<engine::Component>>& LastCellsAnimated()
{
    static std::map<std::string, engine::Handle<engine::Component>> cells;
    return cells;
}

} // namespace

// --- Registration ---

void GameboardCategoryCellViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardCategoryCellViewModel;
    registry.Define<VM, ViewModel>("GameboardCategoryCellViewModel")
        .Creatable()
        .Property("CellId", &VM::CellId)
        .Property("CellCategory", &VM::CellCategory)
        .Property("CellTitle", &VM::CellTitle)
        .Property("CellIcon", &VM::CellIcon)
        .Property("CategoryIconText", &VM::CategoryIconText)
        .Property("CategoryIconContainsText", &VM::CategoryIconContainsText)
        .Property("ShowQuintaraLogo", &VM::ShowQuintaraLogo)
        .Property("IsBonusSection", &VM::IsBonusSection)
        .Property("IsEmpty", &VM::IsEmpty)
        .Property("IsScoreSection", &VM::IsScoreSection)
        .Property("IsTopCell", &VM::IsTopCell)
        .Property("IsBottomCell", &VM::IsBottomCell)
        .Property("IsMiddleCell", &VM::IsMiddleCell)
        .Property("IsLeft", &VM::IsLeft)
        .Property("IsRight", &VM::IsRight)
        .Property("IsTopLeftCell", &VM::IsTopLeftCell)
        .Property("IsTopRightCell", &VM::IsTopRightCell)
        .Property("IsBottomLeftCell", &VM::IsBottomLeftCell)
        .Property("IsBottomRightCell", &VM::IsBottomRightCell)
        .Property("IsBottomLeftBonusSection", &VM::IsBottomLeftBonusSection)
        .Property("IsMiddleBonusSection", &VM::IsMiddleBonusSection)
        .Property("IsMaxRowLayout", &VM::IsMaxRowLayout)
        .Property("IsDimmed", &VM::IsDimmed)
        .Property("ShouldHaveGutterVisible", &VM::ShouldHaveGutterVisible)
        .Property("BackgroundColor", &VM::BackgroundColor)
        .Property("Multiplier", &VM::Multiplier)
        .Property("CellHasMultiplier", &VM::CellHasMultiplier)
        .Property("HasMultiplier", &VM::HasMultiplier)
        .Property("DevicePlayerScore", &VM::DevicePlayerScore)
        .Property("DevicePlayerScoreWithQuintaraBonus", &VM::DevicePlayerScoreWithQuintaraBonus)
        .Property("PendingScore", &VM::PendingScore)
        .Property("HasPendingScore", &VM::HasPendingScore)
        .Property("IsScoreLocked", &VM::IsScoreLocked)
        .Property("IsScoreEmpty", &VM::IsScoreEmpty)
        .Property("HasQuintaraBonus", &VM::HasQuintaraBonus)
        .Property("DevicePlayerSubmitScore", &VM::DevicePlayerSubmitScore)
        .Property("HasOpponent", &VM::HasOpponent)
        .Property("ShowOpponentScoreColumn", &VM::ShowOpponentScoreColumn)
        .Property("ShowOpponentScoreCell", &VM::ShowOpponentScoreCell)
        .Property("OpponentPlayerScore", &VM::OpponentPlayerScore)
        .Property("HasOpponentScore", &VM::HasOpponentScore)
        .Property("OpponentScoreAlpha", &VM::OpponentScoreAlpha)
        .Property("OpponentHasQuintaraBonus", &VM::OpponentHasQuintaraBonus)
        .Property("IsPlayerTurn", &VM::IsPlayerTurn)
        .Property("UpperSectionMaxValue", &VM::UpperSectionMaxValue)
        .Property("DevicePlayerUpperSectionScore", &VM::DevicePlayerUpperSectionScore)
        .Property("OpponentPlayerUpperSectionScore", &VM::OpponentPlayerUpperSectionScore)
        .Property("DevicePlayerRadialFillRatio", &VM::DevicePlayerRadialFillRatio)
        .Property("OpponentRadialFillRatio", &VM::OpponentRadialFillRatio)
        .Property("DevicePlayerBonus", &VM::DevicePlayerBonus)
        .Property("OpponentBonus", &VM::OpponentBonus)
        .Property("DevicePlayerHasAttainedBonus", &VM::DevicePlayerHasAttainedBonus)
        .Property("OpponentHasAttainedBonus", &VM::OpponentHasAttainedBonus)
        .Property("BonusScoreThreshold", &VM::BonusScoreThreshold)
        .Property("BonusPoints", &VM::BonusPoints)
        .Property("BonusSectionBonusPointsText", &VM::BonusSectionBonusPointsText)
        .Property("DevicePlayerLastRollScore", &VM::DevicePlayerLastRollScore)
        .Property("DevicePlayerHasAttainedQuintara", &VM::DevicePlayerHasAttainedQuintara)
        .Property("LowerScoreThresholdNeededForAnimation", &VM::LowerThreshold)
        .Property("MediumScoreThresholdNeededForAnimation", &VM::MediumThreshold)
        .Property("HighScoreThresholdNeededForAnimation", &VM::HighThreshold)
        .Property("DevicePlayerHasAttainedScoreThreshold", &VM::DevicePlayerHasAttainedScoreThreshold)
        .Property("ShouldShowHighAnimationThreshold", &VM::ShouldShowHighAnimationThreshold,
            &VM::SetShouldShowHighAnimationThreshold)
        .Property("ShouldShowMediumAnimationThreshold", &VM::ShouldShowMediumAnimationThreshold,
            &VM::SetShouldShowMediumAnimationThreshold)
        .Property("ShouldShowLowerAnimationThreshold", &VM::ShouldShowLowerAnimationThreshold,
            &VM::SetShouldShowLowerAnimationThreshold)
        .Property(
            "ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation, &VM::SetShouldShowCellScoreAnimation)
        .Property("ScoreAnimationData", &VM::ScoreAnimationData)
        .Property("ShowOpponentAvatar", &VM::ShowOpponentAvatar)
        .Property("ShowDMSAvatar", &VM::ShowDMSAvatar)
        .Property("ShouldShowOpponentPip", &VM::ShouldShowOpponentPip)
        .Property("AllowPip", &VM::AllowPip, &VM::SetAllowPip)
        .Property("PipsParentActiveState", &VM::PipsParentActiveState)
        .Method("OnScoreCellClick", &VM::OnScoreCellClick)
        .Method("OnIconCellClick", &VM::OnIconCellClick)
        .Method("ShowTips", &VM::ShowTips)
        .Method("Dismiss", &VM::Dismiss)
        .Method("SetDevicePlayerScoreLocation", &VM::SetDevicePlayerScoreLocation)
        .Method("OnSkipBonusAnimFinished", &VM::OnSkipBonusAnimFinished);
}

GameboardCategoryCellViewModel::~GameboardCategoryCellViewModel()
{
    _handlers.Clear();
    _transitionHandlers.Clear();
}

// --- Data ---

void GameboardCategoryCellViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* info = data.TryGet<std::shared_ptr<GameboardCategoryCellInfo>>();
    SetCellInfo(info ? *info : nullptr);
}

void GameboardCategoryCellViewModel::SetCellInfo(std::shared_ptr<GameboardCategoryCellInfo> cellInfo)
{
    _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    _staticImages = &CommonServiceFactory::GetService<StaticImages>();
    _basicCellInfo = std::move(cellInfo);
    RefreshProperties();
    CollectReceivers();
    InitializeCategoryReceivers();
}

ruvo::Gameboard* GameboardCategoryCellViewModel::Gameboard() const
{
    if (!_basicCellInfo)
        return nullptr;
    // The cell info keeps its board as its scoring hooks; the board itself is the open game's controller.
    return const_cast<ruvo::Gameboard*>(dynamic_cast<const ruvo::Gameboard*>(_basicCellInfo->Gameboard));
}

ruvo::DynamicGameboard* GameboardCategoryCellViewModel::DynamicGameboard() const
{
    return dynamic_cast<ruvo::DynamicGameboard*>(Gameboard());
}

const RegularCategoryCellInfo* GameboardCategoryCellViewModel::RegularCellInfo() const
{
    return dynamic_cast<const RegularCategoryCellInfo*>(_basicCellInfo.get());
}

const BonusSectionCategoryCellInfo* GameboardCategoryCellViewModel::BonusSectionCellInfo() const
{
    return dynamic_cast<const BonusSectionCategoryCellInfo*>(_basicCellInfo.get());
}

// --- Layout properties ---

int GameboardCategoryCellViewModel::CellId() const
{
    return _basicCellInfo ? _basicCellInfo->CellIdInt() : -1;
}

RollCategory GameboardCategoryCellViewModel::CellCategory() const
{
    const auto* regular = RegularCellInfo();
    return regular ? regular->CellCategory : RollCategory::Ones;
}

std::string GameboardCategoryCellViewModel::CellTitle() const
{
    return RollCategoryLocalizedNames::GetLocalizedName(CellCategory());
}

std::shared_ptr<uikit::Sprite> GameboardCategoryCellViewModel::CellIcon() const
{
    if (!_skinLookedUp) {
        _gameboardSkin = GetGameObject().GetComponentInParent<GameboardSkinViewModel>(true);
        _skinLookedUp = _gameboardSkin != nullptr;
    }
    const auto index = static_cast<std::size_t>(CellCategory());
    if (_gameboardSkin) {
        if (auto sprites = _gameboardSkin->CategorySprites(); sprites && sprites->size() > index)
            return (*sprites)[index];
    }
    return _staticImages ? _staticImages->CategoryCellIconNewVeo(CellCategory()) : nullptr;
}

std::string GameboardCategoryCellViewModel::CategoryIconText() const
{
    return GameBoardCellViewModel::GetCategoryIconText(CellCategory(), false).value_or("");
}

bool GameboardCategoryCellViewModel::ShowQuintaraLogo() const
{
    return CellCategory() == RollCategory::Quintara && ThemeManager::CurrentTheme() == Theme::Quintara;
}

bool GameboardCategoryCellViewModel::IsBonusSection() const
{
    return _basicCellInfo && _basicCellInfo->GameCellId
        && _basicCellInfo->GameCellId->find(GameboardCategoryCellInfo::BonusSectionCellId) != std::string::npos;
}

bool GameboardCategoryCellViewModel::IsEmpty() const
{
    return _basicCellInfo && _basicCellInfo->GameCellId == GameboardCategoryCellInfo::EmptyCellId;
}

bool GameboardCategoryCellViewModel::IsScoreSection() const
{
    return _basicCellInfo && _basicCellInfo->IsScoreCell;
}

bool GameboardCategoryCellViewModel::IsTopCell() const
{
    return _basicCellInfo && _basicCellInfo->Y == 0;
}

bool GameboardCategoryCellViewModel::IsBottomCell() const
{
    return _basicCellInfo && _basicCellInfo->Y + 1 == _basicCellInfo->MaxRows;
}

bool GameboardCategoryCellViewModel::IsMiddleCell() const
{
    return _basicCellInfo && !IsTopCell() && !IsBottomCell();
}

bool GameboardCategoryCellViewModel::IsLeft() const
{
    return _basicCellInfo && _basicCellInfo->X == 0;
}

bool GameboardCategoryCellViewModel::IsRight() const
{
    return _basicCellInfo && _basicCellInfo->X == 1;
}

bool GameboardCategoryCellViewModel::IsMaxRowLayout() const
{
    return _basicCellInfo && _basicCellInfo->MaxRows == 7;
}

bool GameboardCategoryCellViewModel::IsDimmed() const
{
    return _basicCellInfo && _basicCellInfo->Y % 2 != 0;
}

bool GameboardCategoryCellViewModel::ShouldHaveGutterVisible() const
{
    return IsLeft() && !IsTopLeftCell();
}

int GameboardCategoryCellViewModel::Multiplier() const
{
    const auto* regular = RegularCellInfo();
    // Halves go to the even neighbour (the default rounding mode).
    return regular ? static_cast<int>(std::nearbyint(regular->Multiplier())) : 0;
}

bool GameboardCategoryCellViewModel::CellHasMultiplier() const
{
    const auto* regular = RegularCellInfo();
    return regular && regular->CellHasMultiplier();
}

// --- Scores ---

int GameboardCategoryCellViewModel::DevicePlayerScore() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() ? static_cast<int>(board->GetDevicePlayerScore(CellId())) : 0;
}

int GameboardCategoryCellViewModel::DevicePlayerScoreWithQuintaraBonus() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() ? static_cast<int>(board->GetDevicePlayerScoreWithQuintaraBonus(CellId())) : 0;
}

int GameboardCategoryCellViewModel::PendingScore() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() ? board->PendingScore() : 0;
}

bool GameboardCategoryCellViewModel::HasPendingScore() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() && board->HasPendingScore() && board->SelectedCellId() == CellId();
}

bool GameboardCategoryCellViewModel::IsScoreLocked() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() && board->HasDevicePlayerScore(CellId());
}

bool GameboardCategoryCellViewModel::HasQuintaraBonus() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection()
        && (board->HasDevicePlayerPendingQuintaraBonus(CellId()) || board->HasDevicePlayerQuintaraBonus(CellId()));
}

bool GameboardCategoryCellViewModel::HasOpponent() const
{
    const auto* board = Gameboard();
    if (!board || !board->HasGameData())
        return false;
    const auto& game = *board->GameData();
    return !game.HasSoloWinConditionScore() && !game.IsSoloGame;
}

int GameboardCategoryCellViewModel::OpponentPlayerScore() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() ? static_cast<int>(board->GetOpponentPlayerScore(CellId())) : 0;
}

bool GameboardCategoryCellViewModel::HasOpponentScore() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() && board->HasOpponentPlayerScore(CellId());
}

bool GameboardCategoryCellViewModel::OpponentHasQuintaraBonus() const
{
    const auto* board = Gameboard();
    return board && IsScoreSection() && board->HasOpponentPlayerQuintaraBonus(CellId());
}

bool GameboardCategoryCellViewModel::IsPlayerTurn() const
{
    const auto* board = Gameboard();
    return board && board->IsPlayerTurn();
}

// --- Upper section ---

int GameboardCategoryCellViewModel::UpperSectionMaxValue() const
{
    const auto* board = Gameboard();
    return board ? board->UpperScoreNeededForBonus() : 0;
}

int GameboardCategoryCellViewModel::DevicePlayerUpperSectionScore() const
{
    const auto* board = Gameboard();
    return board ? static_cast<int>(board->GetUpperSectionScore(false)) : 0;
}

int GameboardCategoryCellViewModel::OpponentPlayerUpperSectionScore() const
{
    const auto* board = Gameboard();
    return board ? static_cast<int>(board->GetUpperSectionScore(true)) : 0;
}

float GameboardCategoryCellViewModel::FillRatio(int score) const
{
    // A board without an upper bonus has nothing to fill towards.
    const int maximum = UpperSectionMaxValue();
    return maximum == 0 ? 0.0F : static_cast<float>(score) / static_cast<float>(maximum);
}

std::string GameboardCategoryCellViewModel::DevicePlayerBonus() const
{
    return FormatBonusScore(DevicePlayerUpperSectionScore(), UpperSectionMaxValue());
}

std::string GameboardCategoryCellViewModel::OpponentBonus() const
{
    return FormatBonusScore(OpponentPlayerUpperSectionScore(), UpperSectionMaxValue());
}

bool GameboardCategoryCellViewModel::DevicePlayerHasAttainedBonus() const
{
    const auto* board = Gameboard();
    return board && DevicePlayerUpperSectionScore() >= board->UpperScoreNeededForBonus();
}

bool GameboardCategoryCellViewModel::OpponentHasAttainedBonus() const
{
    const auto* board = Gameboard();
    return board && OpponentPlayerUpperSectionScore() >= board->UpperScoreNeededForBonus();
}

int GameboardCategoryCellViewModel::BonusScoreThreshold() const
{
    const auto* bonus = BonusSectionCellInfo();
    return bonus ? bonus->BonusScoreThreshold.value_or(0) : 0;
}

int GameboardCategoryCellViewModel::BonusPoints() const
{
    const auto* bonus = BonusSectionCellInfo();
    return bonus ? bonus->BonusPoints.value_or(0) : 0;
}

std::string GameboardCategoryCellViewModel::BonusSectionBonusPointsText() const
{
    const auto* bonus = BonusSectionCellInfo();
    return bonus && bonus->BonusPoints ? "+" + std::to_string(*bonus->BonusPoints) : "+35";
}

std::string GameboardCategoryCellViewModel::FormatBonusScore(std::int64_t currentScore, std::int64_t maximumScore)
{
    return std::to_string(currentScore) + OverSymbol + std::to_string(maximumScore);
}

int GameboardCategoryCellViewModel::DevicePlayerLastRollScore() const
{
    const auto* board = Gameboard();
    return board ? board->DevicePlayerLastRollPoints() : 0;
}

bool GameboardCategoryCellViewModel::DevicePlayerHasAttainedQuintara() const
{
    const auto* board = Gameboard();
    const auto roll = board ? board->DevicePlayerLastRoll() : nullptr;
    const auto values = roll ? roll->RollIntArray() : std::nullopt;
    return values && board->ScoreRollForCategory(*values, RollCategory::Quintara) > 0;
}

// --- Flags published on change ---

void GameboardCategoryCellViewModel::SetShouldShowHighAnimationThreshold(bool value)
{
    _shouldShowHighAnimationThreshold = value;
    if (value)
        RaisePropertyChanged("ShouldShowHighAnimationThreshold", true);
}

void GameboardCategoryCellViewModel::SetShouldShowMediumAnimationThreshold(bool value)
{
    _shouldShowMediumAnimationThreshold = value;
    if (value)
        RaisePropertyChanged("ShouldShowMediumAnimationThreshold", true);
}

void GameboardCategoryCellViewModel::SetShouldShowLowerAnimationThreshold(bool value)
{
    _shouldShowLowerAnimationThreshold = value;
    if (value)
        RaisePropertyChanged("ShouldShowLowerAnimationThreshold", true);
}

void GameboardCategoryCellViewModel::SetShouldShowCellScoreAnimation(bool value)
{
    if (_isCellScoreAnimationDisplayed == value)
        return;
    _isCellScoreAnimationDisplayed = value;
    RaisePropertyChanged("ShouldShowCellScoreAnimation", value);
}

void GameboardCategoryCellViewModel::SetPipsParentActiveState(bool active)
{
    if (_pipsParentActiveState == active)
        return;
    _pipsParentActiveState = active;
    RaisePropertyChanged("PipsParentActiveState", active);
}

// --- Opponent pip ---

bool GameboardCategoryCellViewModel::ShowOpponentAvatar() const
{
    const auto* board = Gameboard();
    return board && board->OpponentLastRollCellId() == CellId() && board->OpponentLastRoll() && HasOpponent()
        && board->GameType() != GameType::DMS && _allowPip;
}

bool GameboardCategoryCellViewModel::ShowDMSAvatar() const
{
    const auto* board = Gameboard();
    return board && board->OpponentLastRollCellId() == CellId() && board->OpponentLastRoll() && HasOpponent()
        && board->GameType() == GameType::DMS && _allowPip;
}

void GameboardCategoryCellViewModel::SetAllowPip(bool allow)
{
    if (_allowPip == allow)
        return;
    _allowPip = allow;
    UpdateOpponentAvatar();
}

void GameboardCategoryCellViewModel::UpdateOpponentAvatar()
{
    if (ShouldShowOpponentPip())
        SetPipsParentActiveState(true);
    const bool avatar = ShowOpponentAvatar();
    const bool dms = ShowDMSAvatar();
    RaisePropertyChanged("ShowOpponentAvatar", avatar);
    RaisePropertyChanged("ShowDMSAvatar", dms);
    if (_previousShowOpponentAvatarValue && !avatar)
        RaiseTrigger("HideOpponentPip");
    if (_previousShowDMSAvatarValue && !dms)
        RaiseTrigger("HideDMSPip");
    _previousShowOpponentAvatarValue = avatar;
    _previousShowDMSAvatarValue = dms;
}

// --- Selection and tips ---

bool GameboardCategoryCellViewModel::ShouldSelectCellWhenShowingScoreTip() const
{
    const auto* board = Gameboard();
    return board && board->TurnData() && board->CurrentRollSequence() >= 1 && !board->IsSubmittingTurn()
        && !IsScoreLocked();
}

bool GameboardCategoryCellViewModel::ShouldSelectScoreCellOnClick() const
{
    return ShouldSelectCellWhenShowingScoreTip() && !_localGameCellSelectLock;
}

void GameboardCategoryCellViewModel::SelectThisCell()
{
    if (auto* board = Gameboard())
        board->SelectCellId(CellId());
}

void GameboardCategoryCellViewModel::OnScoreCellClick()
{
    if (_scoreBoxTipViewModel)
        _scoreBoxTipViewModel->Hide();
    if (!ShouldSelectScoreCellOnClick())
        return;
    SelectThisCell();
}

bool GameboardCategoryCellViewModel::ShouldShowScoreTip() const
{
    if (!_basicCellInfo)
        return false;
    if (!_scoreBoxTipViewModel || !_scoreBoxTipViewModel->ShowTip())
        return true;
    const auto* board = Gameboard();
    return board && board->SelectedCellId() != CellId();
}

void GameboardCategoryCellViewModel::UpdateScoreTipArrowLocation()
{
    _scoreTipArrowLocation = _basicCellInfo && _basicCellInfo->Y > 1
        ? GameboardSubmitToolViewModel::ArrowLocation::Bottom
        : GameboardSubmitToolViewModel::ArrowLocation::Top;
}

void GameboardCategoryCellViewModel::TryShowScoreTip()
{
    if (!ShouldShowScoreTip())
        return;
    UpdateScoreTipArrowLocation();
    if (_scoreBoxTipViewModel)
        _scoreBoxTipViewModel->ShowScoreTip(CellId(), _devicePlayerScoreTargetTransform.Get(), _scoreTipArrowLocation,
            Multiplier(), false, nullptr, ScoreTipHasFertilizer());
    if (ShouldSelectCellWhenShowingScoreTip())
        SelectThisCell();
}

void GameboardCategoryCellViewModel::ShowTips()
{
    const auto* board = Gameboard();
    if (board && board->HasGameData() && board->GameData()->IsObjectiveGame()) {
        const auto& record = board->GameData()->Game();
        if (record && record->Objective) {
            if (auto* gameNight = CommonServiceFactory::GetSeam<IGameNightManager>())
                gameNight->ShowObjectivePopup(record->Objective, nullptr);
        }
        return;
    }
    DomainEvents::Raise(OpenUpperBonusTipEvent(false, 0));
}

void GameboardCategoryCellViewModel::Dismiss()
{
    DomainEvents::Raise(ToggleSubmitToolEvent(false, RollCategory::Ones));
}

void GameboardCategoryCellViewModel::SetDevicePlayerScoreLocation(uikit::RectTransform* target)
{
    _devicePlayerScoreTargetTransform = engine::Handle<uikit::RectTransform>(target);
}

bool GameboardCategoryCellViewModel::IsCellBust(int cellId, bool isPlayer) const
{
    const auto* board = DynamicGameboard();
    if (!board)
        return false;
    if (isPlayer)
        return board->HasDevicePlayerScore(cellId) && board->GetDevicePlayerScoreWithQuintaraBonus(cellId) == 0;
    return board->HasOpponentPlayerScore(cellId) && board->GetOpponentPlayerScore(cellId) == 0;
}

void GameboardCategoryCellViewModel::ClearPendingScores()
{
    if (auto* board = Gameboard())
        board->ClearSelectedRollCategory();
    PublishPendingScoreProperties();
}

void GameboardCategoryCellViewModel::PublishPendingScoreProperties()
{
    if (!_shouldUpdatePendingScoreProperties)
        return;
    _shouldUpdatePendingScoreProperties = false;
    RaisePropertyChanged("PendingScore", PendingScore());
    RaisePropertyChanged("IsScoreEmpty", IsScoreEmpty());
    RaisePropertyChanged("DevicePlayerScore", DevicePlayerScore());
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    RaisePropertyChanged("DevicePlayerSubmitScore", DevicePlayerSubmitScore());
    RaisePropertyChanged("HasPendingScore", HasPendingScore());
    RaisePropertyChanged("HasQuintaraBonus", HasQuintaraBonus());
}

// --- Receivers ---

void GameboardCategoryCellViewModel::CollectReceivers()
{
    _categoryReceivers.clear();
    std::vector<engine::Component*> components = GetGameObject().GetComponentsInChildren<engine::Component>(true);
    for (auto* component : components)
        if (auto* receiver = dynamic_cast<IRollCategoryPropertyReceiver*>(component))
            _categoryReceivers.push_back(receiver);
}

void GameboardCategoryCellViewModel::InitializeCategoryReceivers()
{
    for (auto* receiver : _categoryReceivers)
        receiver->Init(CellCategory(), CellId());
}

// --- Life cycle ---

void GameboardCategoryCellViewModel::Start()
{
    ViewModel::Start();
    // A cell whose object first activates in the frame of the board's transition in has been shown already.
    SetIsVisible(_visibleHandlersRegistered);
}

void GameboardCategoryCellViewModel::OnEnable()
{
    ViewModel::OnEnable();
    _transitionHandlers.Clear();
    _transitionHandlers.Listen<OnGameboardWillTransitionInEvent>([this](const OnGameboardWillTransitionInEvent& event) {
        if (!SameGame(event.Gameboard))
            return;
        OnBecomeVisible();
        if (IsBonusSection())
            return;
        SetPipsParentActiveState(false);
        SetAllowPip(!event.WillAnimateOpponentRoll);
        RaiseTrigger("TriggerCellToggle", !IsScoreEmpty());
    });
    _transitionHandlers.Listen<OnGameboardSegueOutCompleteEvent>([this](const OnGameboardSegueOutCompleteEvent& event) {
        if (SameGame(event.Gameboard))
            BecomeInvisible();
    });
}

void GameboardCategoryCellViewModel::OnDisable()
{
    _transitionHandlers.Clear();
}

void GameboardCategoryCellViewModel::Update()
{
    PublishPendingScoreProperties();
}

void GameboardCategoryCellViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    UnregisterDomainEvents();
    _transitionHandlers.Clear();
}

bool GameboardCategoryCellViewModel::SameGame(const std::shared_ptr<ruvo::Gameboard>& other) const
{
    const auto* board = Gameboard();
    return other && board && other->GameId() == board->GameId();
}

void GameboardCategoryCellViewModel::OnBecomeVisible()
{
    _visibleHandlersRegistered = true;
    SetIsVisible(true);
    // A second showing without a hiding in between keeps one registration of each handler.
    UnregisterDomainEvents();
    RegisterEventHandlers();
    _scoreBoxTipViewModel = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>();
    CollectReceivers();
    InitializeCategoryReceivers();
    subscribeToParentTransitions = true;
    RaisePropertyChanged("IsVisible", true);
}

void GameboardCategoryCellViewModel::BecomeInvisible()
{
    _visibleHandlersRegistered = false;
    SetIsVisible(false);
    UnregisterDomainEvents();
    subscribeToParentTransitions = false;
    RaisePropertyChanged("IsVisible", false);
}

void GameboardCategoryCellViewModel::UnregisterDomainEvents()
{
    _handlers.Clear();
}

void GameboardCategoryCellViewModel::RegisterEventHandlers()
{
    if (IsBonusSection()) {
        _handlers.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& event) {
            auto* board = Gameboard();
            if (!event.IsFirstDie() || event.IsUnknownDie || event.IsTutorial || !board)
                return;
            board->CheckBonusTriggers(event.RollCellId);
            RefreshProperties();
        });
        _handlers.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent&) { RefreshProperties(); });
        return;
    }
    _handlers.Listen<NewDevicePlayerRollEvent>(
        [this](const NewDevicePlayerRollEvent&) { PublishPendingScoreProperties(); });
    _handlers.Listen<OpponentRollWillTransitionOutEvent>([this](const OpponentRollWillTransitionOutEvent& event) {
        if (!IsActiveAndEnabled() || !event.RollCategory)
            return;
        const bool byCategory = !event.CellId && *event.RollCategory == CellCategory();
        const bool byCell = event.CellId && *event.CellId == CellId();
        if (byCategory || byCell)
            DomainEvents::Raise(
                DazuSubmitAnimationEvent(_opponentScoreTargetTransform, false, *event.RollCategory, CellId(), false));
    });
    _handlers.Listen<SelectedGameboardCellChangedEvent>([this](const SelectedGameboardCellChangedEvent& event) {
        if (event.IsTutorial)
            return;
        RaiseTrigger("TriggerCellToggle", !IsScoreEmpty());
        _shouldUpdatePendingScoreProperties = true;
    });
    _handlers.Listen<LocalTurnLockEvent>(
        [this](const LocalTurnLockEvent& event) { _localGameCellSelectLock = event.LockActive; });
    _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& event) {
        if (event.AnimationName != ScoreboardSpin)
            return;
        SetShouldShowCellScoreAnimation(false);
        _scoreAnimationData.reset();
        RaisePropertyChanged("ScoreAnimationData", engine::Value());
    });
    _handlers.Listen<OpponentDieMovedtoScoreboardEvent>([this](const OpponentDieMovedtoScoreboardEvent& event) {
        if (event.RollCategory != CellCategory())
            return;
        _allowPip = true;
        UpdateOpponentAvatar();
    });
    _handlers.Listen<BeginOpponentRollAnimationEvent>([this](const BeginOpponentRollAnimationEvent&) {
        _allowPip = false;
        UpdateOpponentAvatar();
    });
    _handlers.Listen<GameboardSkinChangedEvent>([this](const GameboardSkinChangedEvent&) {
        RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
    });
    _handlers.Listen<GameboardCellScoreFinishedCountingEvent>(
        [this](const GameboardCellScoreFinishedCountingEvent& event) {
            HandleCountFinished(event.IsTutorial, event.RollCategory, event.CellId);
        });
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { HandleSubmitStart(); });
    _handlers.Listen<HighScoreThresholdEvent>([this](const HighScoreThresholdEvent&) {
        HandleThreshold(_shouldShowHighAnimationThreshold, "ShouldShowHighAnimationThreshold");
    });
    _handlers.Listen<MediumScoreThresholdEvent>([this](const MediumScoreThresholdEvent&) {
        HandleThreshold(_shouldShowMediumAnimationThreshold, "ShouldShowMediumAnimationThreshold");
    });
    _handlers.Listen<LowerScoreThresholdEvent>([this](const LowerScoreThresholdEvent&) {
        HandleThreshold(_shouldShowLowerAnimationThreshold, "ShouldShowLowerAnimationThreshold");
    });
    _handlers.Listen<ShowCellScoreTipEvent>([this](const ShowCellScoreTipEvent& event) {
        if (event.CellId == CellId())
            TryShowScoreTip();
    });
}

// --- Submit, count-up and thresholds ---

void GameboardCategoryCellViewModel::HandleSubmitStart()
{
    if (!HasPendingScore())
        return;
    _devicePlayerSubmitScore = PendingScore();
    _hasPendingAnimation = true;
    DomainEvents::Raise(
        DazuSubmitAnimationEvent(_devicePlayerScoreTargetTransform, true, CellCategory(), CellId(), false));
    if (const auto* board = Gameboard())
        LastCellsAnimated()[board->GameId()] = engine::Handle<engine::Component>(this);
    _shouldShowHighAnimationThreshold = _shouldShowMediumAnimationThreshold = _shouldShowLowerAnimationThreshold
        = false;
}

bool GameboardCategoryCellViewModel::ShouldHandleGameboardCellScoreFinishedCountingEvent(
    bool isTutorial, RollCategory category, int cellId) const
{
    return !isTutorial && cellId == CellId() && category == CellCategory() && _hasPendingAnimation;
}

void GameboardCategoryCellViewModel::HandleCountFinished(bool isTutorial, RollCategory category, int cellId)
{
    if (!ShouldHandleGameboardCellScoreFinishedCountingEvent(isTutorial, category, cellId))
        return;
    _hasPendingAnimation = false;
    SetShouldShowCellScoreAnimation(true);
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    _scoreAnimationData = ruvo::ui::ScoreAnimationData {true, std::to_string(DevicePlayerScoreWithQuintaraBonus())};
    RaisePropertyChanged("ScoreAnimationData", engine::Value::Boxed(_scoreAnimationData));
}

void GameboardCategoryCellViewModel::HandleThreshold(bool& flag, const char* name)
{
    flag = false;
    const auto* board = Gameboard();
    if (!board || LastCellAnimated(board->GameId()) != this)
        return;
    flag = true;
    RaisePropertyChanged(name, true);
}

GameboardCategoryCellViewModel* GameboardCategoryCellViewModel::LastCellAnimated(const std::string& gameId)
{
    const auto& cells = LastCellsAnimated();
    const auto found = cells.find(gameId);
    return found == cells.end() ? nullptr : dynamic_cast<GameboardCategoryCellViewModel*>(found->second.Get());
}

} // namespace ruvo::ui
