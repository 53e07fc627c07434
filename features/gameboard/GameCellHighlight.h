#pragma once

// GameCellHighlight: lifts its score-sheet cell above a contextual prompt's dimming layer while the prompt points at
// the upper section, and puts it back when the prompt closes. It sits on an element of the cell with a canvas of its
// own (the lift: sorting override on the configured layer and order) and a canvas group (its tap detection: a lifted
// cell takes no taps). Upper-section cells only; a lower-section cell stays where it is. Main thread.

#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {

class GameCellHighlight final : public engine::Component {
public:
    static constexpr const char* DefaultLayerName = "Default";
    static constexpr int DefaultSortingOrder = 0;
    // The order the board's cells take: above the dimming layer of the board's prompts.
    static constexpr int LiftedSortingOrder = 30;

    // Scene settings: where the lifted cell draws.
    std::string sortingLayerName = DefaultLayerName;
    int sortingOrder = DefaultSortingOrder;

    // Lifts the cell when it exists and is not a lower-section cell.
    void HighlightRightSection();
    void Highlight();
    void TurnOffHighlight();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<uikit::Canvas> _canvas;
    engine::Handle<uikit::CanvasGroup> _tapDetection;
    engine::Handle<GameboardCategoryCellViewModel> _targetCell;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
