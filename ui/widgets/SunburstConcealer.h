#pragma once

// The sunburst behind the screens hides while any overlay that would clash with it is open: each enabled
// SunburstConcealer counts, the first one raises SunburstVisibilityEvent with IsVisible false and the last one to go
// raises it with true. The count is process-wide. The root screen's background hears the event. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// The sunburst behind the screens shows or hides.
struct SunburstVisibilityEvent {
    bool IsVisible = false;
};

class SunburstConcealer final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

    static int ActiveConcealers() { return _activeConcealers; }
    // Forgets the count (a test's world is gone).
    static void ResetCount() { _activeConcealers = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline int _activeConcealers = 0;
};

} // namespace ruvo::ui
