#pragma once

// A row of tabs: each TabToggle shows one of two looks, selected or not, and raises OnClick with itself when the
// pointer clicks it; a TabToggleGroup keeps the tab last clicked selected and every other listed tab unselected,
// the first when it starts. The group changes only the looks; what a tab shows beyond them is wired in the scene.
// The group leaves its tabs' events when it is destroyed. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/EventSystem.h"

#include <utility>
#include <vector>

namespace ruvo::ui {

class TabToggle : public engine::Component, public engine::Reflectable, public uikit::IPointerClickHandler {
public:
    engine::Handle<engine::GameObject> _activeState;
    engine::Handle<engine::GameObject> _inActiveState;
    engine::CallbackList<TabToggle*> OnClick;

    void SetSelected();
    void SetUnselected();
    void OnPointerClick(uikit::PointerEventData& data) override;
};

class TabToggleGroup : public engine::Component, public engine::Reflectable {
public:
    std::vector<engine::Handle<TabToggle>> toggles;

    // Selects the tab at that place of the list, as a click would but without raising its OnClick; a place outside
    // the list is ignored.
    void SelectTab(int index);
    // Every listed entry that is toggle is selected, every other unselected, in list order.
    void OnTabClick(TabToggle* toggle);

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<engine::Handle<TabToggle>, engine::CallbackList<TabToggle*>::Token>> _subscriptions;
};

} // namespace ruvo::ui
