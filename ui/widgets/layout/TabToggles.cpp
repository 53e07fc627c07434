/*
 * Switches tabs between two looks and keeps a row of them to one selected tab. A click travels
 * from OnPointerClick through the tab's OnClick to the group's OnTabClick, while SelectTab calls
 * OnTabClick directly. Subscriptions are made in Start and given back in OnDestroy.
 */
#include "ui/widgets/layout/TabToggles.h"

namespace ruvo::ui {

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* present = object.Get())
        present->SetActive(shown);
}
} // namespace

void TabToggle::SetSelected()
{
    Show(_activeState, true);
    Show(_inActiveState, false);
}

void TabToggle::SetUnselected()
{
    Show(_activeState, false);
    Show(_inActiveState, true);
}

void TabToggle::OnPointerClick(uikit::PointerEventData&)
{
    OnClick.Invoke(this);
}

void TabToggleGroup::Start()
{
    // A tab added to toggles after this loop still changes its look with the group, but its clicks
    // do not reach it.
    for (const auto& toggle : toggles)
        if (TabToggle* tab = toggle.Get())
            _subscriptions.emplace_back(
                toggle, tab->OnClick.Subscribe([this](TabToggle* clicked) { OnTabClick(clicked); }));
    SelectTab(0);
}

void TabToggleGroup::OnDestroy()
{
    // The subscribed lambdas hold this, so they must go before the group does; a tab already
    // destroyed is skipped.
    for (const auto& [toggle, token] : _subscriptions)
        if (TabToggle* tab = toggle.Get())
            tab->OnClick.Unsubscribe(token);
    _subscriptions.clear();
}

void TabToggleGroup::SelectTab(int index)
{
    if (index < 0 || index >= static_cast<int>(toggles.size()))
        return;
    // An entry whose tab is gone gives nullptr, which matches no tab, so every living tab becomes
    // unselected.
    OnTabClick(toggles[static_cast<std::size_t>(index)].Get());
}

void TabToggleGroup::OnTabClick(TabToggle* toggle)
{
    for (const auto& entry : toggles) {
        TabToggle* tab = entry.Get();
        if (!tab)
            continue;
        if (tab == toggle)
            tab->SetSelected();
        else
            tab->SetUnselected();
    }
}

void TabToggleGroup::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(TabToggleGroup)))
        return;
    registry.Define<TabToggle, engine::Reflectable>("TabToggle")
        .Creatable()
        .Setting("_activeState", &TabToggle::_activeState)
        .Setting("_inActiveState", &TabToggle::_inActiveState);
    registry.Define<TabToggleGroup, engine::Reflectable>("TabToggleGroup")
        .Creatable()
        .Method("SelectTab", &TabToggleGroup::SelectTab);
}

} // namespace ruvo::ui
