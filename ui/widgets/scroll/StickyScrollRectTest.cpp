#include "ui/widgets/scroll/StickyScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/scroll/ScrollStickyElement.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"
#include "ui/widgets/scroll/StickyScrollRectPageController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Vector2;
using uikit::testing::AddRect;
using uikit::testing::RectSpec;
using Movement = StickyScrollRect::MovementType;

struct StickyOptions {
    int Elements = 5;
    Movement Type = Movement::Elastic;
    bool Stickiness = true;
    bool Vertical = false;
    std::function<void(StickyScrollRect&)> Configure {};
};

// A 100 x 100 viewport (the scroll rect's own rectangle) in the middle of the screen over a row of 100 x 100 pages
// "Page0" ..., the content placed so that page 0 sits on the viewport; each page carries a sticky element.
struct StickyScene {
    StickyScrollRect* Scroll = nullptr;
    engine::GameObject* Object = nullptr;
    engine::GameObject* Content = nullptr;
    std::vector<engine::GameObject*> Pages;
    // Every onStickyReached, from the scroll rect's first activation on.
    std::shared_ptr<std::vector<std::pair<ScrollStickyElement*, ScrollStickyElement*>>> Reached
        = std::make_shared<std::vector<std::pair<ScrollStickyElement*, ScrollStickyElement*>>>();

    uikit::RectTransform& ContentRect() const { return *uikit::RectTransform::Of(*Content); }
    float ContentX() const { return ContentRect().AnchoredPosition().X; }
    ScrollStickyElement* Element(int index) const
    {
        return Pages.at(static_cast<std::size_t>(index))->GetComponent<ScrollStickyElement>();
    }
    int Current() const
    {
        for (std::size_t i = 0; i < Pages.size(); ++i)
            if (Pages[i]->GetComponent<ScrollStickyElement>() == Scroll->CurrentStickyElement())
                return static_cast<int>(i);
        return -1;
    }
};

class StickyScrollRectTest : public testing::ScrollWidgetFixture {
protected:
    StickyScene Build(const StickyOptions& options = {})
    {
        StickyScene scene;
        {
            engine::ActivationBatch batch(World());
            scene.Object = &AddRect(
                World(), *Canvas, "Sticky", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
            scene.Object->AddComponent<uikit::Image>().SetColor({0.1f, 0.1f, 0.1f, 1});
            const float length = 100.0f * static_cast<float>(options.Elements);
            const float half = (length - 100) / 2;
            const Vector2 size = options.Vertical ? Vector2 {100, length} : Vector2 {length, 100};
            const Vector2 start = options.Vertical ? Vector2 {0, -half} : Vector2 {half, 0};
            scene.Content = &AddRect(
                World(), *scene.Object, "Content", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, start, size});
            for (int i = 0; i < options.Elements; ++i) {
                const float along = -half + 100.0f * static_cast<float>(i);
                const Vector2 at = options.Vertical ? Vector2 {0, -along} : Vector2 {along, 0};
                engine::GameObject& page = AddRect(World(), *scene.Content, "Page" + std::to_string(i),
                    RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100}});
                page.AddComponent<uikit::Image>().SetColor(testing::PageColor(i));
                page.AddComponent<ScrollStickyElement>();
                scene.Pages.push_back(&page);
            }
            auto& scroll = scene.Object->AddComponent<StickyScrollRect>();
            scroll.m_Content = uikit::RectTransform::Of(*scene.Content);
            scroll.m_Horizontal = !options.Vertical;
            scroll.m_Vertical = options.Vertical;
            scroll.m_MovementType = options.Type;
            scroll.m_Stickiness = options.Stickiness;
            if (options.Configure)
                options.Configure(scroll);
            scroll.onStickyReached.AddListener(
                [reached = scene.Reached](ScrollStickyElement* previous, ScrollStickyElement* current) {
                    reached->emplace_back(previous, current);
                });
            scene.Scroll = &scroll;
        }
        // The elements woke before the scroll rect had its content: they register a frame later.
        StepFrames(2);
        return scene;
    }

    // A drag of the page by dx in steps of step pixels a frame, then the release.
    void DragBy(float dx, float step, float dy = 0)
    {
        const Vector2 from = finger.CentreOf("Canvas/Sticky");
        finger.Down(from);
        const int steps = static_cast<int>(std::ceil(std::fabs(dx != 0 ? dx : dy) / step));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            finger.MoveTo({from.X + dx * t, from.Y + dy * t});
        }
        finger.Up();
    }
};

TEST_F(StickyScrollRectTest, APlainScrollViewKeepsItsEdgesByMovementType)
{
    struct Case {
        Movement Type;
        float PulledTo; // content x after pulling 80 past the left end (content starts at its left end, 200)
        float RestsAt; // content x a second after the release
    };
    // A content starting at its right-going end: dragging right pulls it past the viewport's left edge.
    // Rubber band: 0.55 * 100 * 80 / (80 + 55) = 32.6 shown of 80.
    const std::vector<Case> cases {
        {Movement::Elastic, 232.59f, 200}, {Movement::Clamped, 200, 200}, {Movement::Unrestricted, 280, 280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        StickyScene scene = Build(
            {.Type = c.Type, .Stickiness = false, .Configure = [](StickyScrollRect& s) { s.m_Inertia = false; }});
        const Vector2 from = finger.CentreOf("Canvas/Sticky");
        finger.Down(from);
        for (int i = 1; i <= 8; ++i)
            finger.MoveTo({from.X + 10.0f * static_cast<float>(i), from.Y});
        EXPECT_NEAR(scene.ContentX(), c.PulledTo, 0.5f);
        finger.Up();
        AdvanceTime(1);
        EXPECT_NEAR(scene.ContentX(), c.RestsAt, 0.01f);
        World().Destroy(scene.Object);
        StepFrames(1);
    }
}

TEST_F(StickyScrollRectTest, AFlingGlidesAndSlowsTheWheelScrollsAndTheNormalizedPositionReadsAndWrites)
{
    StickyScene scene = Build({.Stickiness = false});
    std::vector<Vector2> changes;
    scene.Scroll->onValueChanged.AddListener([&](Vector2 value) { changes.push_back(value); });
    EXPECT_FLOAT_EQ(scene.Scroll->horizontalNormalizedPosition(), 0);

    // A fling to the left: the content keeps moving after the release, slower and slower, and stops.
    DragBy(-60, 20);
    const float released = scene.ContentX();
    StepFrames(5);
    const float glided = scene.ContentX();
    EXPECT_LT(glided, released);
    AdvanceTime(5);
    EXPECT_EQ(scene.Scroll->velocity(), (Vector2 {0, 0}));
    EXPECT_LT(scene.ContentX(), glided);
    EXPECT_FALSE(changes.empty());

    // Normalized position: 0 at the left end, 1 at the right end (content 500 over a view of 100).
    scene.Scroll->horizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scene.ContentX(), -200);
    EXPECT_FLOAT_EQ(scene.Scroll->horizontalNormalizedPosition(), 1);
    scene.Scroll->horizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scene.ContentX(), 0);
    // A write that moves the content by 0.01 or less is not applied and keeps the velocity.
    scene.Scroll->velocity({5, 0});
    scene.Scroll->horizontalNormalizedPosition(0.5f + 0.005f / 400);
    EXPECT_FLOAT_EQ(scene.ContentX(), 0);
    EXPECT_EQ(scene.Scroll->velocity(), (Vector2 {5, 0}));
    scene.Scroll->StopMovement();

    // The wheel of a horizontal-only list turns its vertical delta into a horizontal step.
    uikit::PointerEventData wheel;
    wheel.ScrollDelta = {0, 30};
    scene.Scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(scene.ContentX(), -30);
}

TEST_F(StickyScrollRectTest, ElementsRegisterInSiblingOrderAndAnswerTheirStickyPointAndReachability)
{
    StickyScene scene = Build({.Stickiness = false});
    ASSERT_EQ(scene.Scroll->GetStickyElementCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scene.Scroll->StickyElements()[static_cast<std::size_t>(i)], scene.Element(i));
    // Page 0's pivot lies on the viewport's: sticky point zero; page 3 lies 300 to the right.
    EXPECT_EQ(scene.Element(0)->StickyPoint(), (Vector2 {0, 0}));
    EXPECT_NEAR(scene.Element(3)->StickyPoint().X, 300, 0.01f);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(scene.Element(i)->Reachable()) << i;

    // A page past the end of the content cannot come onto the viewport without uncovering it...
    engine::GameObject& beyond = AddRect(
        World(), *scene.Content, "Beyond", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 0}, {20, 20}});
    auto& outside = beyond.AddComponent<ScrollStickyElement>();
    StepFrames(1);
    EXPECT_FALSE(outside.Reachable());
    // ...unless the movement is unrestricted.
    scene.Scroll->movementType(Movement::Unrestricted);
    EXPECT_TRUE(outside.Reachable());

    // Refused: none, one already registered, one outside the content, one sharing a registered sibling index.
    EXPECT_FALSE(scene.Scroll->AddStickyElement(nullptr));
    EXPECT_FALSE(scene.Scroll->AddStickyElement(scene.Element(1)));
    engine::GameObject& elsewhere = AddRect(World(), *Canvas, "Elsewhere", RectSpec {});
    engine::GameObject& nested = AddRect(World(), elsewhere, "Nested", RectSpec {});
    auto& foreign = nested.AddComponent<ScrollStickyElement>();
    EXPECT_FALSE(scene.Scroll->AddStickyElement(&foreign));
    engine::GameObject& holder = AddRect(World(), *scene.Pages[2], "Holder", RectSpec {});
    auto& twin = holder.AddComponent<ScrollStickyElement>(); // sibling index 0, like page 0
    StepFrames(1);
    EXPECT_FALSE(scene.Scroll->AddStickyElement(&twin));

    // Deactivating an element unregisters it.
    const int before = scene.Scroll->GetStickyElementCount();
    scene.Pages[4]->SetActive(false);
    EXPECT_EQ(scene.Scroll->GetStickyElementCount(), before - 1);
}

TEST_F(StickyScrollRectTest, AFlingGoesOnToTheNextElementItCanReachAndAWeakReleaseToTheNearest)
{
    StickyScene scene = Build();
    ASSERT_TRUE(scene.Scroll->StickinessIsEffectivelyOn());
    EXPECT_EQ(scene.Current(), 0);
    ASSERT_FALSE(scene.Reached->empty());
    EXPECT_EQ(scene.Reached->back().second, scene.Element(0));

    // A strong fling to the left (20 px per 20 ms frame: 1000 px/s kept as 500 px/s) reaches page 1 and rests on it.
    DragBy(-40, 20);
    AdvanceTime(2);
    EXPECT_EQ(scene.Current(), 1);
    EXPECT_NEAR(scene.ContentX(), 100, StickyScrollRect::_eps);
    AdvanceTime(0.5);
    EXPECT_FLOAT_EQ(scene.ContentX(), 100);

    // A slow drag released near page 2 settles on the nearest element, page 2.
    const Vector2 from = finger.CentreOf("Canvas/Sticky");
    finger.Down(from);
    for (int i = 1; i <= 80; ++i)
        finger.MoveTo({from.X - static_cast<float>(i), from.Y});
    for (int i = 0; i < 10; ++i)
        finger.MoveTo({from.X - 80, from.Y});
    finger.Up();
    AdvanceTime(2);
    EXPECT_EQ(scene.Current(), 2);
    EXPECT_FLOAT_EQ(scene.ContentX(), 0);

    // Every change of the current element was announced in order: 0 -> 1 -> 2.
    std::vector<std::pair<ScrollStickyElement*, ScrollStickyElement*>> switches;
    for (const auto& change : *scene.Reached)
        if (change.first != change.second && change.second)
            switches.push_back(change);
    ASSERT_GE(switches.size(), 2u);
    EXPECT_EQ(switches[switches.size() - 2], std::make_pair(scene.Element(0), scene.Element(1)));
    EXPECT_EQ(switches.back(), std::make_pair(scene.Element(1), scene.Element(2)));
}

TEST_F(StickyScrollRectTest, StepsWrapTheWheelIsIgnoredAndStickinessTurnsOffOnce)
{
    StickyScene scene = Build();
    StickyScrollRect& scroll = *scene.Scroll;

    EXPECT_TRUE(scroll.GotoPreviousStickyElement()); // from the first to the last
    AdvanceTime(1);
    EXPECT_EQ(scene.Current(), 4);
    EXPECT_FLOAT_EQ(scene.ContentX(), -200);
    EXPECT_TRUE(scroll.GotoNextStickyElement()); // from the last to the first
    AdvanceTime(1);
    EXPECT_EQ(scene.Current(), 0);
    EXPECT_TRUE(scroll.GotoStickyElement(3));
    AdvanceTime(1);
    EXPECT_EQ(scene.Current(), 3);
    EXPECT_FALSE(scroll.GotoStickyElement(7));
    EXPECT_FALSE(scroll.GotoStickyElement(-1));

    // The element already current: true, nothing moves, nothing is announced.
    const std::size_t announced = scene.Reached->size();
    EXPECT_TRUE(scroll.GotoStickyElement(scene.Element(3)));
    EXPECT_EQ(scene.Reached->size(), announced);
    // EnableStickiness on it announces (element, element).
    EXPECT_TRUE(scroll.EnableStickiness(scene.Element(3)));
    EXPECT_EQ(scene.Reached->back(), std::make_pair(scene.Element(3), scene.Element(3)));

    // The wheel does not move an effectively sticky list.
    const float at = scene.ContentX();
    uikit::PointerEventData wheel;
    wheel.ScrollDelta = {0, 30};
    scroll.OnScroll(wheel);
    EXPECT_FLOAT_EQ(scene.ContentX(), at);

    // Turning stickiness off while in force announces (current, none) once.
    scroll.stickiness(false);
    EXPECT_EQ(scene.Reached->back(), std::make_pair(scene.Element(3), static_cast<ScrollStickyElement*>(nullptr)));
    const std::size_t afterOff = scene.Reached->size();
    scroll.stickiness(false);
    EXPECT_EQ(scene.Reached->size(), afterOff);
    EXPECT_FALSE(scroll.GotoNextStickyElement()); // not effectively sticky
}

TEST_F(StickyScrollRectTest, ALockedAxisRefusesAnElementOffItAndResetOnEnableGoesBackToTheFirst)
{
    ruvo::testing::ConsoleCapture log;
    StickyScene scene = Build({.Configure = [](StickyScrollRect& s) { s.m_ResetToFirstStickyElementOnEnable = true; }});
    StickyScrollRect& scroll = *scene.Scroll;
    EXPECT_TRUE(scroll.GotoStickyElement(2));
    AdvanceTime(1);
    ASSERT_EQ(scene.Current(), 2);

    // An element lying off the locked vertical axis is refused with the warning.
    // (Unrestricted, so that it stays reachable.)
    scroll.movementType(Movement::Unrestricted);
    auto& page = *uikit::RectTransform::Of(*scene.Pages[4]);
    page.SetAnchoredPosition({page.AnchoredPosition().X, 50});
    StepFrames(1);
    EXPECT_FALSE(scroll.GotoStickyElement(4));
    scroll.movementType(Movement::Elastic);
    EXPECT_EQ(
        log.Count(engine::ConsoleSeverity::Warning, "Can't update the scroll while the Vertical coordinate is locked"),
        1u);

    scene.Object->SetActive(false);
    scene.Object->SetActive(true);
    AdvanceTime(1);
    EXPECT_EQ(scene.Current(), 0);
    EXPECT_FLOAT_EQ(scene.ContentX(), 200);
}

TEST_F(StickyScrollRectTest, TheAutomaticAdvanceStepsEachIntervalAndSkipsWhileDragging)
{
    StickyScene scene = Build({.Configure = [](StickyScrollRect& s) {
        s.m_EnableMarqueeAutoScroll = true;
        s.m_MarqueeAutoScrollInterval = 1;
    }});
    AdvanceTime(1.1);
    EXPECT_EQ(scene.Current(), 1);
    const Vector2 from = finger.CentreOf("Canvas/Sticky");
    finger.Down(from);
    finger.MoveTo({from.X - 20, from.Y});
    finger.MoveTo({from.X - 30, from.Y});
    ASSERT_TRUE(scene.Scroll->IsDragging());
    AdvanceTime(1);
    EXPECT_EQ(scene.Current(), 1); // skipped while dragging
    finger.MoveTo({from.X - 30, from.Y});
    finger.Up();
    AdvanceTime(1);
    EXPECT_EQ(scene.Current(), 2);
}

TEST_F(StickyScrollRectTest, TheScrollbarFollowsTheContentMovesItAndHidesWhenNothingScrolls)
{
    StickyScene scene = Build({.Stickiness = false});
    engine::GameObject& barObject
        = AddRect(World(), *scene.Object, "Bar", RectSpec {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}});
    engine::GameObject& handle
        = AddRect(World(), barObject, "Handle", RectSpec {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& bar = barObject.AddComponent<uikit::Scrollbar>();
    bar.HandleRect = uikit::RectTransform::Of(handle);
    scene.Scroll->horizontalScrollbar(&bar);
    scene.Scroll->horizontalScrollbarVisibility(StickyScrollRect::ScrollbarVisibility::AutoHide);
    scene.Scroll->horizontalNormalizedPosition(0.25f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(bar.Size(), 0.2f); // 100 of 500 shown
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(handle)->AnchorMin().X, 0.2f);
    EXPECT_TRUE(barObject.ActiveSelf());

    // The bar's own value moves the content.
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(scene.ContentX(), -200);

    // A content that fits the viewport needs no bar.
    scene.ContentRect().SetSizeDelta({80, 100});
    StepFrames(2);
    EXPECT_FALSE(barObject.ActiveSelf());
}

TEST_F(StickyScrollRectTest, ThePageControllerShowsADotPerActiveElementAndLightsTheCurrentOne)
{
    StickyScene scene = Build({.Configure = [this](StickyScrollRect& s) {
        engine::GameObject& dots = AddRect(World(), s.GetGameObject(), "Dots", RectSpec {});
        engine::GameObject& dotTemplate = AddRect(World(), dots, "DotTemplate", RectSpec {});
        engine::GameObject& lit = AddRect(World(), dotTemplate, "Lit", RectSpec {});
        auto& indicator = dotTemplate.AddComponent<HorizontalPageIndicator>();
        indicator._selectedObject = &lit;
        dotTemplate.SetActive(false);
        auto& controller = s.GetGameObject().AddComponent<StickyScrollRectPageController>();
        controller._pageIndicatorParent = uikit::RectTransform::Of(dots);
        controller._pageIndicatorTemplate = &indicator;
    }});
    auto* controller = scene.Object->GetComponent<StickyScrollRectPageController>();
    StepFrames(2);
    ASSERT_EQ(controller->IndicatorCount(), 5u);
    auto lit = [&] {
        std::vector<bool> on;
        for (std::size_t i = 0; i < controller->IndicatorCount(); ++i)
            on.push_back(controller->Indicator(i)->IsPageActive());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool> {true, false, false, false, false}));

    scene.Scroll->GotoStickyElement(2);
    StepFrames(1);
    EXPECT_EQ(lit(), (std::vector<bool> {false, false, true, false, false}));
    // An element that is not one of the pages changes nothing.
    controller->SetPage(nullptr, nullptr);
    StepFrames(1);
    EXPECT_EQ(controller->CurrentPageNumber(), 2);

    // One page fewer: the dots are rebuilt.
    scene.Pages[4]->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(controller->IndicatorCount(), 4u);
}

TEST(StickyElementSwapper, PlacesACopyOfTheNamedObjectFirstAndStopsHearingWhenDestroyed)
{
    ruvo::testing::EngineHarness harness;
    auto& registry = engine::TypeRegistry::Shared();
    uikit::ToolkitTypes::Register(registry);
    WidgetTypes::Register(registry);
    engine::World& world = harness.World();
    engine::GameObject& holder = world.CreateGameObject("Holder");
    world.CreateGameObject("Existing", &holder);
    auto& swapper = holder.AddComponent<StickyElementSwapper>();
    engine::GameObject& original = world.CreateGameObject("Original");
    harness.StepFrames(1);

    DomainEvents::Raise(SwapStickyElementEvent {&original});
    ASSERT_EQ(holder.Children().size(), 2u);
    EXPECT_EQ(holder.Children().front()->Name(), "Original");

    world.Destroy(&swapper);
    harness.StepFrames(1);
    DomainEvents::Raise(SwapStickyElementEvent {&original});
    EXPECT_EQ(holder.Children().size(), 2u);
}

} // namespace
} // namespace ruvo::ui
