/*
 * Drives the fade, trailing, spin and lookup components, together with a fader of child graphics,
 * and compares the alphas, positions and transforms they leave with worked values. A test builds
 * elements on the fixture's canvas, sets a component's public fields, lets frames or seconds of
 * game time pass and reads the result back. A frame lasts 0.02 s, which the arithmetic of the
 * trailing and spin tests rests on.
 */
#include "ui/widgets/FadesAndGrabbers.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/WaitAndFadeChildren.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ruvo::ui {
namespace {

using uikit::Vector3;
using uikit::testing::AddRect;
using uikit::testing::RectSpec;

// Counts how often its trigger is raised and ignores the value that comes with it, so a test can
// tell one raise from several.
class CountingTrigger final : public TriggerBinding {
public:
    int Fired = 0;

protected:
    void OnTriggerRaised(const engine::Value&) override { ++Fired; }
};

class FadesAndGrabbersTest : public testing::ScrollWidgetFixture {
protected:
    // Without a parent the element goes straight onto the canvas. Anchors and pivot sit at the
    // centre, so an element starts in its parent's middle, 20 by 20.
    engine::GameObject& Element(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return AddRect(World(), parent ? *parent : *Canvas, name,
            RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
    }
};

TEST_F(FadesAndGrabbersTest, ChildrenWaitFadeAlongTheCurveAndComeBackOnTheNextShow)
{
    engine::GameObject& dog = Element("Dog");
    auto& body = Element("Body", &dog).AddComponent<uikit::Image>();
    auto& shadow = Element("Shadow", &dog).AddComponent<uikit::Image>();
    shadow.SetColor({0, 0, 0, 0.3f});
    auto& tail = Element("Tail", &dog).AddComponent<CountingTrigger>();
    tail.bindingTag = "TailDown";
    WaitAndFadeChildren* fader = nullptr;
    {
        engine::ActivationBatch batch(World());
        fader = &dog.AddComponent<WaitAndFadeChildren>();
        fader->_waitTime = 10;
        fader->_fadeDuration = 1;
        fader->_fadeoutBindingTag = "TailDown";
    }
    StepFrames(2);
    EXPECT_FLOAT_EQ(body.GetColor().A, 1);
    fader->SkipWait = true; // the fade starts at the next frame instead of after ten seconds
    StepFrames(2);
    EXPECT_FALSE(fader->SkipWait);
    EXPECT_EQ(tail.Fired, 1);
    // A child's alpha is the lower of its own and the curve's: at 0.5 the body shows 0.5 and the
    // shadow still 0.3; at 0.9 s the curve is near 0.1 and takes the shadow down too.
    AdvanceTime(0.5); // the curve at a half: the body follows it, the fainter shadow keeps its own alpha
    EXPECT_NEAR(body.GetColor().A, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(shadow.GetColor().A, 0.3f);
    AdvanceTime(0.4);
    EXPECT_LT(shadow.GetColor().A, 0.3f);

    dog.SetActive(false);
    dog.SetActive(true);
    EXPECT_FLOAT_EQ(body.GetColor().A, 1);
    EXPECT_FLOAT_EQ(shadow.GetColor().A, 0.3f);
    fader->Reset();
    // Twelve seconds outlast the wait of 10 and the fade of 1, so a fade still running would have
    // ended at zero alpha by now.
    AdvanceTime(12);
    EXPECT_FLOAT_EQ(body.GetColor().A, 1); // stopped by the reset
}

TEST_F(FadesAndGrabbersTest, FadesInFromTransparentAndOutAfterItsPause)
{
    engine::GameObject& text = Element("Text");
    auto& shown = text.AddComponent<uikit::Image>();
    {
        engine::ActivationBatch batch(World());
        text.AddComponent<FadeInOnEnable>()._fadeInSeconds = 0.2f;
    }
    EXPECT_LT(shown.GetColor().A, 0.5f); // opaque before, transparent from the first step
    AdvanceTime(3);
    EXPECT_FLOAT_EQ(shown.GetColor().A, 1);

    engine::GameObject& hint = Element("Hint");
    auto& hidden = hint.AddComponent<uikit::Image>();
    {
        engine::ActivationBatch batch(World());
        auto& fade = hint.AddComponent<GraphicFadeOut>();
        fade.timeBeforeFade = 0.5f;
        fade.fadeDuration = 0.5f;
    }
    // At 0.4 s the pause of 0.5 s still holds; at 1.4 s both the pause and the fade of 0.5 s are
    // over.
    AdvanceTime(0.4);
    EXPECT_FLOAT_EQ(hidden.GetRenderAlpha(), 1);
    AdvanceTime(1);
    EXPECT_FLOAT_EQ(hidden.GetRenderAlpha(), 0);
}

TEST_F(FadesAndGrabbersTest, AnElementTrailsAJumpWithinItsMaximumAtItsSpeed)
{
    engine::GameObject& leader = Element("Leader");
    engine::GameObject& follower = Element("Follower");
    uikit::RectTransform::Of(follower)->SetAnchoredPosition({0, 40});
    {
        engine::ActivationBatch batch(World());
        auto& attraction = follower.AddComponent<RectTransformAttraction>();
        attraction._parentTransform = uikit::RectTransform::Of(leader);
        attraction._attractionVelocity = 100;
        attraction._maxXAxisSeperation = 50;
    }
    // The follower has to start and record its offset from the leader before the leader moves.
    StepFrames(2);
    auto& rect = *uikit::RectTransform::Of(follower);
    const float restX = rect.Position().X;
    uikit::RectTransform::Of(leader)->SetAnchoredPosition({500, 0});
    StepFrames(1);
    EXPECT_NEAR(rect.Position().X, restX + 450, 1e-3f); // 50 short of its rest point
    // Five frames close 10 of the 50 units; the other 40 need 0.4 s, well inside the second that
    // follows.
    StepFrames(5); // 0.1 s at 100 a second
    EXPECT_NEAR(rect.Position().X, restX + 460, 1e-2f);
    AdvanceTime(1);
    EXPECT_FLOAT_EQ(rect.Position().X, restX + 500);
    EXPECT_FLOAT_EQ(rect.Position().Y, uikit::RectTransform::Of(leader)->Position().Y + 40);
}

TEST_F(FadesAndGrabbersTest, ASpinIsCappedAndDecaysAndAPressOutsideTheHitboxLeavesIt)
{
    engine::GameObject& model = Element("Model");
    // The hitbox covers 50 by 50 at the canvas's bottom-left corner, far from the press at (300,
    // 150).
    engine::GameObject& hitbox
        = AddRect(World(), *Canvas, "Hitbox", RectSpec {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
    auto& swipe = model.AddComponent<SwipeRotateObject>();
    swipe._rotateHitbox = &hitbox;
    swipe.CurrentRotateSpeed({-30, 0, 0});
    StepFrames(1);
    // -30 decays to -30 * 0.98 = -29.4 and is then capped at -1.5, the default maximum, with its
    // sign kept. The next frame stays under the cap: -1.5 * 0.98 = -1.47.
    EXPECT_NEAR(swipe.CurrentRotateSpeed().X, -1.5f, 1e-4f); // the decay of the frame, then the cap
    StepFrames(1);
    EXPECT_NEAR(swipe.CurrentRotateSpeed().X, -1.5f * (1 - 0.02f), 1e-4f); // slowing down from there
    const Vector3 before = swipe.CurrentRotateSpeed();

    // A press far from the hitbox: no drag, the spin goes on decaying.
    finger.Down({300, 150});
    finger.MoveTo({200, 150});
    EXPECT_FALSE(swipe.IsDragging());
    EXPECT_LT(std::fabs(swipe.CurrentRotateSpeed().X), std::fabs(before.X));
    finger.Up();
    AdvanceTime(10);
    EXPECT_NEAR(swipe.CurrentRotateSpeed().X, 0, 1e-3f);
}

TEST_F(FadesAndGrabbersTest, GrabbersFindByIndexFromEitherEndAndByName)
{
    engine::GameObject& root = Element("Root");
    Element("First", &root);
    Element("Last", &root);
    auto& byIndex = root.AddComponent<GrabTransformByChildIndex>();
    byIndex._root = uikit::Transform::Of(root);
    // Counting from the bottom, the default index 0 is the last child.
    byIndex._bottomUp = true;
    EXPECT_EQ(&byIndex.Grab()->GetGameObject(), root.Children().back());
    byIndex._bottomUp = false;
    EXPECT_EQ(&byIndex.Grab()->GetGameObject(), root.Children().front());
    // With two children the indices 0 and 1 exist, so 2 and -1 lie just past either end and give
    // null.
    byIndex._index = 2;
    EXPECT_EQ(byIndex.Grab(), nullptr);
    byIndex._index = -1;
    EXPECT_EQ(byIndex.Grab(), nullptr);

    auto& byName = root.AddComponent<GrabTransformByName>();
    byName._transformName = "Last";
    EXPECT_EQ(&byName.Grab()->GetGameObject(), root.Children().back());
    byName._transformName = "Nowhere";
    EXPECT_EQ(byName.Grab(), nullptr);
    EXPECT_EQ(&root.AddComponent<GrabTransform>().Grab()->GetGameObject(), &root);
}

} // namespace
} // namespace ruvo::ui
