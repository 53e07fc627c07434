/*
 * Turns the bound value into a drag state and a scroll lock, which change together on each value
 * received.
 */
#include "features/lobby/GameEditDrag.h"

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void GameEditDrag::Register(engine::TypeRegistry& registry)
{
    registry.Define<GameEditDrag, HorizontalElementDrag>("GameEditDrag")
        .Creatable()
        .Setting("inverse", &GameEditDrag::inverse);
}

void GameEditDrag::ReceiveValue(const engine::Value& value)
{
    const auto* flag = value.TryGet<bool>();
    // A value that is not a boolean counts as false, so with inverse set it opens the slide.
    const bool open = (flag && *flag) != inverse;
    if (open) {
        SetDragged(false);
        _lockScroll = true;
    } else {
        SetDragged(true);
        _lockScroll = false;
    }
}

} // namespace ruvo::ui
