/*
 * Keeps the state of the score tip and announces its bubble. ShowScoreTip stores the cell, arrow
 * and multiplier, raises the change, then turns the target's rectangle into a position for the
 * ToolTipsDisplayedEvent.
 */
#include "features/gameboard/GameboardSubmitToolViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/IGameboardService.h"

namespace ruvo::ui {

void GameboardSubmitToolViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardSubmitToolViewModel;
    registry.Define<VM, ViewModel>("GameboardSubmitToolViewModel")
        .Creatable()
        .Property("ShowTip", &VM::ShowTip)
        .Method("Hide", &VM::Hide);
}

void GameboardSubmitToolViewModel::Awake()
{
    // The empty deleter leaves the component's lifetime out of the locator's hands.
    CommonServiceFactory::Register<GameboardSubmitToolViewModel>(
        std::shared_ptr<GameboardSubmitToolViewModel>(this, [](GameboardSubmitToolViewModel*) {}));
}

void GameboardSubmitToolViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    // An instance that has registered in place of this one keeps its entry.
    if (CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>() == this)
        CommonServiceFactory::Unregister<GameboardSubmitToolViewModel>();
}

void GameboardSubmitToolViewModel::Hide()
{
    // The arrow and multiplier keep their last values.
    _showTip = false;
    _tipCellId.reset();
    RaisePropertyChanged("ShowTip", false);
}

void GameboardSubmitToolViewModel::ShowScoreTip(int cellId, engine::Handle<uikit::RectTransform> target,
    ArrowLocation arrow, int multiplier, bool /*reverse*/, bool /*fertilizer*/)
{
    _showTip = true;
    _tipCellId = cellId;
    _arrow = arrow;
    _multiplier = multiplier;
    RaisePropertyChanged("ShowTip", true);
    // Without a target the tip counts as shown, but no bubble is placed.
    if (!target)
        return;
    // The arrow at the bottom puts the bubble above the score, a fifth of its height up; else 0.4 of it below.
    const bool above = arrow == ArrowLocation::Bottom;
    const auto height = target->GetRect().Height;
    // The offset is in the target's own space: for a height of 100 it is 20 up or 40 down.
    const auto position = target->TransformPoint({0, above ? 0.2F * height : -0.4F * height, 0});
    const auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    const auto board = service ? service->CurrentGameboard() : nullptr;
    const bool solo = board && board->HasGameData() && board->GameData()->HasSoloWinConditionScore();
    DomainEvents::Raise(
        ToolTipsDisplayedEvent(above, position, target->Pivot(), ToolTipsDisplayedEvent::ScoreTip, 0, 0, solo));
}

} // namespace ruvo::ui
