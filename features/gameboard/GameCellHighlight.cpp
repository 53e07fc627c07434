/*
 * Turns two domain events into changes of a cell's canvas sorting and raycast blocking. Start
 * looks up the canvas, the canvas group and the owning cell, then registers both handlers;
 * OnDestroy takes them back. Each later step checks its handle first, so a missing component only
 * skips its own part.
 */
#include "features/gameboard/GameCellHighlight.h"

#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/rules/RollCategoryExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void GameCellHighlight::Start()
{
    _canvas = engine::Handle<uikit::Canvas>(GetComponent<uikit::Canvas>());
    _tapDetection = engine::Handle<uikit::CanvasGroup>(GetComponent<uikit::CanvasGroup>());
    _targetCell = engine::Handle<GameboardCategoryCellViewModel>(
        GetGameObject().GetComponentInParent<GameboardCategoryCellViewModel>(true));
    auto lift = DomainEvents::RegisterDomainEventHandler<HighlightRightSectionEvent>(
        std::function<void(const HighlightRightSectionEvent&)>(
            [this](const HighlightRightSectionEvent&) { HighlightRightSection(); }));
    auto restore = DomainEvents::RegisterDomainEventHandler<HighlightCellTurnOffEvent>(
        std::function<void(const HighlightCellTurnOffEvent&)>(
            [this](const HighlightCellTurnOffEvent&) { TurnOffHighlight(); }));
    // Both handlers capture this, so they must be unregistered before the component is gone. Each
    // closure keeps its handler's registration for that purpose.
    _unregister.push_back([lift] { DomainEvents::UnregisterDomainEventHandler<HighlightRightSectionEvent>(*lift); });
    _unregister.push_back(
        [restore] { DomainEvents::UnregisterDomainEventHandler<HighlightCellTurnOffEvent>(*restore); });
}

void GameCellHighlight::OnDestroy()
{
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
}

void GameCellHighlight::HighlightRightSection()
{
    auto* cell = _targetCell.Get();
    if (!cell)
        return;
    // Only a cell that has a category can be of the upper section; the bonus and empty cells have none.
    if (!cell->RegularCellInfo() || !RollCategoryExtensions::IsUpperCategory(cell->CellCategory()))
        return;
    Highlight();
}

// Does not look at the section itself, so a direct call lifts whichever cell it sits on; the
// upper-section rule is kept by HighlightRightSection.
void GameCellHighlight::Highlight()
{
    if (auto* canvas = _canvas.Get()) {
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = sortingLayerName;
        canvas->SortingOrder = sortingOrder;
    }
    if (auto* taps = _tapDetection.Get())
        taps->BlocksRaycasts = false;
}

// Writes the fixed defaults and not the values from before the lift, so it needs no earlier
// Highlight and can run repeatedly.
void GameCellHighlight::TurnOffHighlight()
{
    if (auto* canvas = _canvas.Get()) {
        canvas->SortingLayerName = DefaultLayerName;
        canvas->SortingOrder = DefaultSortingOrder;
        canvas->OverrideSorting = false;
    }
    if (auto* taps = _tapDetection.Get())
        taps->BlocksRaycasts = true;
}

} // namespace ruvo::ui
