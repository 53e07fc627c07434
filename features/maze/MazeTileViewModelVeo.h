#pragma once

// The view model of one hexagonal maze tile, as far as taps go: the grid's tap test (HexagonClickDetector) hands a
// tap to the tile under the pointer, and the tile hands itself to the maze screen's view model. The tile's looks,
// costs and rewards belong to the maze screens. Main thread.

#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/layout/LayoutGroups.h"

namespace ruvo::ui {

class MazeTileViewModelVeo : public ViewModel, public IHexagonGridTile {
public:
    void OnTap() override;
};

} // namespace ruvo::ui
