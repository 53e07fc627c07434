/*
 * Runs the popup in a small scene, with a main menu beneath it on a real view stack and a marquee
 * holding one page per slide. Show loads the slides, pushes the popup and steps frames until the
 * default slide should have focus; the tests then page, continue, dismiss or raise back keys. What
 * they check is the current slide, the button text and the (slide, skipped) pairs collected from
 * OnDismiss.
 */
#include "ui/overlays/CyclingPopup.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/OverlaysTestSupport.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// The view at the bottom of the stack, so that the popup has something to be pushed over and
// popped back to.
class RootMenu final : public ViewModel, public IMainMenuViewModel { };

// The main menu under a cycling popup (inactive until pushed) whose scene has a marquee.
class CyclingPopupTest : public testing::OverlayFixture {
protected:
    CyclingPopupTest()
    {
        Stack = &World().CreateGameObject("Singletons").AddComponent<RootViewStack>();
        auto& views = World().CreateGameObject("Views").AddComponent<TestViews>();
        auto& root = World().CreateGameObject("Root");
        root.AddComponent<uikit::RectTransform>();
        views.TestMainMenu = &root.AddComponent<RootMenu>();
        auto& popup = World().CreateGameObject("CyclingPopup");
        popup.AddComponent<uikit::RectTransform>();
        popup.SetActive(false);
        testing::AddRootCanvas(World());
        Slides = testing::AddMarquee(World(), popup, "Slides", {.Pages = 0});
        Row = Slides.Row;
        Popup = &popup.AddComponent<CyclingPopupViewModel>();
        // Set while the popup is still inactive, because Start subscribes to the marquee only if
        // the handle is filled by then.
        Popup->_marquee = Row;
        Popup->OnDismiss = [this](int step, bool skipped) { Dismissals.emplace_back(step, skipped); };
        // Counts completed segues: the popup raises this event from HandleSegueComplete while it
        // is active and enabled.
        _onShown = DomainEvents::RegisterDomainEventHandler<CyclingPopUpFullyDismissedEvent>(
            [this](const CyclingPopUpFullyDismissedEvent&) { ++SeguesCompleted; });
        StepFrames(1);
    }
    ~CyclingPopupTest() override
    {
        // The handler captures this fixture, so it must go before the fixture does.
        DomainEvents::UnregisterDomainEventHandler<CyclingPopUpFullyDismissedEvent>(*_onShown);
    }

    // Hands the popup its slides as the popup manager does and pushes it as an overlay.
    void Show(int count, int defaultSlide, bool skippable, int linkedSlide = -1)
    {
        std::vector<std::shared_ptr<CyclingPopupItemModel>> slides;
        for (int i = 0; i < count; ++i) {
            auto slide = std::make_shared<CyclingPopupItemModel>();
            slide->Title = "Lesson " + std::to_string(i + 1);
            if (i == linkedSlide)
                slide->ActionUrl = "ruvo://tournaments";
            slides.push_back(slide);
        }
        // The slides' pages, as the popup's collection binding would make them.
        for (engine::GameObject* page : Slides.Pages)
            World().Destroy(page);
        // The pointers refer to pages just destroyed, and a second Show in one test would
        // otherwise destroy them again.
        Slides.Pages.clear();
        for (int i = 0; i < count; ++i)
            Slides.AddPage(World(), i, {});
        // Set before the push, because focus landing on the final slide turns it to true and a
        // later call would overwrite that.
        Popup->SetIsSkippable(skippable);
        Popup->SetItemList(&slides, defaultSlide);
        Stack->Push(Popup, true, true);
        // Leaves room for the transition and for FocusDefaultSlide, which waits a frame, then for
        // the marquee's refresh, then for its focus.
        StepFrames(8);
    }
    // The menu and the popup make two.
    bool OnStack() const { return Stack->Count() == 2; }

    RootViewStack* Stack = nullptr;
    testing::MarqueeScene Slides;
    Marquee* Row = nullptr;
    CyclingPopupViewModel* Popup = nullptr;
    std::vector<std::pair<int, bool>> Dismissals;
    int SeguesCompleted = 0;

private:
    std::shared_ptr<GenericHandler<CyclingPopUpFullyDismissedEvent>> _onShown;
};

TEST_F(CyclingPopupTest, SlidesArePagedInOrderFromTheDefaultSlideAndTheLastNextCloses)
{
    Show(3, 1, false);
    EXPECT_TRUE(OnStack());
    EXPECT_GE(SeguesCompleted, 1);
    // The default 1 is zero-based, so the popup counts it as slide 2 while the marquee reports
    // index 1.
    EXPECT_EQ(Popup->CurrentSlide(), 2);
    EXPECT_EQ(Row->FocusedItemIndex(), 1);
    EXPECT_FALSE(Popup->IsFirstSlide());
    EXPECT_FALSE(Popup->IsFinalSlide());
    EXPECT_EQ(Popup->NextButtonText(), "Next");
    EXPECT_FALSE(Popup->IsSkippable());
    EXPECT_EQ(Popup->SlidingPages().AsSequence()->size(), 3U);

    std::vector<int> visited;
    // One step more than needed, in fact two: from slide 2 the first goes to 1 and the others stay
    // there, giving 1, 1, 1; the two steps forward add 2 and 3.
    for (int i = 0; i < 3; ++i) {
        Popup->PreviousSlide();
        visited.push_back(Popup->CurrentSlide());
    }
    EXPECT_TRUE(Popup->IsFirstSlide());
    for (int i = 0; i < 2; ++i) {
        Popup->NextSlide();
        visited.push_back(Popup->CurrentSlide());
    }
    EXPECT_EQ(visited, (std::vector<int> {1, 1, 1, 2, 3}));
    EXPECT_EQ(Row->FocusedItemIndex(), 2);
    EXPECT_TRUE(Popup->IsFinalSlide());
    EXPECT_EQ(Popup->NextButtonText(), "Finish");
    EXPECT_TRUE(Popup->IsSkippable()); // reaching the final slide made it skippable

    // Next on slide 3 of 3 without a link closes the popup and counts as finished, hence {3,
    // false}.
    Popup->NextSlide();
    EXPECT_EQ(Dismissals, (std::vector<std::pair<int, bool>> {{3, false}}));
    EXPECT_FALSE(Popup->ShowArrows());
    StepFrames(2);
    EXPECT_EQ(Stack->Count(), 1);
    // A back key after the close must not report again; the callback was cleared when it ran.
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(Dismissals.size(), 1U);
}

TEST_F(CyclingPopupTest, ClosingEarlyOrContinuingOnTheFinalSlideReportsASkipOnce)
{
    Show(3, 0, true);
    Popup->NextSlide();
    Popup->Dismiss();
    // The first Dismiss closes from slide 2 and withdraws the permission to dismiss, so this one
    // is ignored.
    Popup->Dismiss();
    EXPECT_EQ(Dismissals, (std::vector<std::pair<int, bool>> {{2, true}}));
    StepFrames(2);

    // Dismissing used up the callback set in the constructor, so the second show needs a new one.
    Popup->OnDismiss = [this](int step, bool skipped) { Dismissals.emplace_back(step, skipped); };
    Show(2, 0, true);
    Popup->Continue(); // before the final slide: next
    EXPECT_TRUE(Popup->IsFinalSlide());
    // Closes on the final slide yet reports a skip, since only NextSlide past the end counts as
    // finished. The repeat below must add nothing.
    Popup->Continue();
    Popup->Continue();
    EXPECT_EQ(Dismissals.back(), (std::pair<int, bool> {2, true}));
    EXPECT_EQ(Dismissals.size(), 2U);
}

TEST_F(CyclingPopupTest, ASlideWithADeepLinkTurnsTheFinalButtonIntoLetsGoAndKeepsThePopupOpen)
{
    // SetItemList limits 5 to 2, so the count begins at 3 for two slides; the marquee's focus on
    // index 0 then sets it to 1. The link sits on the first slide and still applies to the final
    // button.
    Show(2, 5, true, 0); // a default slide past the last one: the marquee ignores it and keeps its first slide
    EXPECT_TRUE(Popup->HasDeepLink());
    EXPECT_EQ(Popup->CurrentSlide(), 1);
    Popup->NextSlide();
    EXPECT_TRUE(Popup->IsFinalSlide());
    EXPECT_EQ(Popup->NextButtonText(), "Let's Go");
    // With a link this step goes to the deep link branch, which returns without dismissing whether
    // or not a link service is registered.
    Popup->NextSlide();
    StepFrames(2);
    EXPECT_TRUE(Dismissals.empty());
    EXPECT_TRUE(OnStack());

    DomainEvents::Raise(HardwareBackEvent {}); // the back key closes it like the close control
    EXPECT_EQ(Dismissals, (std::vector<std::pair<int, bool>> {{2, true}}));
}

} // namespace
} // namespace ruvo::ui
