/*
 * Shows one page of a list at a time and moves between pages by index, by page or by a step
 * forward or back. Start collects the pages and activates the first; later moves go through the
 * presentation's segue, update _currentPageIndex and end in AnnounceNavigation, which tells
 * bindings the new state. A current page that implements IPage can refuse steps, while direct
 * transitions do not ask it. TabbedViewModel builds a button or toggle per page on top of this and
 * routes selection into TransitionToPage.
 */
#include "ui/framework/viewmodel/PagedViewModel.h"

#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/ViewModelPresentation.h"

#include <algorithm>

namespace ruvo::ui {

void PagedViewModel::Register(engine::TypeRegistry& registry)
{
    // The property names here are the strings that AnnounceNavigation and the page listeners
    // raise, so a rename has to change all of them. The cast selects the int overload of
    // TransitionToPage, as the bare name would be ambiguous.
    registry.Define<PagedViewModel, ViewModel>("PagedViewModel")
        .Creatable()
        .Setting("pages", &PagedViewModel::pages)
        .Property("CanNavigateToNextPage", &PagedViewModel::CanNavigateToNextPage)
        .Property("CanNavigateToPreviousPage", &PagedViewModel::CanNavigateToPreviousPage)
        .Property("IsAtEnd", &PagedViewModel::IsAtEnd)
        .Property("IsAtStart", &PagedViewModel::IsAtStart)
        .Method("TransitionToNextPage", &PagedViewModel::TransitionToNextPage)
        .Method("TransitionToPreviousPage", &PagedViewModel::TransitionToPreviousPage)
        .Method("TransitionToPage", static_cast<void (PagedViewModel::*)(int)>(&PagedViewModel::TransitionToPage));
}

// Answers nullptr for an index outside the list as well as for an entry whose page is gone, so
// callers have to check the result.
ViewModel* PagedViewModel::CurrentPage() const
{
    if (_currentPageIndex < 0 || _currentPageIndex >= static_cast<int>(pages.size()))
        return nullptr;
    return pages[static_cast<std::size_t>(_currentPageIndex)].Get();
}

bool PagedViewModel::CanNavigateToNextPage() const
{
    const auto* page = dynamic_cast<const IPage*>(CurrentPage());
    // A page that is no IPage, or no page at all, does not restrict navigation. This says nothing
    // about the ends of the list; IsAtEnd and IsAtStart cover those.
    return page ? page->CanNavigateToNextPage() : true;
}

bool PagedViewModel::CanNavigateToPreviousPage() const
{
    const auto* page = dynamic_cast<const IPage*>(CurrentPage());
    return page ? page->CanNavigateToPreviousPage() : true;
}

bool PagedViewModel::IsAtEnd() const
{
    // With 3 pages the last index is 2, and 3 == 2 + 1.
    return static_cast<int>(pages.size()) == _currentPageIndex + 1;
}

int PagedViewModel::FindPageIndex(const ViewModel* page) const
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].Get() == page)
            return static_cast<int>(i);
    return -1;
}

void PagedViewModel::Start()
{
    ViewModel::Start();
    _defaultSegue = Presentation().DefaultSegue(*this);
    // Pages set in the scene take precedence. Otherwise the direct children are used in their
    // order, and those without a view model are left out.
    if (pages.empty())
        for (engine::GameObject* child : GetGameObject().Children())
            if (auto* page = child->GetComponent<ViewModel>())
                pages.emplace_back(page);
    _currentPageIndex = 0;
    if (pages.empty())
        return;
    // The first page appears at once, without a segue, and the others are hidden.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (ViewModel* page = pages[i].Get())
            page->GetGameObject().SetActive(i == 0);
    // The listeners are attached to the pages and could be called after this object is gone; the
    // handle then yields null and they do nothing.
    engine::Handle<PagedViewModel> self(this);
    for (const auto& entry : pages) {
        ViewModel* page = entry.Get();
        if (!dynamic_cast<IPage*>(page))
            continue;
        for (const char* name : {"CanNavigateToNextPage", "CanNavigateToPreviousPage"}) {
            const std::string property = name;
            // The listener ignores the value it is given and asks for the current page's answer,
            // so a change on a hidden page cannot publish that page's state as the navigation
            // state.
            auto listener = MakePropertyChangedListener([self, property](bool, const engine::Value&) {
                if (PagedViewModel* paged = self.Get())
                    paged->RaisePropertyChanged(property,
                        property == "CanNavigateToNextPage" ? paged->CanNavigateToNextPage()
                                                            : paged->CanNavigateToPreviousPage());
            });
            page->AddOnPropertyChangedListener(listener, property);
            _pageListeners.emplace_back(page, std::move(listener));
        }
    }
}

void PagedViewModel::AnnounceNavigation()
{
    RaisePropertyChanged("CanNavigateToNextPage", CanNavigateToNextPage());
    RaisePropertyChanged("CanNavigateToPreviousPage", CanNavigateToPreviousPage());
    RaisePropertyChanged("IsAtEnd", IsAtEnd());
    RaisePropertyChanged("IsAtStart", IsAtStart());
}

void PagedViewModel::TransitionToPage(int index)
{
    // The size is cast to int before subtracting, so an empty list gives an upper bound of -1 and
    // each index is refused; unsigned arithmetic would wrap around.
    if (index < 0 || index > static_cast<int>(pages.size()) - 1) {
        engine::Console::LogError("Invalid index for TransitionToPage - requested index " + std::to_string(index)
            + " but must be between 0 and " + std::to_string(static_cast<int>(pages.size()) - 1));
        return;
    }
    TransitionToPage(pages[static_cast<std::size_t>(index)].Get());
}

void PagedViewModel::TransitionToPage(ViewModel* page)
{
    const int index = FindPageIndex(page);
    // The null check matters apart from the index, because FindPageIndex(nullptr) can match an
    // entry whose page is gone.
    if (!page || index < 0) {
        engine::Console::LogWarning(
            "Attempt to transition to a page that isn't contained in this PagedViewModel! (" + Name() + ")");
        return;
    }
    ViewModel* current = CurrentPage();
    if (page == current)
        return;
    if (current) {
        // The commit is started but not awaited here, unlike in StepPage; the segue is requested
        // in the same call.
        StartCoroutine(current->CommitChanges());
        Presentation().TransitionTo(*current, _defaultSegue, *page, false);
    } else {
        Presentation().Transition(*page, _defaultSegue, false);
    }
    _currentPageIndex = index;
    // Comes after the index is updated, because the announced values are computed from it.
    AnnounceNavigation();
}

void PagedViewModel::TransitionToNextPage()
{
    StartCoroutine(StepPage(+1));
}

void PagedViewModel::TransitionToPreviousPage()
{
    StartCoroutine(StepPage(-1));
}

engine::Routine PagedViewModel::StepPage(int direction)
{
    // Held by handle because the page can be destroyed while the routine is suspended.
    engine::Handle<ViewModel> old(CurrentPage());
    if (ViewModel* page = old.Get())
        co_await page->CommitChanges();
    co_await engine::WaitForNextFrame {}; // the committed changes settle first
    // The page is asked only now, since committing its changes may alter whether it allows the
    // step.
    const auto* gate = dynamic_cast<const IPage*>(old.Get());
    if (gate && !(direction > 0 ? gate->CanNavigateToNextPage() : gate->CanNavigateToPreviousPage()))
        co_return;
    const int last = static_cast<int>(pages.size()) - 1;
    const int wanted = _currentPageIndex + direction;
    // A step past either end is clamped and plays no segue. With 3 pages at index 2, a step of +1
    // wants 3, above the last index 2, so the index stays 2. The state is announced all the same.
    if (wanted > last) {
        _currentPageIndex = last;
    } else if (wanted < 0) {
        _currentPageIndex = 0;
    } else {
        _currentPageIndex = wanted;
        ViewModel* next = pages[static_cast<std::size_t>(wanted)].Get();
        if (old && next)
            Presentation().TransitionTo(*old, _defaultSegue, *next, false);
    }
    AnnounceNavigation();
}

// --- TabbedViewModel ---

void TabbedViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<TabbedViewModel, PagedViewModel>("TabbedViewModel")
        .Creatable()
        .Setting("tabButtonPrefab", &TabbedViewModel::tabButtonPrefab)
        .Setting("tabButtonsContainer", &TabbedViewModel::tabButtonsContainer)
        .Method("GetIsSelected", &TabbedViewModel::GetIsSelected)
        .Method("SetIsSelected", &TabbedViewModel::SetIsSelected)
        .Method("GetTabTitle", &TabbedViewModel::GetTabTitle);
}

void TabbedViewModel::Start()
{
    // Has to run first: it may fill pages from the children, and the loop below makes one tab per
    // entry.
    PagedViewModel::Start();
    engine::GameObject* prefab = tabButtonPrefab.Get();
    uikit::GridLayoutGroup* container = tabButtonsContainer.Get();
    if (!prefab || !container)
        return;
    for (const auto& entry : pages) {
        ViewModel* page = entry.Get();
        if (!page)
            continue;
        engine::GameObject& copy = engine::Instantiate(*prefab, &container->GetGameObject());
        _tabButtons.emplace_back(&copy);
        // The tag is the page itself, the kind of value that GetIsSelected, SetIsSelected and
        // GetTabTitle turn back into a ViewModel.
        const engine::Value tag(page);
        for (PropertyBinding* binding : copy.GetComponentsInChildren<PropertyBinding>(true))
            binding->bindingTag = tag;
        engine::Handle<TabbedViewModel> self(this);
        engine::Handle<ViewModel> target(page);
        // A button switches pages through its click listener. A toggle gets none here, only the
        // group found above it, and a page change by toggle goes through SetIsSelected.
        if (auto* button = copy.GetComponent<uikit::Button>()) {
            button->OnClick.AddListener([self, target] {
                if (TabbedViewModel* tabbed = self.Get())
                    tabbed->TransitionToPage(target.Get());
            });
        } else if (auto* toggle = copy.GetComponent<uikit::Toggle>()) {
            if (auto* group = toggle->GetComponentInParent<uikit::ToggleGroup>(true))
                toggle->SetGroup(group);
        }
    }
}

bool TabbedViewModel::GetIsSelected(engine::Value page) const
{
    ViewModel* current = CurrentPage();
    // Without the check on current, an empty page value would count as selected whenever there is
    // no current page.
    return current && page.AsObject<ViewModel>() == current;
}

void TabbedViewModel::SetIsSelected(bool isSelected, engine::Value page)
{
    // Deselecting does nothing, because the page changes only when another tab is selected.
    if (isSelected)
        TransitionToPage(page.AsObject<ViewModel>());
}

std::string TabbedViewModel::GetTabTitle(engine::Value page) const
{
    ViewModel* target = page.AsObject<ViewModel>();
    // An empty value gives an empty title.
    return target ? target->ViewTitle() : std::string();
}

} // namespace ruvo::ui
