/*
 * Flies an avatar over the fixture's canvas and steps the time to check the flight's timing, its
 * scale curve and its cleaning up. The tests arm the avatar with steps, raise the event and follow
 * the flying copy through Clone. An overlay is built first, as the flight waits for one; the last
 * test also destroys it to see that wait run out.
 */
#include "features/presentation/PreGameAvatarAnimation.h"

#include "features/presentation/PregameTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/TextBindings.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using pregametest::PregameFixture;

// Exact comparison works because a step ends with a factor of 1: from -200 to 150 that is -200 +
// 350, which is 150 without rounding. Both rectangles need the same parent for the values to mean
// the same place.
bool SamePlacement(const uikit::RectTransform& a, const uikit::RectTransform& b)
{
    return a.AnchorMin() == b.AnchorMin() && a.AnchorMax() == b.AnchorMax() && a.OffsetMin() == b.OffsetMin()
        && a.OffsetMax() == b.OffsetMax();
}

class PreGameAvatarAnimationTest : public PregameFixture {
protected:
    // An avatar whose name label follows a view model, made invisible as the intro does with its copies.
    PreGameAvatarAnimation& ArmedAvatar()
    {
        Avatar = &Rect("Avatar", nullptr, 0, 0);
        auto& object = Avatar->GetGameObject();
        object.AddComponent<uikit::Image>();
        object.AddComponent<uikit::CanvasGroup>().Alpha = 0;
        auto& label = Rect("Name", &object, 0, 0).GetGameObject();
        label.AddComponent<uikit::Text>();
        label.AddComponent<TextBinding>().propertyName = "Name";
        auto& flight = object.AddComponent<PreGameAvatarAnimation>();
        // The frame lets the flight's Start run and register its handler; an event raised earlier
        // would go unheard.
        StepFrames(1);
        return flight;
    }

    void Fly() { DomainEvents::Raise(PreGameAvatarAnimationEvent(AnimationType::Head2Head)); }

    uikit::RectTransform* Avatar = nullptr;
};

TEST_F(PreGameAvatarAnimationTest, ATwoStepFlightLandsAfterFourAndAHalfSecondsThenFadesAndCleansUp)
{
    BuildOverlay();
    auto& origin = Rect("Origin", nullptr, -400, 200);
    auto& first = Rect("First", nullptr, -200, 200);
    auto& second = Rect("Second", nullptr, 150, -300);
    auto& flight = ArmedAvatar();
    // The landing times follow from the steps: 0.5 s of flight, 3.5 s of pause and 0.5 s of flight
    // make 4.5 s. The second step has no origin, so it starts where the first one ended.
    flight.AddAnimationStep({&first, 0.5F, 3.5F, &origin});
    flight.AddAnimationStep({&second, 0.5F, 0});
    // Counted after the helper rectangles and the avatar are in place, so that an equal count at
    // the end means the copies are gone.
    const std::size_t objectsBefore = CanvasObject->ChildCount();
    const double start = World().GetTime().ScaledTime();
    Fly();
    ASSERT_TRUE(flight.IsFlying());
    auto* clone = flight.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetComponentsInChildren<TextBinding>(true).size(), 0U) << "the copy carries no bindings";
    EXPECT_EQ(clone->GetComponent<uikit::CanvasGroup>()->Alpha, 1) << "the copy shows though its source does not";
    EXPECT_GT(clone->GetComponent<uikit::Canvas>()->SortingOrder, 0) << "above the overlay";
    auto* rect = uikit::RectTransform::Of(*clone);
    EXPECT_EQ(rect->AnchoredPosition(), origin.AnchoredPosition());

    double landedFirst = -1, landedSecond = -1;
    // The copy rests on the first target for the whole pause, so only the first match is noted.
    // The limit of six seconds ends the loop if the copy never lands.
    while (landedSecond < 0 && World().GetTime().ScaledTime() - start < 6) {
        StepFrames(1);
        if (landedFirst < 0 && SamePlacement(*rect, first))
            landedFirst = World().GetTime().ScaledTime() - start;
        if (SamePlacement(*rect, second))
            landedSecond = World().GetTime().ScaledTime() - start;
    }
    EXPECT_NEAR(landedFirst, 0.5, 0.05);
    EXPECT_NEAR(landedSecond, 4.5, 0.1);
    EXPECT_EQ(Avatar->AnchoredPosition(), (uikit::Vector2 {0, 0})) << "the avatar itself never moves";

    // The fade lasts one second, so the alpha is near 0.5 now, and 0.7 s later it is over and the
    // component has removed itself.
    AdvanceTime(0.5);
    const float halfway = clone->GetComponent<uikit::CanvasGroup>()->Alpha;
    EXPECT_GT(halfway, 0.3F);
    EXPECT_LT(halfway, 0.7F);
    AdvanceTime(0.7);
    EXPECT_EQ(Avatar->GetGameObject().GetComponent<PreGameAvatarAnimation>(), nullptr) << "removed after the fade";
    EXPECT_EQ(CanvasObject->ChildCount(), objectsBefore) << "no copy left behind";
}

TEST_F(PreGameAvatarAnimationTest, AZeroLengthStepSnapsAndAScaleCurveStartsTheCopyAtZero)
{
    BuildOverlay();
    auto& target = Rect("Target", nullptr, 300, 300);
    auto& flight = ArmedAvatar();
    // The curve runs from 0.5 at time 0 to 1 at time 1. A step of zero length reads it at time 0,
    // hence the scale of 0.5. The pause of one second keeps the copy alive for the checks.
    flight.AddAnimationStep({0, engine::AnimationCurve::Linear(0, 0.5F, 1, 1), nullptr, &target, 1});
    Fly();
    auto* rect = uikit::RectTransform::Of(*flight.Clone());
    EXPECT_EQ(rect->LocalScale(), (uikit::Vector3 {0, 0, 0}));
    // The first frame ends the wait before the steps, and the second ends the step's single pass,
    // after which the final placement is set.
    StepFrames(2);
    EXPECT_TRUE(SamePlacement(*rect, target));
    EXPECT_EQ(rect->LocalScale(), (uikit::Vector3 {0.5F, 0.5F, 1})) << "the curve's value at the step's end";
}

TEST_F(PreGameAvatarAnimationTest, DestroyingTheAvatarMidFlightRemovesEveryCopyAndAMissingOverlayEndsTheWait)
{
    BuildOverlay();
    auto& target = Rect("Target", nullptr, 300, 300);
    auto& flight = ArmedAvatar();
    flight.AddAnimationStep({&target, 1, 0});
    const std::size_t objectsBefore = CanvasObject->ChildCount();
    Fly();
    StepFrames(10);
    EXPECT_GT(CanvasObject->ChildCount(), objectsBefore);
    World().Destroy(&Avatar->GetGameObject());
    StepFrames(1);
    // The count is one lower than before the flight because the avatar was a child of the canvas
    // too.
    EXPECT_EQ(CanvasObject->ChildCount(), objectsBefore - 1) << "the flying copy and the hidden target copy went too";

    // Without an overlay the flight gives up after its bound and removes itself.
    World().Destroy(&PreGameOverlayViewModel::Registered()->GetGameObject());
    // The overlay must be gone before the next flight looks for it, or that flight would start at
    // once.
    StepFrames(1);
    auto& target2 = Rect("Target2", nullptr, 0, 0);
    auto& stranded = ArmedAvatar();
    stranded.AddAnimationStep({&target2, 1, 0});
    Fly();
    // No copy exists yet, since it is made only after the wait for the overlay has succeeded.
    EXPECT_EQ(stranded.Clone(), nullptr);
    AdvanceTime(PreGameAvatarAnimation::OverlayWaitSeconds + 0.1);
    // Avatar now points to the second avatar, made by the latest call of ArmedAvatar.
    EXPECT_EQ(Avatar->GetGameObject().GetComponent<PreGameAvatarAnimation>(), nullptr);
}

} // namespace
} // namespace ruvo::ui
