#include "features/gameboard/GameboardSubmitToolViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "services/app/PreferenceStoreExtras.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ruvo::ui {

namespace {

constexpr const char* MultiplierBubbleMultiplier = "multiplier_bubble_multiplier";

std::string Text(const char* key, const char* english)
{
    return LocalizationManager::GetString(key, english).value_or(english);
}

// At most two decimals and no trailing zeros (2.5, 2, 1.33).
std::string TwoDecimals(std::optional<float> value)
{
    if (!value)
        return {};
    const double rounded = std::round(static_cast<double>(*value) * 100) / 100;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(2);
    text << std::fixed << rounded;
    auto digits = text.str();
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

std::string WithValue(const char* key, const char* english, const std::string& value)
{
    const auto pattern = Text(key, english);
    const FormatArg args[] = {FormatArg(value)};
    auto formatted = TryFormat(pattern, args);
    return formatted ? formatted.Text : pattern;
}

} // namespace

void GameboardSubmitToolViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardSubmitToolViewModel;
    registry.Define<VM, ViewModel>("GameboardSubmitToolViewModel")
        .Creatable()
        .Property("ArrowPosition", &VM::ArrowPositionValue)
        .Property("Category", &VM::Category)
        .Property("Description", &VM::Description)
        .Property("Score", &VM::Score)
        .Property("Multiplier", &VM::Multiplier)
        .Property("HasFertilizerDescription", &VM::HasFertilizerDescription)
        .Property("ShowDetails", &VM::ShowDetails)
        .Property("ShowScore", &VM::ShowScore)
        .Property("ShowTip", &VM::ShowTip)
        .Property("ShowSubmit", &VM::ShowSubmit)
        .Property("HasPuzzleElementDescription1", &VM::HasPuzzleElementDescription1)
        .Property("HasPuzzleElementDescription2", &VM::HasPuzzleElementDescription2)
        .Property("HasPuzzleElementDescription3", &VM::HasPuzzleElementDescription3)
        .Property("PuzzleElementDescription1", &VM::PuzzleElementDescription1)
        .Property("PuzzleElementDescription2", &VM::PuzzleElementDescription2)
        .Property("PuzzleElementDescription3", &VM::PuzzleElementDescription3)
        .Property("FertilizerDescription", &VM::FertilizerDescription)
        .Property("MultiplierDescription", &VM::MultiplierDescription)
        .Property("HasMultiplier", &VM::HasMultiplier)
        .Property("EnableSubmit", &VM::EnableSubmit)
        .Property("ShowTopArrow", &VM::ShowTopArrow)
        .Property("ShowBottomArrow", &VM::ShowBottomArrow)
        .Property("ShowTopArrowReversed", &VM::ShowTopArrowReversed)
        .Property("ShowBottomArrowReversed", &VM::ShowBottomArrowReversed)
        .Property("MessageText", &VM::MessageText)
        .Property("ShowMessage", &VM::ShowMessage)
        .Property("IsSoloGameMode", &VM::IsSoloGameMode)
        .Method("Dismiss", &VM::Dismiss)
        .Method("SubmitTurn", &VM::SubmitTurn);
}

GameboardSubmitToolViewModel::GameboardSubmitToolViewModel()
    : _puzzleElementTooltipWeights {{"looping_category", 0}, {"ice", 1}, {"flying_multiplier", 2},
        {"looping_multiplier", 3}, {"multiplier_bubble", 4}}
{ }

GameboardSubmitToolViewModel::~GameboardSubmitToolViewModel()
{
    if (CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>() == this)
        CommonServiceFactory::Unregister<GameboardSubmitToolViewModel>();
}

void GameboardSubmitToolViewModel::Awake()
{
    CommonGameboardViewModel::Awake();
    CommonServiceFactory::Register<GameboardSubmitToolViewModel>(
        std::shared_ptr<GameboardSubmitToolViewModel>(std::shared_ptr<void>(), this));
    LoadPreferences();
    _listeners.Listen<PlayerPrefChangedEvent>([this](const PlayerPrefChangedEvent& changed) {
        if (changed.PreferenceChanged == PreferenceStoreExtras::ScoreTipsPreferenceKey)
            LoadPreferences();
    });
    _listeners.Listen<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& toggle) {
        if (!toggle.shouldDisplay)
            Hide();
    });
    _listeners.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { RaiseEnableSubmit(); });
    _listeners.Listen<TurnSubmitEndEvent>([this](const TurnSubmitEndEvent&) {
        DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
        RaiseEnableSubmit();
    });
    _listeners.Listen<OpenUpperBonusTipEvent>([this](const OpenUpperBonusTipEvent& open) {
        if (IsActiveAndEnabled() && !open.IsTutorial)
            Hide();
    });
    _listeners.Listen<shell::ScreenLayoutChangedEvent>([this](const shell::ScreenLayoutChangedEvent&) {
        if (!IsActiveAndEnabled())
            return;
        Hide();
        if (auto board = Gameboard())
            board->ClearSelectedRollCategory();
    });
}

void GameboardSubmitToolViewModel::OnDestroy()
{
    _listeners.Clear();
    if (CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>() == this)
        CommonServiceFactory::Unregister<GameboardSubmitToolViewModel>();
    CommonGameboardViewModel::OnDestroy();
}

void GameboardSubmitToolViewModel::LoadPreferences()
{
    _scoreTipsEnabled = PreferenceStoreExtras::GetBool(
        PreferenceStoreExtras::ScoreTipsPreferenceKey, PreferenceStoreExtras::ScoreTipsPreferenceDefaultValue);
}

void GameboardSubmitToolViewModel::OnGameboardRefreshed(GameDataUpdateContext)
{
    Hide();
}

void GameboardSubmitToolViewModel::ShowScoreTip(int cellId, uikit::RectTransform* scoreTipTargetTransform,
    ArrowLocation arrowLocation, std::optional<int> multiplier, bool isReverse,
    const std::vector<PuzzleElement>* puzzleElements, bool hasFertilizer)
{
    const auto board = Gameboard();
    const auto category = board ? board->GetRollCategoryByCellId(cellId) : std::nullopt;
    if (!category)
        return;
    _forceHideMessage = !board->HasDevicePlayerScore(cellId);
    _puzzleElements.reset();
    _showSubmit = false;
    if (_scoreTipsEnabled) {
        _showDetails = true;
        _category = RollCategoryLocalizedNames::GetLocalizedName(*category);
        _description = RollCategoryLocalizedNames::GetLocalizedTooltipDescription(*category);
        _showScore = true;
        _score = RollCategoryLocalizedNames::GetLocalizedTooltipScore(*category);
        if (multiplier)
            _multiplier = *multiplier;
        _isReverse = isReverse;
        if (puzzleElements && !puzzleElements->empty()) {
            std::vector<PuzzleElement> listed;
            for (const auto& element : *puzzleElements)
                if (element.PuzzleType() != MultiplierBubbleMultiplier)
                    listed.push_back(element);
            const auto weight = [this](const PuzzleElement& element) {
                const auto found = _puzzleElementTooltipWeights.find(element.PuzzleType());
                return found == _puzzleElementTooltipWeights.end() ? 0 : found->second;
            };
            std::stable_sort(listed.begin(), listed.end(),
                [&](const PuzzleElement& a, const PuzzleElement& b) { return weight(a) < weight(b); });
            _puzzleElements = std::move(listed);
        }
        _hasFertilizerDescription = hasFertilizer;
    } else {
        _showDetails = false;
    }
    DisplayTip(*category, scoreTipTargetTransform, arrowLocation);
}

void GameboardSubmitToolViewModel::DisplayTip(
    ruvo::RollCategory category, uikit::RectTransform* target, ArrowLocation arrowLocation)
{
    if (!target)
        return;
    _arrowPosition = arrowLocation;
    const auto position = target->Position();
    const float height = target->GetRect().Height;
    const float lift = arrowLocation == ArrowLocation::Bottom ? 0.2f : -0.4f;
    const engine::Vector3 anchor {position.X, position.Y + height * lift, position.Z};
    const auto board = Gameboard();
    const bool solo = board && board->GameData() && board->GameData()->HasSoloWinConditionScore();
    DomainEvents::Raise(ToolTipsDisplayedEvent(
        arrowLocation == ArrowLocation::Bottom, anchor, target->Pivot(), ToolTipsDisplayedEvent::ScoreTip, 0, 0, solo));
    DomainEvents::Raise(ToggleSubmitToolEvent(true, category));
    _showTip = true;
    RaiseAllPropertiesChanged();
}

void GameboardSubmitToolViewModel::Hide()
{
    _showTip = false;
    RaisePropertyChanged("ShowTip", engine::Value(false));
}

void GameboardSubmitToolViewModel::Dismiss()
{
    DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
}

void GameboardSubmitToolViewModel::SubmitTurn()
{
    const auto board = Gameboard();
    if (!board)
        return;
    // True means the board refused for want of a chosen cell (and said so): the tip closes. A submission that
    // starts closes it when it ends.
    const bool refusedWithoutScore = board->TrySubmitTurn(false, GameAutoplayMode::None, false);
    if (refusedWithoutScore)
        DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
}

void GameboardSubmitToolViewModel::RaiseEnableSubmit()
{
    RaisePropertyChanged("EnableSubmit", engine::Value(EnableSubmit()));
}

// --- Texts ---

std::string GameboardSubmitToolViewModel::PuzzleElementDescription(int index) const
{
    if (index >= PuzzleElementCount())
        return {};
    return GetDescriptionForPuzzleElement(&(*_puzzleElements)[static_cast<std::size_t>(index)]);
}

std::string GameboardSubmitToolViewModel::GetDescriptionForPuzzleElement(const PuzzleElement* element) const
{
    if (!element)
        return {};
    const auto type = element->PuzzleType();
    if (type == "looping_category")
        return Text("LoopingCategoryPuzzleTooltip", "Looping Category:\nChanges to the next category every turn");
    if (type == "ice")
        return Text("IcePuzzleTooltip", "Ice:\nScore over 0 above or below Ice to clear");
    if (type == "flying_multiplier") {
        return WithValue("FlyingMultiplierPuzzleTooltip",
            "Flying Multiplier:\nMoves down every turn.\nScore multiplied by {0}", TwoDecimals(element->Multiplier()));
    }
    if (type == "looping_multiplier") {
        return WithValue("LoopingMultiplierPuzzleTooltip",
            "Looping Multiplier:\nMultiplier changes every turn.\nScore is now multiplied by {0}",
            TwoDecimals(element->Multiplier()));
    }
    if (type == "multiplier_bubble") {
        return WithValue("MultiplierBubblePuzzleTooltip",
            "Multiplier Bubble:\nScore over 0 to send x{0} multipliers to three random categories",
            TwoDecimals(element->DisplayMultiplier()));
    }
    if (type == "static_multiplier")
        return WithValue(
            "ScoreTipMultiplier", "Multiplier: Score multiplied by {0}", TwoDecimals(element->Multiplier()));
    if (type == MultiplierBubbleMultiplier)
        return {};
    engine::Console::LogWarning(Format(PuzzleElementNotSetUp, type));
    return {};
}

std::string GameboardSubmitToolViewModel::FertilizerDescription() const
{
    return WithValue("ScoreTipFertilizer", "Fertilizer:\nScore multiplied by {0}", std::to_string(_multiplier)) + "\n"
        + "<b>" + Text("ThisTurnOnly", "For this turn only!") + "</b>";
}

std::string GameboardSubmitToolViewModel::MultiplierDescription() const
{
    return WithValue("ScoreTipMultiplier", "Multiplier: Score multiplied by {0}", std::to_string(_multiplier));
}

bool GameboardSubmitToolViewModel::HasMultiplier() const
{
    return _multiplier > 1 && PuzzleElementCount() == 0 && !_hasFertilizerDescription;
}

bool GameboardSubmitToolViewModel::EnableSubmit() const
{
    const auto board = Gameboard();
    return board && board->HasRolled() && !board->IsSubmittingTurn();
}

std::string GameboardSubmitToolViewModel::MessageText() const
{
    if (_forceHideMessage)
        return {};
    if (!_showSubmit)
        return Text("ScoreTipsCombinationCommitted", "*Combination committed!");
    const auto board = Gameboard();
    if (board && !board->IsPlayerTurn())
        return Text("ScoreTipsOpponentTurn", "*Opponent's turn");
    if (board && !board->HasRolled())
        return Text("ScoreTipsRollFirst", "*Roll your dice first");
    return {};
}

bool GameboardSubmitToolViewModel::IsSoloGameMode() const
{
    const auto board = Gameboard();
    return board && board->GameData() && board->GameData()->HasSoloWinConditionScore();
}

} // namespace ruvo::ui
