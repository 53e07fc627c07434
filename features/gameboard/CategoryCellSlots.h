#pragma once

// Sits on the dynamic screen's board and hands each category cell placed in it (named "Cell<x>_<y>") the
// cell info of the open board at that column and row, whenever the screen announces its cell count (a new board).
// A slot without a cell info of the board gets none. The board's layout picks the cells: a puzzle board's infos go
// to the puzzle cells (under PuzzleCells, then shown), any other board's to the plain ones (under PlainCells); the
// cells of the other kind get none and their set is hidden. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/framework/bindings/PropertyBinding.h"

namespace ruvo::ui {

class CategoryCellSlots final : public PropertyBinding {
public:
    // Scene settings: the two sets of cells (either may be missing).
    engine::Handle<engine::GameObject> PlainCells;
    engine::Handle<engine::GameObject> PuzzleCells;

    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

} // namespace ruvo::ui
