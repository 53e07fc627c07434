#pragma once

// Sits in a harvest cell's visual and forwards the events of the cell's animations (called by name) to the cell view
// model above it: the end of the selection animation, which releases a waiting fertilizer bag, and the frames that
// show or hide the bag and the multiplier badge. Without a cell view model above it, it logs an error when it starts
// and its events do nothing. Main thread only.

#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

class HarvestCategoryCellViewModel;

class HarvestCellAnimationHandler final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    HarvestCategoryCellViewModel* Cell() const;

    // Animation events.
    void OnFertilizeSelectedCellAnimationEnd();
    void OnShowFertilizeBag(int show);
    void OnShowMultiplierBase(int show);

protected:
    void Start() override;
};

} // namespace ruvo::ui
