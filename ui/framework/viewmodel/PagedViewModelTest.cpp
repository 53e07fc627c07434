/*
 * Tests page navigation and tab buttons by running a pager in a frame-stepped engine world. The
 * fixture registers the types, builds an inactive pager and keeps two logs: property announcements
 * as texts such as "IsAtEnd=0", and the presentation's segue calls. Each test finishes setting up
 * the pager, activates it, steps one frame so that its pages are in place, and then checks the
 * index and the logs after each request. Next and previous requests are followed by two frames,
 * while a jump to a given page is checked at once.
 */
#include "ui/framework/viewmodel/PagedViewModel.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/ToolkitTypes.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// A page whose forward answer is the plain field canGoOn. Changing the field announces nothing, so
// a test that flips it must also raise the property change itself.
class GatedPage final : public ViewModel, public IPage {
public:
    bool CanNavigateToNextPage() const override { return canGoOn; }
    bool CanNavigateToPreviousPage() const override { return true; }
    bool canGoOn = true;
};

class PagedViewModelTest : public ruvo::testing::EngineFixture {
protected:
    PagedViewModelTest()
    {
        // Clears the destroyed flag of the current world's host, if set, since Instance() below
        // would otherwise hand out a stub.
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        // The registry is shared between tests, so a type may still be there from an earlier one;
        // it is defined only when the lookup finds nothing.
        if (!registry.Find(typeid(uikit::Button)))
            uikit::ToolkitTypes::Register(registry); // the tab button template holds a button
        FrameworkTypes::Register(registry);
        if (!registry.Find(typeid(GatedPage)))
            registry.Define<GatedPage, ViewModel>("GatedPage").Creatable();
        // Called for its side effect: the host and its services exist before a test builds its
        // first page.
        TandriApplication::Instance();
    }
    ~PagedViewModelTest() override { TandriApplication::ResetAfterShutdown(); }

    // A paged view model (inactive until the caller activates it) over three child pages; the middle one is gated.
    template<class P = PagedViewModel> P& MakePaged()
    {
        auto& root = World().CreateGameObject("Pager");
        // Kept inactive so that a test can still set fields, such as the tab container and
        // template, before the pager starts.
        root.SetActive(false);
        auto& paged = root.AddComponent<P>();
        World().CreateGameObject("Intro", &root).AddComponent<ViewModel>();
        gate = &World().CreateGameObject("Rules", &root).AddComponent<GatedPage>();
        World().CreateGameObject("Done", &root).AddComponent<ViewModel>();
        // One listener per property, because the callback receives only the value and the log
        // entry needs the name, which each lambda captures as its own copy.
        for (const char* name : {"CanNavigateToNextPage", "CanNavigateToPreviousPage", "IsAtEnd", "IsAtStart"}) {
            const std::string property = name;
            listeners.push_back(MakePropertyChangedListener([this, property](bool, const engine::Value& value) {
                announced.push_back(property + "=" + (value.Get<bool>() ? "1" : "0"));
            }));
            paged.AddOnPropertyChangedListener(listeners.back(), property);
        }
        return paged;
    }

    ui::testing::ScopedPresentation presentation;
    // Set by MakePaged() and null before that; the world's object owns the page.
    GatedPage* gate = nullptr;
    std::vector<PropertyChangedListener> listeners;
    // Grows over the whole test unless a test clears it, so exact comparisons cover everything
    // since the last clear.
    std::vector<std::string> announced;
};

using Texts = std::vector<std::string>;

TEST_F(PagedViewModelTest, PagesAreTheChildrenAndNextAndPreviousStopAtTheEnds)
{
    PagedViewModel& paged = MakePaged();
    paged.GetGameObject().SetActive(true);
    // The pages list was left empty, so starting fills it with the three children in the order
    // they were created.
    StepFrames(1);
    ASSERT_EQ(paged.pages.size(), 3u);
    EXPECT_TRUE(paged.pages[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(paged.pages[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(paged.IsAtStart());

    paged.TransitionToPreviousPage(); // at 0: stays, still announces
    StepFrames(2);
    EXPECT_EQ(paged.CurrentPageIndex(), 0);
    // The log was not cleared after activation, so this exact match also shows that starting up
    // announced nothing.
    EXPECT_EQ(
        announced, (Texts {"CanNavigateToNextPage=1", "CanNavigateToPreviousPage=1", "IsAtEnd=0", "IsAtStart=1"}));
    // The index did not change, so no segue was requested.
    EXPECT_TRUE(presentation->Calls.empty());

    paged.TransitionToNextPage();
    StepFrames(2);
    paged.TransitionToNextPage();
    StepFrames(2);
    EXPECT_EQ(presentation->Calls, (Texts {"to Intro > Rules forward", "to Rules > Done forward"}));
    // Leaves only the next attempt in the log, so that entry 2 is its IsAtEnd, third in the
    // announcing order checked above.
    announced.clear();
    paged.TransitionToNextPage(); // at the end: stays, announces IsAtEnd
    StepFrames(2);
    EXPECT_EQ(paged.CurrentPageIndex(), 2);
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(announced[2], "IsAtEnd=1");
    paged.TransitionToPreviousPage();
    StepFrames(2);
    EXPECT_EQ(presentation->Calls.back(), "to Done > Rules forward"); // back uses the forward edge too
}

TEST_F(PagedViewModelTest, AGatedPageBlocksNextAndItsAnnouncementIsPassedOn)
{
    PagedViewModel& paged = MakePaged();
    paged.GetGameObject().SetActive(true);
    StepFrames(1);
    // Takes effect without stepping a frame, as the check of the current page right after it
    // shows.
    paged.TransitionToPage(1);
    EXPECT_EQ(paged.CurrentPage(), gate);
    gate->canGoOn = false;
    // Drops what the jump to page 1 announced, leaving only the relayed change to compare.
    announced.clear();
    // Raised on the page, yet the listeners sit on the pager: the single entry proves that the
    // pager relays its page's change.
    gate->RaisePropertyChanged("CanNavigateToNextPage", false);
    EXPECT_EQ(announced, (Texts {"CanNavigateToNextPage=0"}));
    paged.TransitionToNextPage();
    StepFrames(2);
    EXPECT_EQ(paged.CurrentPageIndex(), 1);
    EXPECT_EQ(announced.size(), 1u); // blocked: nothing announced

    // Just below the valid range of 0 to 2: it is reported as an error and the page stays, as the
    // last check of the test confirms.
    paged.TransitionToPage(-1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "Invalid index for TransitionToPage - requested index -1 but must be between 0 and 2"),
        1u);
    // A view model outside the pages list is reported as a warning and leaves the index at 1.
    auto& stranger = World().CreateGameObject("Stranger").AddComponent<ViewModel>();
    paged.TransitionToPage(&stranger);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "Attempt to transition to a page that isn't contained in this PagedViewModel!"),
        1u);
    EXPECT_EQ(paged.CurrentPageIndex(), 1);
}

TEST_F(PagedViewModelTest, EachPageGetsATabButtonThatSelectsIt)
{
    TabbedViewModel& tabbed = MakePaged<TabbedViewModel>();
    auto& container = World().CreateGameObject("Tabs");
    tabbed.tabButtonsContainer = &container.AddComponent<uikit::GridLayoutGroup>();
    auto& button = World().CreateGameObject("TabButton");
    button.SetActive(false);
    button.AddComponent<uikit::Button>();
    tabbed.tabButtonPrefab = &button;
    tabbed.GetGameObject().SetActive(true);
    StepFrames(1);
    ASSERT_EQ(tabbed.TabButtons().size(), 3u);
    EXPECT_EQ(container.ChildCount(), 3u);

    // Jumps from page 0 to page 2 in one segue, without passing through the gated page between
    // them.
    tabbed.TabButtons()[2]->GetComponent<uikit::Button>()->OnClick.Invoke();
    EXPECT_EQ(tabbed.CurrentPageIndex(), 2);
    tabbed.TabButtons()[2]->GetComponent<uikit::Button>()->OnClick.Invoke(); // the current tab again: nothing
    EXPECT_EQ(presentation->Calls, (Texts {"to Intro > Done forward"}));

    // The bindings identify a tab by its page, so the accessors take the page pointer wrapped in a
    // value.
    const engine::Value intro(tabbed.pages[0].Get());
    EXPECT_FALSE(tabbed.GetIsSelected(intro));
    tabbed.SetIsSelected(false, intro); // ignored
    EXPECT_EQ(tabbed.CurrentPageIndex(), 2);
    tabbed.SetIsSelected(true, intro);
    EXPECT_TRUE(tabbed.GetIsSelected(intro));
    EXPECT_EQ(tabbed.GetTabTitle(intro), "Intro");
}

} // namespace
} // namespace ruvo::ui
