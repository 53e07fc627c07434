#include "features/tutorial/TutorialSubmitToolViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/ScoreTips.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ruvo::ui {

namespace {

std::string Text(const char* key, const char* english, const char* context)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(context), false).value_or(english);
}

} // namespace

void TutorialSubmitToolViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialSubmitToolViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TutorialSubmitToolViewModel")
        .Creatable()
        .Property("IsShown", &VM::IsShown)
        .Property("ShowTip", &VM::ShowTip)
        .Property("TipTitle", &VM::TipTitle)
        .Property("Category", &VM::CategoryName)
        .Property("Description", &VM::Description)
        .Property("Score", &VM::Score)
        .Property("ShowDetails", &VM::ShowDetails)
        .Property("ShowScore", &VM::ShowScore)
        .Property("ShowSubmit", &VM::ShowSubmit)
        .Property("EnableSubmit", &VM::EnableSubmit)
        .Property("ShowTopArrow", &VM::ShowTopArrow)
        .Property("ShowBottomArrow", &VM::ShowBottomArrow)
        .Property("MessageText", &VM::MessageText)
        .Property("ShowMessage", &VM::ShowMessage)
        .Method("SubmitTurn", &VM::SubmitTurn);
}

void TutorialSubmitToolViewModel::Awake()
{
    ViewModel::Awake();
    CommonServiceFactory::Register<TutorialSubmitToolViewModel>(
        std::shared_ptr<TutorialSubmitToolViewModel>(std::shared_ptr<void>(), this));
    _registered = true;
    _gameBoardViewModel = GetComponentInParent<TutorialNewGameboardViewModelVeo>(true);
    auto handler
        = DomainEvents::RegisterDomainEventHandler<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& toggle) {
              if (!toggle.shouldDisplay)
                  Hide();
          });
    _toggleSubmitToolEventHandler = [handler] { DomainEvents::UnregisterDomainEventHandler(*handler); };
}

void TutorialSubmitToolViewModel::OnDestroy()
{
    if (auto unregister = std::exchange(_toggleSubmitToolEventHandler, nullptr))
        unregister();
    if (_registered && CommonServiceFactory::GetServiceIfExists<TutorialSubmitToolViewModel>() == this)
        CommonServiceFactory::Unregister<TutorialSubmitToolViewModel>();
    _registered = false;
    ViewModel::OnDestroy();
}

TutorialNewGameboardViewModelVeo* TutorialSubmitToolViewModel::Board() const
{
    if (auto* board = _gameBoardViewModel)
        return board;
    return CommonServiceFactory::GetServiceIfExists<TutorialNewGameboardViewModelVeo>();
}

void TutorialSubmitToolViewModel::ShowScoreTip(RollCategory category, uikit::RectTransform* target, ArrowLocation arrow)
{
    auto* board = Board();
    // The message line is for a category the player has already scored.
    _forceHideMessage = !(board && board->IsCellPlayed(category));
    _category = category;
    _target = target;
    _showSubmit = false;
    _enableSubmit = board && board->DevicePlayerHasRolled();
    _showDetails = true;
    _categoryName = RollCategoryLocalizedNames::GetLocalizedName(category);
    _description = RollCategoryLocalizedNames::GetLocalizedTooltipDescription(category);
    _score = RollCategoryLocalizedNames::GetLocalizedTooltipScore(category);
    _showScore = true;
    _arrow = arrow;
    if (target) {
        // The tip stands above its target when its arrow is at the bottom, else below it, pointing at that edge.
        const auto position = target->Position();
        const float half = target->GetRect().Height / 2;
        const bool above = arrow == ArrowLocation::Bottom;
        engine::Vector3 point {position.X, position.Y + (above ? half : -half), position.Z};
        point.X = KeepInside(point.X);
        DomainEvents::Raise(ToolTipsDisplayedEvent(
            above, point, target->Pivot(), ToolTipsDisplayedEvent::ScoreTip, 0, 0, board && board->IsSoloGameMode()));
    }
    DomainEvents::Raise(ToggleSubmitToolEvent(true, category));
    _showTip = true;
    RaiseAllPropertiesChanged();
}

void TutorialSubmitToolViewModel::Hide()
{
    if (!_showTip)
        return;
    _showTip = false;
    _target = nullptr;
    RaiseAllPropertiesChanged();
}

void TutorialSubmitToolViewModel::SetShowSubmit(bool value)
{
    _showSubmit = value;
    RaiseAllPropertiesChanged();
}

void TutorialSubmitToolViewModel::SubmitTurn()
{
    if (auto* board = Board())
        board->SubmitTurn();
    DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
}

float TutorialSubmitToolViewModel::KeepInside(float x) const
{
    // The bubble stays on the tip's area (the screen): near an edge it moves in rather than off the screen.
    auto* area = uikit::RectTransform::Of(GetGameObject());
    auto* positioner = GetComponentInChildren<ScoreTip>(true);
    auto* bubble = positioner ? uikit::RectTransform::Of(positioner->GetGameObject()) : nullptr;
    if (!area || !bubble)
        return x;
    const auto outer = area->GetWorldCorners();
    const auto inner = bubble->GetWorldCorners();
    const float width = inner[2].X - inner[0].X;
    const float left = outer[0].X + width * ScoreTip::PivotX;
    const float right = outer[2].X - width * (1 - ScoreTip::PivotX);
    return left <= right ? std::clamp(x, left, right) : x;
}

std::string TutorialSubmitToolViewModel::MessageText() const
{
    if (_forceHideMessage)
        return {};
    if (!_showSubmit)
        return Text("ScoreTipsCombinationCommitted", "*Combination committed!",
            "Text displayed on the score tips when the combination has already been chosen");
    const auto* board = Board();
    if (board && !board->IsPlayerTurn())
        return Text("ScoreTipsOpponentTurn", "*Opponent's turn",
            "Text displayed on the score tips when it's the opponent's turn");
    if (board && !board->DevicePlayerHasRolled())
        return Text("ScoreTipsRollFirst", "*Roll your dice first",
            "Text displayed on the score tips when dice haven't been rolled yet");
    return {};
}

} // namespace ruvo::ui
