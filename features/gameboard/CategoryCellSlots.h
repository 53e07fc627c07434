#pragma once

// Sits on the dynamic screen's board and hands each category cell placed in it (named "Cell<x>_<y>") the
// cell info of the open board at that column and row, whenever the screen announces its cell count (a new board).
// A slot without a cell info of the board gets none. Main thread.

#include "ui/framework/bindings/PropertyBinding.h"

namespace ruvo::ui {

class CategoryCellSlots final : public PropertyBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;
};

} // namespace ruvo::ui
