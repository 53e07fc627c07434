#include "ui/widgets/scroll/ScrollToTarget.h"

#include "services/core/DomainEvents.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Vector2;

// A vertical list 200 x 100 over content 400 x 400 (both flags on unless a test says otherwise) whose items are
// rows 50 high from the top, showing the top of the content.
class ScrollToTargetTest : public testing::ScrollWidgetFixture {
protected:
    ScrollToTargetTest()
    {
        auto& view
            = uikit::testing::AddRect(World(), *Canvas, "List", uikit::testing::RectSpec {.SizeDelta = {200, 100}});
        view.AddComponent<uikit::Image>();
        auto& content = uikit::testing::AddRect(
            World(), view, "Content", uikit::testing::RectSpec {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 400}});
        for (int i = 0; i < 8; ++i)
            Items.push_back(
                uikit::RectTransform::Of(uikit::testing::AddRect(World(), content, "Item" + std::to_string(i),
                    uikit::testing::RectSpec {
                        {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50.0f * static_cast<float>(i)}, {200, 50}})));
        Scroll = &view.AddComponent<uikit::ScrollRect>();
        Scroll->Content = uikit::RectTransform::Of(content);
        Scroll->Horizontal = false;
        Scroll->Inertia = false;
        Content = uikit::RectTransform::Of(content);
    }
    float ContentY() const { return Content->AnchoredPosition().Y; }

    uikit::ScrollRect* Scroll = nullptr;
    uikit::RectTransform* Content = nullptr;
    std::vector<uikit::RectTransform*> Items;
};

TEST_F(ScrollToTargetTest, TheTargetPositionPutsTheElementAtItsShareOfTheViewport)
{
    StepFrames(1);
    struct Case {
        int Item;
        float OnScreen, Expected;
    };
    // Item 4 spans 200..250 from the top of a range of 300: its bottom on the viewport's bottom at 0.5, its top on
    // the viewport's top at 1/3.
    const Case cases[] = {{4, 0, 0.5f}, {4, 1, 1.0f / 3}, {4, 0.5f, 1 - 175.0f / 300}, {0, 0, 1 + 50.0f / 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const Vector2 target = ScrollRectExtensions::CalculateTargetsNormalizedPosition(
            *Scroll, *Items[static_cast<std::size_t>(c.Item)], c.OnScreen);
        EXPECT_NEAR(target.Y, c.Expected, 1e-4f);
    }
    ScrollRectExtensions::SetNormalizedPositionOnTarget(*Scroll, *Items[0], 0);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1, 1e-4f); // clamped
    ScrollRectExtensions::SetNormalizedPositionOnTarget(*Scroll, *Items[4], 0);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);

    // Content no longer than the viewport has no range: the position stays.
    Content->SetSizeDelta({200, 100});
    StepFrames(1);
    const Vector2 now = Scroll->NormalizedPosition();
    EXPECT_EQ(ScrollRectExtensions::CalculateTargetsNormalizedPosition(*Scroll, *Items[4], 0), now);

    ScrollRectNormalizedPositionModel model(0.25f, 0.75f, true, false);
    EXPECT_FLOAT_EQ(model.HorizontalNormalizedPosition, 0); // not kept without its flag
    model.ApplyTo(nullptr);
}

TEST_F(ScrollToTargetTest, TimedMovesClampReportAndReplacement)
{
    auto& trigger = Scroll->GetGameObject().AddComponent<MoveScrollRectTrigger>();
    Scroll->Horizontal = true;
    Content->SetSizeDelta({400, 400});
    StepFrames(1);
    std::vector<std::string> calls;
    auto request = [&](Vector2 target, float duration, const std::string& name) {
        trigger.Fire(engine::Value::Boxed(MoveScrollRectData(target, duration,
            [&calls, name](bool reached) { calls.push_back(name + (reached ? " arrived" : " cut short")); })));
    };

    request({1.4f, -0.2f}, 0, "at once");
    EXPECT_EQ(calls, (std::vector<std::string> {"at once arrived"})); // before the call returned
    EXPECT_NEAR(Scroll->HorizontalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 0, 1e-4f);

    calls.clear();
    request({0, 1}, 0.5f, "first");
    AdvanceTime(0.24);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 0.5f, 0.05f); // linear by default
    request({0.5f, 0.5f}, 0.5f, "second");
    EXPECT_EQ(calls, (std::vector<std::string> {"first cut short"})); // a replaced request is told
    AdvanceTime(0.6);
    EXPECT_EQ(calls, (std::vector<std::string> {"first cut short", "second arrived"}));
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);

    request({1, 1}, 1, "switched off");
    StepFrames(2);
    trigger.SetEnabled(false);
    EXPECT_EQ(calls.back(), "switched off cut short");

    trigger.SetEnabled(true);
    trigger.Fire(engine::Value(std::int32_t {1}));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "of the type MoveScrollRectData"), 1u);
}

TEST_F(ScrollToTargetTest, TheLeastMoveBringsAnElementIntoTheViewport)
{
    auto& trigger = Scroll->GetGameObject().AddComponent<MoveElementIntoScrollRectViewportTrigger>();
    StepFrames(1);
    trigger.Fire(engine::Value(Items[3])); // 150..200 from the top: 100 below the viewport's bottom
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1 - 100.0f / 300, 1e-4f);
    trigger.Fire(engine::Value(Items[2])); // inside now: nothing moves
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1 - 100.0f / 300, 1e-4f);
    trigger.Fire(engine::Value(Items[0]));
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    trigger.Fire(engine::Value(std::string("Item5"))); // not a rectangle: ignored
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollToTargetTest, ScrollToMeEndsOnArrivalTheTimeLimitTheRangeEndOrAnAbort)
{
    std::vector<std::string> finished;
    auto handler = DomainEvents::RegisterDomainEventHandler<ScrollToMeFinishedEvent>(
        [&](const ScrollToMeFinishedEvent& e) { finished.push_back(e.eventTriggerTag); });
    StepFrames(1);
    auto add = [&](int item, const std::string& tag, auto configure) -> auto&
    {
        engine::GameObject& object = Items[static_cast<std::size_t>(item)]->GetGameObject();
        engine::ActivationBatch batch(World());
        auto& scrollTo = object.AddComponent<ScrollToMe>();
        scrollTo._domainTriggerRaise = tag;
        scrollTo._secondsToArrive = 0.1f;
        configure(scrollTo);
        return scrollTo;
    };

    // Item 5 (centre 275 from the content's top) on the viewport's pivot, 50 below its top: content y 225.
    add(5, "centred", [](ScrollToMe& s) { s._disableAfterArrive = true; });
    StepFrames(3);
    EXPECT_GT(ContentY(), 0);
    EXPECT_LT(ContentY(), 225);
    EXPECT_EQ(Scroll->Movement, uikit::ScrollRect::MovementType::Unrestricted); // while it moves
    AdvanceTime(0.5); // within four smooth times it is placed exactly
    EXPECT_FLOAT_EQ(ContentY(), 225);
    EXPECT_EQ(finished, (std::vector<std::string> {"centred"}));
    EXPECT_FALSE(Items[5]->GetGameObject().ActiveSelf());
    EXPECT_EQ(Scroll->Movement, uikit::ScrollRect::MovementType::Elastic);

    // A later one under the same list aborts the one still moving; the aborted one is put on its place and ends.
    auto& slow = add(7, "aborted", [](ScrollToMe& s) { s._secondsToArrive = 5; });
    StepFrames(4);
    EXPECT_TRUE(slow.IsScrolling());
    add(1, "latest", [](ScrollToMe&) {});
    AdvanceTime(0.6);
    EXPECT_EQ(finished, (std::vector<std::string> {"centred", "aborted", "latest"}));
    EXPECT_FLOAT_EQ(ContentY(), 75 - 50); // item 1 centred: 75 from the top, less the viewport's half height

    // With _snapToView a move that runs out of range stops there, not on its (unreachable) place.
    Scroll->SetVerticalNormalizedPosition(0.5f);
    StepFrames(1);
    add(0, "range end", [](ScrollToMe& s) { s._snapToView = true; });
    AdvanceTime(0.6);
    EXPECT_EQ(finished.back(), "range end");
    EXPECT_GT(ContentY(), -20); // item 0 centred would need content y -25, past the top
    EXPECT_LE(ContentY(), 1);
    DomainEvents::UnregisterDomainEventHandler<ScrollToMeFinishedEvent>(*handler);
}

} // namespace
} // namespace ruvo::ui
