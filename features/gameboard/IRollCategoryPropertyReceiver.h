#pragma once

// A child component of a score cell that animates that one cell's score. The cell hands it its category and, on
// the dynamic board, its cell id (the fixed-layout boards give the category alone); Reset forgets both, and
// ResetAnimationState only that the current roll was animated.

#include "core/games/RollCategory.h"

#include <optional>

namespace ruvo::ui {

class IRollCategoryPropertyReceiver {
public:
    virtual ~IRollCategoryPropertyReceiver() = default;
    virtual ruvo::RollCategory RollCategory() const = 0;
    virtual std::optional<int> RollCellId() const = 0;
    virtual void Init(ruvo::RollCategory category, std::optional<int> cellId) = 0;
    virtual void Init(ruvo::RollCategory category) = 0;
    virtual void Reset() = 0;
    virtual void ResetAnimationState() = 0;
};

} // namespace ruvo::ui
