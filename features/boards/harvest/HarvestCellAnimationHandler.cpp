/*
 * Passes animation events, which are called by registered name, on to the cell view model found
 * among the parents. The cell is looked up again at each event and nothing is kept, so an event
 * that arrives without a cell above is dropped.
 */
#include "features/boards/harvest/HarvestCellAnimationHandler.h"

#include "features/boards/harvest/HarvestCategoryCellViewModel.h"
#include "platform/engine/Console.h"

namespace ruvo::ui {

void HarvestCellAnimationHandler::Register(engine::TypeRegistry& registry)
{
    // The type is defined once; a repeated call finds it and returns.
    if (registry.Find(typeid(HarvestCellAnimationHandler)))
        return;
    using H = HarvestCellAnimationHandler;
    registry.Define<H, ViewModel>("HarvestCellAnimationHandler")
        .Creatable()
        .Method("OnFertilizeSelectedCellAnimationEnd", &H::OnFertilizeSelectedCellAnimationEnd)
        .Method("OnShowFertilizeBag", &H::OnShowFertilizeBag)
        .Method("OnShowMultiplierBase", &H::OnShowMultiplierBase);
}

HarvestCategoryCellViewModel* HarvestCellAnimationHandler::Cell() const
{
    return GetComponentInParent<HarvestCategoryCellViewModel>(true);
}

void HarvestCellAnimationHandler::Start()
{
    ViewModel::Start();
    if (!Cell())
        engine::Console::LogError(
            "HarvestCellAnimationHandlers:Start -> You're attaching this component on the wrong place. Please this "
            "component needs from a HarvestCategoryCellViewModel to work");
}

void HarvestCellAnimationHandler::OnFertilizeSelectedCellAnimationEnd()
{
    if (auto* cell = Cell())
        cell->OnFertilizeSelectedCellAnimationEnd();
}

void HarvestCellAnimationHandler::OnShowFertilizeBag(int show)
{
    // The event's argument is an integer: 0 hides the bag and any other value shows it.
    if (auto* cell = Cell())
        cell->SetShouldShowFertilizeBag(show != 0);
}

void HarvestCellAnimationHandler::OnShowMultiplierBase(int show)
{
    if (auto* cell = Cell())
        cell->SetShouldShowMultiplierBase(show != 0);
}

} // namespace ruvo::ui
