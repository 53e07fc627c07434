#pragma once

// HorizontalPageIndicator: one page dot of the page indicators (of the marquee, the page-snap list and the sticky
// scroll rect), made from a scene template; its selected-state object shows exactly while its page is current.
// PageIndicatorDots: the dots one indicator made, copied from the template under a parent and destroyed together.
// Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"

#include <cstddef>
#include <vector>

namespace ruvo::ui {

class HorizontalPageIndicator : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<engine::GameObject> _selectedObject;

    static void Register(engine::TypeRegistry& registry);

    bool IsPageActive() const { return _isPageActive; }
    void SetIsPageActive(bool active);

protected:
    void Awake() override;

private:
    bool _isPageActive = false;
};

class PageIndicatorDots {
public:
    enum class Placement { AsTemplate, AtParentOrigin };

    // Destroys the objects of every dot made so far.
    void Clear();
    // A copy of the template's object under parent: as the template has it, or at the parent's origin with no
    // rotation and unit scale. The copy's indicator (none when the copy has none: it is kept as an object only).
    HorizontalPageIndicator* Add(const HorizontalPageIndicator& dotTemplate, engine::GameObject& parent,
        Placement placement = Placement::AsTemplate);
    std::size_t Count() const { return _dots.size(); }
    HorizontalPageIndicator* At(std::size_t index) const { return _dots.at(index).Get(); }

private:
    std::vector<engine::Handle<HorizontalPageIndicator>> _dots;
    std::vector<engine::Handle<engine::GameObject>> _objects;
};

} // namespace ruvo::ui
