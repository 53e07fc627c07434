/*
 * Runs the tweens on real UI components under a fixed frame interval and compares the values
 * written with ones worked out by hand. The fixture adds a tween to an element that usually
 * already has its target, then counts completions through the finish callback. Most tests start a
 * one-second run, step to its middle, check the sample, and then let time pass the end. The others
 * interrupt or reset a run part way, where the tween families differ in when they complete and
 * what they write.
 */
#include "ui/widgets/ColorTweens.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Straight segments through the points (equal tangents on both sides of each segment).
engine::AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points)
{
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With both tangents of a segment equal to its slope, the cubic between two keys becomes a
        // straight line. Neighbouring points need different times, or the division has a zero
        // divisor.
        auto slope = [&](std::size_t a, std::size_t b) {
            return (points[b].second - points[a].second) / (points[b].first - points[a].first);
        };
        // The first key has no segment before it and the last none after it, so those tangents are
        // 0. For (0, 0), (0.5, 1.1), (1, 1) the middle key gets 2.2 in and -0.2 out.
        const float in = i > 0 ? slope(i - 1, i) : 0;
        const float out = i + 1 < points.size() ? slope(i, i + 1) : 0;
        keys.push_back({points[i].first, points[i].second, in, out});
    }
    return engine::AnimationCurve(std::move(keys));
}

class ColorTweensTest : public testing::EngineFixture {
protected:
    ColorTweensTest()
    {
        // A one-second run moves in quarters: StartTween takes the step to 0.25 itself, and one
        // more frame brings it to 0.5. The expected values below rest on this.
        FrameInterval = std::chrono::milliseconds(250);
        Canvas = &uikit::testing::AddCanvas(World());
        StepFrames(1);
    }

    engine::GameObject& Element(const std::string& name) { return uikit::testing::AddRect(World(), *Canvas, name, {}); }
    // The target component must be on the object before this call, because the tween looks it up
    // in Awake. All tweens of a test share one callback counter.
    template<class T> T& Tween(engine::GameObject& object, float duration = 1)
    {
        auto& tween = object.AddComponent<T>();
        tween.Duration = duration;
        tween.OnFinishCallback = [this] { ++Callbacks; };
        return tween;
    }

    engine::GameObject* Canvas = nullptr;
    int Callbacks = 0;
};

TEST_F(ColorTweensTest, EveryInterpolatedAlphaTweenFadesItsTargetAndEndsExactlyOnTheFinalAlpha)
{
    struct Case {
        std::string Name;
        std::function<TweenAlphaAnimatableInterpolated&(engine::GameObject&)> Add;
        std::function<float(engine::GameObject&)> Alpha;
    };
    auto colourAlpha = [](auto* graphic) { return graphic->GetColor().A; };
    // The explicit return types matter: a deduced one would return the tween by value instead of a
    // reference to the component on the object.
    const std::vector<Case> cases {
        {"vertex colour",
            [&](engine::GameObject& o) -> TweenAlphaAnimatableInterpolated& {
                o.AddComponent<uikit::Text>();
                return Tween<TweenAlphaVertexColorInterpolated>(o);
            },
            [&](engine::GameObject& o) { return colourAlpha(o.GetComponent<uikit::Text>()); }},
        {"canvas group",
            [&](engine::GameObject& o) -> TweenAlphaAnimatableInterpolated& {
                o.AddComponent<uikit::CanvasGroup>();
                return Tween<TweenCanvasGroupAlphaInterpolated>(o);
            },
            [](engine::GameObject& o) { return o.GetComponent<uikit::CanvasGroup>()->Alpha; }},
        {"graphic",
            [&](engine::GameObject& o) -> TweenAlphaAnimatableInterpolated& {
                // A Text stands for any graphic here: the tween asks for the base type Graphic and
                // finds it.
                o.AddComponent<uikit::Text>();
                return Tween<TweenGraphicAlphaInterpolated>(o);
            },
            [&](engine::GameObject& o) { return colourAlpha(o.GetComponent<uikit::Text>()); }},
        {"image",
            [&](engine::GameObject& o) -> TweenAlphaAnimatableInterpolated& {
                o.AddComponent<uikit::Image>();
                return Tween<TweenImageAlphaInterpolated>(o);
            },
            [&](engine::GameObject& o) { return colourAlpha(o.GetComponent<uikit::Image>()); }},
    };
    for (const Case& c : cases) {
        auto& object = Element(c.Name);
        auto& tween = c.Add(object);
        tween.InitialValue = 0;
        tween.FinalValue = 1;
        // The cases share the fixture's counter, so it starts again for each.
        Callbacks = 0;
        tween.StartTween();
        EXPECT_NEAR(c.Alpha(object), 0.25f, 1e-5) << c.Name; // the first step inside the start
        StepFrames(1);
        EXPECT_NEAR(c.Alpha(object), 0.5f, 1e-5) << c.Name;
        AdvanceTime(1);
        // Compared exactly, unlike the samples above, because the end alpha is written directly
        // and not interpolated.
        EXPECT_EQ(c.Alpha(object), 1.0f) << c.Name;
        EXPECT_TRUE(tween.IsComplete()) << c.Name;
        EXPECT_EQ(Callbacks, 1) << c.Name;
    }
    // Red, green and blue stay as they were.
    auto& tinted = Element("Tinted");
    auto& image = tinted.AddComponent<uikit::Image>();
    // Three different channel values, none of them 0 or 1, would show a write that replaced the
    // whole colour.
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    auto& fade = Tween<TweenImageAlphaInterpolated>(tinted);
    fade.InitialValue = 1;
    fade.FinalValue = 0;
    fade.StartTween();
    StepFrames(1);
    EXPECT_EQ(image.GetColor().R, 0.2f);
    EXPECT_EQ(image.GetColor().B, 0.6f);
    EXPECT_NEAR(image.GetColor().A, 0.5f, 1e-5);
}

TEST_F(ColorTweensTest, AnInterpolatedFadeFollowsAnOvershootingCurveUnclampedAndReadsItsValuesEveryStep)
{
    auto& object = Element("Panel");
    auto& group = object.AddComponent<uikit::CanvasGroup>();
    auto& tween = Tween<TweenCanvasGroupAlphaInterpolated>(object);
    tween.AnimationCurve = Polyline({{0, 0}, {0.5f, 1.1f}, {1, 1}});
    tween.InitialValue = 0;
    tween.FinalValue = 1;
    tween.StartTween();
    StepFrames(1);
    // At progress 0.5 the curve is at its 1.1 key, and the alpha passes the final value of 1
    // without being clamped.
    EXPECT_NEAR(group.Alpha, 1.1f, 1e-5);
    tween.FinalValue = 0.5f; // taken on the next step
    StepFrames(1);
    // At 0.75 the curve is halfway between 1.1 and 1, so 1.05; from 0 to the new end of 0.5 that
    // gives 0.525.
    EXPECT_NEAR(group.Alpha, 0.5f * 1.05f, 1e-5);
    AdvanceTime(1);
    EXPECT_EQ(group.Alpha, 0.5f);
}

TEST_F(ColorTweensTest, ACurveValuesFadeShowsTheCurveAndEndsOnItsLastKeyOrWithResetOnItsFirst)
{
    for (bool resetOnceFinished : {false, true}) {
        auto& object = Element("Panel");
        auto& group = object.AddComponent<uikit::CanvasGroup>();
        auto& tween = Tween<TweenCanvasGroupAlphaCurveValues>(object);
        tween.AnimationCurve = Polyline({{0, 0.2f}, {0.5f, 1}, {1, 0.6f}});
        tween._resetAnimationOnceFinished = resetOnceFinished;
        StepFrames(1); // the start and end alphas are read when the tween starts
        EXPECT_EQ(tween.InitialValue(), 0.2f);
        EXPECT_EQ(tween.FinalValue(), 0.6f);
        // A later curve changes the animation but not the start and end alphas.
        tween.AnimationCurve = Polyline({{0, 0}, {0.5f, 0.9f}, {1, 0}});
        tween.StartTween();
        StepFrames(1);
        // Progress 0.5 meets the middle key of the new curve; the old one would give 1 here.
        EXPECT_NEAR(group.Alpha, 0.9f, 1e-5);
        AdvanceTime(1);
        // The new curve ends on 0, so 0.2 or 0.6 can only be an alpha stored from the first curve.
        EXPECT_EQ(group.Alpha, resetOnceFinished ? 0.2f : 0.6f);
        tween.ResetTween();
        EXPECT_EQ(group.Alpha, 0.2f);
    }
}

TEST_F(ColorTweensTest, AnInterruptedAlphaJumpsToTheEndAndCompletesWhenItsRunEnds)
{
    auto& object = Element("Label");
    auto& text = object.AddComponent<uikit::Text>();
    auto& tween = Tween<TweenGraphicAlphaInterpolated>(object);
    tween.InitialValue = 0;
    tween.FinalValue = 0.8f;
    tween.StartTween();
    tween.Interrupt();
    EXPECT_EQ(text.GetColor().A, 0.8f);
    EXPECT_FALSE(tween.IsComplete());
    // With the quarter taken in StartTween, two frames bring the run to 0.75, still short of its
    // end. The interrupt has moved the alpha but left the routine to complete the tween.
    StepFrames(2);
    EXPECT_FALSE(tween.IsComplete());
    AdvanceTime(0.5);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Callbacks, 1);
}

TEST_F(ColorTweensTest, AResetAlphaStopsTheRunOnTheInitialAlpha)
{
    auto& object = Element("Panel");
    auto& group = object.AddComponent<uikit::CanvasGroup>();
    auto& tween = Tween<TweenCanvasGroupAlphaInterpolated>(object);
    tween.InitialValue = 0.2f;
    tween.FinalValue = 1;
    tween.StartTween();
    StepFrames(1);
    // The run is at its middle, with the alpha at 0.2 + 0.8 * 0.5 = 0.6, so the reset has a
    // visible change to make.
    tween.ResetTween();
    EXPECT_EQ(group.Alpha, 0.2f);
    EXPECT_FALSE(tween.IsRunning());
    // Longer than the whole run: a routine still alive would have changed the alpha and called
    // back by now.
    AdvanceTime(2);
    EXPECT_EQ(group.Alpha, 0.2f);
    EXPECT_EQ(Callbacks, 0);
}

TEST_F(ColorTweensTest, AColourTweenMovesEveryChannelByOneSampleAndAppliesTheEndOnlyWithSetFinalValue)
{
    const uikit::Color from {1, 0, 0, 0}, to {0, 1, 0.5f, 1};
    for (bool setFinal : {true, false}) {
        auto& object = Element("Tinted");
        auto& image = object.AddComponent<uikit::Image>();
        auto& tween = Tween<TweenColorGraphic>(object);
        tween.AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.8f); // stops short of the end
        tween.InitialValue = from;
        tween.FinalValue = to;
        tween.SetFinalValue = setFinal;
        tween.StartTween();
        StepFrames(1);
        // Halfway along, the curve gives 0.4, and all four channels use that one factor: red 1 -
        // 0.4 = 0.6, green 0.4, blue 0.5 * 0.4 = 0.2, alpha 0.4.
        EXPECT_NEAR(image.GetColor().R, 0.6f, 1e-5);
        EXPECT_NEAR(image.GetColor().G, 0.4f, 1e-5);
        EXPECT_NEAR(image.GetColor().B, 0.2f, 1e-5);
        EXPECT_NEAR(image.GetColor().A, 0.4f, 1e-5);
        AdvanceTime(1);
        EXPECT_TRUE(tween.IsComplete());
        // Without the final write the colour stays at the curve's last value, 0.8 of the way,
        // although the tween is complete.
        if (setFinal)
            EXPECT_EQ(image.GetColor(), to);
        else
            EXPECT_NEAR(image.GetColor().G, 0.8f, 1e-5); // the last sample's
    }
}

TEST_F(ColorTweensTest, AnInterruptedColourJumpsToTheFinalColourWhateverSetFinalValueSays)
{
    auto& object = Element("Tinted");
    auto& image = object.AddComponent<uikit::Image>();
    auto& tween = Tween<TweenColorGraphic>(object);
    tween.InitialValue = uikit::Colors::White;
    tween.FinalValue = {0, 0, 0, 1};
    tween.SetFinalValue = false;
    tween.StartTween();
    tween.Interrupt();
    // SetFinalValue governs only the normal end of a run; the interrupt writes the end colour
    // regardless.
    EXPECT_EQ(image.GetColor(), tween.FinalValue);
    EXPECT_FALSE(tween.IsComplete());
    AdvanceTime(1);
    EXPECT_TRUE(tween.IsComplete());
    // No reset of its own: the colour stays where it is.
    tween.ResetTween();
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(image.GetColor(), tween.FinalValue);
}

TEST_F(ColorTweensTest, AShaderColourTweenWritesTheNamedColourOfItsOwnCopyOfTheMaterial)
{
    auto shared = std::make_shared<uikit::Material>("UI/Glow", "Shared");
    shared->SetColor("_GlowColor", {0.3f, 0.3f, 0.3f, 1});
    auto& object = Element("Glowing");
    auto& image = object.AddComponent<uikit::Image>();
    image.SetMaterial(shared);
    auto& other = Element("Other").AddComponent<uikit::Image>();
    other.SetMaterial(shared);
    auto& tween = Tween<TweenColorShader>(object);
    tween._colorPropertyName = "_GlowColor";
    tween.InitialValue = {0, 0, 0, 1};
    tween.FinalValue = {1, 1, 1, 1};
    tween.StartTween();
    StepFrames(1);
    // Compares the pointers, not the contents. It asserts because the colour checks that follow
    // mean something only on a separate copy.
    ASSERT_NE(image.GetMaterial(), shared);
    EXPECT_NEAR(image.GetMaterial()->GetColor("_GlowColor").R, 0.5f, 1e-5);
    AdvanceTime(1);
    EXPECT_EQ(image.GetMaterial()->GetColor("_GlowColor"), tween.FinalValue);
    EXPECT_EQ(other.GetMaterial(), shared);
    // The run writes 0.25, 0.5, 0.75 and 1 to its copy, so a single write to the shared material
    // would show against 0.3.
    EXPECT_EQ(shared->GetColor("_GlowColor"), (uikit::Color {0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(ColorTweensTest, AShaderColourTweenWithoutAGraphicWarnsOnceAndStillCompletes)
{
    // Has to exist before the tween is added, since the warning comes from Awake.
    testing::ConsoleCapture console;
    auto& tween = Tween<TweenColorShader>(Element("Bare"));
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning,
                  "Binding has no Renderer component to operate on - will be ignored"),
        1u);
    tween.StartTween();
    AdvanceTime(1.5);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Callbacks, 1);
}

TEST_F(ColorTweensTest, AFillTweenFillsTheImageAndAnInterruptFillsItAndCompletesAtOnce)
{
    auto& object = Element("Bar");
    auto& image = object.AddComponent<uikit::Image>();
    image.SetType(uikit::Image::Type::Filled);
    auto& tween = Tween<TweenImageFillAmount>(object);
    tween.InitialValue = 0;
    tween.DestinationValue = 0.75f;
    tween.StartTween();
    StepFrames(1);
    // Half of the way from 0 to 0.75.
    EXPECT_NEAR(image.GetFillAmount(), 0.375f, 1e-5);
    tween.Interrupt();
    EXPECT_EQ(image.GetFillAmount(), 0.75f);
    // Unlike the alpha and colour tweens, which complete when their run ends, the fill completes
    // inside the interrupt.
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Callbacks, 1);
    AdvanceTime(1);
    EXPECT_EQ(Callbacks, 1); // the run in flight does not complete it a second time

    tween.ResetTween();
    EXPECT_EQ(image.GetFillAmount(), 0.0f);
    // The reset makes the tween ready for another run, which ends by itself this time and adds the
    // second callback.
    tween.StartTween();
    AdvanceTime(1);
    EXPECT_EQ(image.GetFillAmount(), 0.75f);
    EXPECT_EQ(Callbacks, 2);
}

} // namespace
} // namespace ruvo::ui
