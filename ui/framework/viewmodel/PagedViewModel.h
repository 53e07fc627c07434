#pragma once

// PagedViewModel shows its pages (view models) one at a time, with segues between them, next and previous
// navigation and the properties navigation buttons bind to. TabbedViewModel adds one tab button per page, made from
// a template, that selects its page. A page that is itself an IPage can forbid moving on or back.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Layout.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>
#include <vector>

namespace ruvo::ui {

class Segue;

class IPage {
public:
    virtual ~IPage() = default;
    virtual bool CanNavigateToNextPage() const = 0;
    virtual bool CanNavigateToPreviousPage() const = 0;
};

class PagedViewModel : public ViewModel, public IPage {
public:
    // Settings: the pages; empty: the view models of the direct children, in child order.
    std::vector<engine::Handle<ViewModel>> pages;

    static void Register(engine::TypeRegistry& registry);

    // The page at the current index, or none when the index is outside the list.
    ViewModel* CurrentPage() const;
    int CurrentPageIndex() const { return _currentPageIndex; }
    // The current page's answer when it is an IPage, else true.
    bool CanNavigateToNextPage() const override;
    bool CanNavigateToPreviousPage() const override;
    bool IsAtEnd() const;
    bool IsAtStart() const { return _currentPageIndex == 0; }

    void TransitionToNextPage();
    void TransitionToPreviousPage();
    void TransitionToPage(int index);
    void TransitionToPage(ViewModel* page);
    // The first index holding the page, or -1.
    int FindPageIndex(const ViewModel* page) const;

protected:
    void Start() override;

private:
    engine::Routine StepPage(int direction);
    void AnnounceNavigation();

    Segue* _defaultSegue = nullptr;
    int _currentPageIndex = 0;
    std::vector<std::pair<engine::Handle<ViewModel>, PropertyChangedListener>> _pageListeners;
};

class TabbedViewModel : public PagedViewModel {
public:
    engine::Handle<engine::GameObject> tabButtonPrefab;
    engine::Handle<uikit::GridLayoutGroup> tabButtonsContainer;

    static void Register(engine::TypeRegistry& registry);

    // The tagged accessors of the tab buttons' bindings, whose tag is their page.
    bool GetIsSelected(engine::Value page) const;
    void SetIsSelected(bool isSelected, engine::Value page);
    std::string GetTabTitle(engine::Value page) const;

    const std::vector<engine::Handle<engine::GameObject>>& TabButtons() const { return _tabButtons; }

protected:
    void Start() override;

private:
    std::vector<engine::Handle<engine::GameObject>> _tabButtons;
};

} // namespace ruvo::ui
