#pragma once

// GameEditDrag: the turn card's sideways slide that uncovers its forfeit or decline button. Its bound value opens it
// (true slides the content to its open position and keeps it open while the list scrolls) or closes it (anything but
// a true boolean); the inverse setting negates the value. Dragging by hand works as on every sliding cell. Main
// thread.

#include "ui/bindings/SlidingCells.h"

namespace ruvo::ui {

class GameEditDrag final : public HorizontalElementDrag {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene setting.
    bool inverse = false;

    void ReceiveValue(const engine::Value& value) override;
    bool LocksScroll() const { return _lockScroll; }
};

} // namespace ruvo::ui
