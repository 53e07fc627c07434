/*
 * These tests run the root's small components inside an engine fixture and check what they show,
 * which events they raise and how they sort. Most of them create objects in the fixture's world,
 * step frames so that Start and transitions can run, and then call a method or raise a domain
 * event. The application and the domain events are reached through static calls, so the fixture
 * resets them around each test. The comparer's test needs no engine and uses plain TEST.
 */
#include "features/root/RootChrome.h"
#include "features/root/RootMenus.h"
#include "game/gameboard/GameboardEvents.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ruvo::ui {
namespace {

class RootChromeTest : public ruvo::testing::EngineFixture {
protected:
    RootChromeTest()
    {
        // The reset comes first, so that Instance is not asked for an application that an earlier
        // test has shut down.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
    }
    ~RootChromeTest() override
    {
        // The world is shut down while the application and the domain events are still there,
        // because components such as DismissMenuScript unregister their handlers in OnDestroy.
        ShutDown();
        TandriApplication::ResetAfterShutdown();
        DomainEvents::ShutDown();
    }
    // The order matters: the RectTransform and the active state are in place before T is added, so
    // T joins an object that is already laid out and, with active false, already inactive.
    template<class T> T& Make(const char* name, bool active = true)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(active);
        return object.AddComponent<T>();
    }
};

TEST_F(RootChromeTest, APipTakesTheLookOfItsStateAndIgnoresOtherData)
{
    auto& image = Make<uikit::Image>("Pip");
    // The pip sits on the image's own object, but it still finds the image only through the _image
    // handle set below.
    auto& pip = image.GetGameObject().AddComponent<PagePipViewModel>();
    pip._image = engine::Handle<uikit::Image>(&image);
    pip._activePipSprite = std::make_shared<uikit::Sprite>();
    pip._deactivePipSprite = std::make_shared<uikit::Sprite>();
    pip._activePipColour = {1, 0.8f, 0, 1};
    pip._deactivePipColour = {1, 1, 1, 0.4f};
    using Pip = PagePipViewModel::PagePip;
    pip.SetData(engine::Value::Boxed(Pip {Pip::PipType::Active, 2}));
    EXPECT_EQ(pip.PipSprite(), pip._activePipSprite);
    EXPECT_EQ(image.GetColor(), pip._activePipColour);
    EXPECT_EQ(pip.Pip().pageNumber, 2);
    // A boxed integer holds no PagePip, so SetData returns before it touches the stored pip, the
    // colour or the sprite.
    pip.SetData(engine::Value(std::int32_t {1}));
    EXPECT_EQ(pip.PipSprite(), pip._activePipSprite) << "data that is no pip changes nothing";
    pip.SetData(engine::Value::Boxed(Pip {Pip::PipType::Deactive, 3}));
    EXPECT_EQ(pip.PipSprite(), pip._deactivePipSprite);
    EXPECT_EQ(image.GetColor(), pip._deactivePipColour);
}

class Screen final : public ViewModel { };

TEST_F(RootChromeTest, PresentingTheCurrentContentAgainAnswersFalseButStillMovesAndShowsTheOverlay)
{
    // PresentContent finds the stack through the service lookup, so one has to exist in the world
    // before the first call.
    auto& stack = World().CreateGameObject("Singletons").AddComponent<RootViewStack>();
    auto& content = Make<Screen>("Content", false);
    auto& overlay = Make<MenuOverlayViewModel>("Overlay");
    auto* anchorRect = Make<Screen>("Anchor").GetGameObject().GetComponent<uikit::RectTransform>();
    anchorRect->SetAnchoredPosition({120, 40});
    StepFrames(1);
    EXPECT_TRUE(overlay.PresentContent(&content, anchorRect));
    StepFrames(2);
    EXPECT_EQ(stack.Current(), &content);
    // Hiding the overlay and putting it back at X 0 gives the second call something to do. Without
    // this the test could not tell a repeated move and show from what the first call left behind.
    overlay.HideWithoutTransition();
    overlay.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, 75});
    StepFrames(1);
    // The content is still current, so the stack is left alone and the answer is false, while the
    // shift of 120 is applied again.
    EXPECT_FALSE(overlay.PresentContent(&content, anchorRect));
    StepFrames(1);
    const auto position = overlay.GetComponent<uikit::RectTransform>()->Position();
    EXPECT_FLOAT_EQ(position.X, 120) << "across to the anchor";
    EXPECT_FLOAT_EQ(position.Y, 75) << "at its own height";
    // Showing goes through a transition, so time has to pass before visibility is checked.
    AdvanceTime(1);
    EXPECT_TRUE(overlay.IsVisible());
}

TEST(QuickLinkButtonsDataComparer, OrdersByPriorityAndMissingRecordsLast)
{
    QuickLinkButtonsData low {QuickLinkButtonsData::QuickLinkType::Members, {}, 1};
    QuickLinkButtonsData mid {QuickLinkButtonsData::QuickLinkType::Feast, {}, 2};
    QuickLinkButtonsData high {QuickLinkButtonsData::QuickLinkType::Messages, {}, 3};
    // It has the same priority as mid but another link type, which shows that the type plays no
    // part in the order.
    QuickLinkButtonsData sameAsMid {QuickLinkButtonsData::QuickLinkType::GameNight, {}, 2};
    struct Case {
        const QuickLinkButtonsData* A;
        const QuickLinkButtonsData* B;
        int Expected;
    };
    const QuickLinkButtonsDataComparer comparer;
    for (const auto& c : std::vector<Case> {{&low, &mid, -1}, {&high, &mid, 1}, {&mid, &sameAsMid, 0},
             {&mid, nullptr, 1}, {nullptr, &mid, -1}, {nullptr, nullptr, -1}})
        EXPECT_EQ(comparer.Compare(c.A, c.B), c.Expected);

    std::vector<const QuickLinkButtonsData*> links {&high, &low, &mid};
    // std::sort wants a less-than test, so the three-way result is reduced to "below zero".
    // Priorities 3, 1, 2 come out as 1, 2, 3.
    std::sort(links.begin(), links.end(), [&comparer](auto* a, auto* b) { return comparer.Compare(a, b) < 0; });
    EXPECT_EQ(links, (std::vector<const QuickLinkButtonsData*> {&low, &mid, &high}));
}

TEST_F(RootChromeTest, TheMenuTapCatcherShowsBehindItsKindOfMenuAndClosesIt)
{
    auto& catcher = World().CreateGameObject("Catcher").AddComponent<DismissMenuScript>();
    catcher._isTutorial = true;
    // Start runs in this frame: it registers the catcher's handlers and then hides it.
    StepFrames(1);
    EXPECT_FALSE(catcher.GetGameObject().ActiveSelf());
    DomainEvents::Raise(GameboardMenuOpenedEvent {false, {}});
    EXPECT_FALSE(catcher.GetGameObject().ActiveSelf()) << "the game's menu is not the tutorial's";
    DomainEvents::Raise(GameboardMenuOpenedEvent {true, {}});
    EXPECT_TRUE(catcher.GetGameObject().ActiveSelf());
    int closes = 0;
    auto closed = DomainEvents::RegisterDomainEventHandler<CloseGameBoardMenuEvent>(
        std::function<void(const CloseGameBoardMenuEvent&)>([&closes](const CloseGameBoardMenuEvent&) { ++closes; }));
    // DismissMenu only asks for the menu to close. The catcher itself stays up until
    // GameboardMenuClosedEvent arrives, which is why that event is raised separately below.
    catcher.DismissMenu();
    EXPECT_EQ(closes, 1);
    // The lambda refers to the local closes, so it must not stay registered after the test body
    // ends.
    DomainEvents::UnregisterDomainEventHandler<CloseGameBoardMenuEvent>(*closed);
    DomainEvents::Raise(GameboardMenuClosedEvent {});
    EXPECT_FALSE(catcher.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace ruvo::ui
