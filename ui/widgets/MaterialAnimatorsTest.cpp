/*
 * Runs the animator components in a simulated world and checks what they leave on images,
 * materials, transforms and animators. Frames advance only through StepFrames, each by the
 * fixture's FrameInterval, so timings can be worked out as frame counts. The usual pattern is to
 * add a component, set its public fields, step a frame so that Start runs, and then compare.
 * Enabling, disabling and direct method calls are checked without a step, since they act at once.
 */
#include "ui/widgets/MaterialAnimators.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace ruvo::ui {
namespace {

// Supplies a canvas to hang images on and a steady 30 frames a second, which tests with other
// timing needs override. Members are built in declaration order, so the UI system exists before
// the canvas is added.
class MaterialAnimatorsTest : public ruvo::testing::EngineFixture {
protected:
    MaterialAnimatorsTest() { FrameInterval = std::chrono::nanoseconds(33'333'333); } // 30 frames a second

    // The new object goes under the canvas unless a parent is given, and carries an Image, the
    // graphic most of the components look for.
    engine::GameObject& AddImage(const char* name, engine::GameObject* parent = nullptr)
    {
        auto& object = uikit::testing::AddRect(World(), parent ? *parent : canvas, name, {});
        object.AddComponent<uikit::Image>();
        return object;
    }
    uikit::UiSystem ui {World()};
    engine::GameObject& canvas = uikit::testing::AddCanvas(World());
};

// Covers 75 frames, or 2.5 seconds: up to frame 30, down to about frame 60, then up again for the
// rest.
TEST_F(MaterialAnimatorsTest, StrobeRampsAlphaUpAndDownOneSecondEachWayWithinZeroToOne)
{
    auto& object = AddImage("Strobe");
    auto& image = *object.GetComponent<uikit::Image>();
    auto& strobe = object.AddComponent<Strobe>();
    // The starting alpha of 0 fixes the phase of the wave, and the three distinct channels let the
    // red check show that the colour comes from this field.
    strobe._color = {0.2f, 0.4f, 0.6f, 0};
    std::vector<float> alphas;
    for (int frame = 0; frame < 75; ++frame) {
        StepFrames(1);
        alphas.push_back(image.GetColor().A);
        EXPECT_GE(alphas.back(), 0);
        EXPECT_LE(alphas.back(), 1);
    }
    EXPECT_EQ(image.GetColor().R, 0.2f);
    EXPECT_NEAR(alphas[10] - alphas[9], 1.0f / 30, 1e-4f) << "a thirtieth per frame";
    // max_element returns the first of equal values, so this is the frame at which the limit is
    // reached. The tolerance of two frames allows for rounding and for the frame spent at the
    // clamp.
    const auto peak = std::max_element(alphas.begin(), alphas.end()) - alphas.begin();
    EXPECT_NEAR(peak, 30, 2) << "at 1 after about a second";
    EXPECT_NEAR(alphas[static_cast<std::size_t>(peak)], 1, 1e-5f);
    EXPECT_LT(alphas[45], alphas[40]) << "then falling";
    // The search starts at 35 to skip the zero at the very beginning, which would otherwise be
    // taken for the trough.
    const auto trough = std::min_element(alphas.begin() + 35, alphas.end()) - alphas.begin();
    EXPECT_NEAR(trough, 60, 2) << "back at 0 about a second later";
    EXPECT_NEAR(alphas[static_cast<std::size_t>(trough)], 0, 1e-5f);
    EXPECT_GT(alphas.back(), alphas[static_cast<std::size_t>(trough)]) << "and rising again";
}

// Starts with one object shown and one hidden, so that flipping each on its own keeps them
// opposite, whereas setting both to one state would not.
TEST_F(MaterialAnimatorsTest, BlinkTogglesTwiceASecondAndLeavesItsObjectsShownWhenDisabled)
{
    auto& blinker = World().CreateGameObject("Blinker");
    auto& a = World().CreateGameObject("A");
    auto& b = World().CreateGameObject("B");
    b.SetActive(false);
    auto& blink = blinker.AddComponent<BlinkObjectEffect>();
    blink._blinkInterval = 0.5f;
    // The null entry checks that an empty handle is passed over.
    blink._blinkObjects = {&a, &b, nullptr};
    int toggles = 0;
    bool last = a.ActiveSelf();
    for (int frame = 0; frame < 40; ++frame) { // 1.33 seconds
        StepFrames(1);
        if (a.ActiveSelf() != last) {
            ++toggles;
            last = a.ActiveSelf();
            EXPECT_NE(a.ActiveSelf(), b.ActiveSelf()) << "each flipped";
        }
    }
    // An interval of 0.5 s takes 15 or 16 frames, depending on rounding. Two fit into 40 frames,
    // and a third would need at least 45.
    EXPECT_EQ(toggles, 2);
    // After two toggles A is shown and B hidden. Hiding A as well means that disabling has to
    // bring back both.
    a.SetActive(false);
    const float timer = blink._timer;
    blink.SetEnabled(false);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(blink._timer, timer);
}

TEST_F(MaterialAnimatorsTest, ImageAnimatorShowsEachFrameAPeriodAfterTheLastAndRestartsAtEnabling)
{
    auto& object = AddImage("FlipBook");
    auto& image = *object.GetComponent<uikit::Image>();
    auto texture = std::make_shared<uikit::Texture2D>(4, 4);
    std::vector<std::shared_ptr<uikit::Sprite>> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(uikit::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {}, std::to_string(i)));
    auto first = uikit::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {}, "before");
    image.SetSprite(first);
    // A 64th of a second is exact in binary, so the summed time meets each multiple of 0.125 s
    // without rounding error.
    FrameInterval = std::chrono::nanoseconds(15'625'000); // 64 frames a second: at 8 a second, a flip every 8 frames
    object.SetActive(false); // set up before it is enabled
    auto& animator = object.AddComponent<ImageAnimator>();
    animator._frames = frames;
    animator._framesPerSecond = 8;
    // Activation runs OnEnable, which starts the routine. By now the frames and the rate are set;
    // with an empty list the routine would have ended at once.
    object.SetActive(true);
    std::map<int, std::string> shown; // frame number -> sprite
    for (int frame = 1; frame <= 41; ++frame) {
        StepFrames(1);
        shown[frame] = image.GetSprite()->Name();
    }
    // Frame n of the world is n / 64 s after the enabling.
    EXPECT_EQ(shown[7], "before") << "nothing until one period has passed";
    EXPECT_EQ(shown[8], "0") << "frame 0 at 0.125 s";
    // At frame n the sprite is (n / 8 - 1) modulo 4, in whole numbers: 31 gives 2, 32 gives 3, and
    // 40 gives 4, which wraps to 0.
    EXPECT_EQ(shown[31], "2");
    EXPECT_EQ(shown[32], "3") << "frame 3 at 0.5 s";
    EXPECT_EQ(shown[40], "0") << "frame 0 again at 0.625 s";
    // Frame 49 in all: 49 / 8 is 6, less 1 is 5, and modulo 4 that leaves sprite 1.
    StepFrames(8);
    ASSERT_EQ(image.GetSprite()->Name(), "1");

    object.SetActive(false);
    StepFrames(1);
    object.SetActive(true);
    // One period is 8 frames, and the ninth leaves a frame to spare. Had the routine carried on
    // from where it was, sprite 2 would be next, not 0.
    StepFrames(9);
    EXPECT_EQ(image.GetSprite()->Name(), "0") << "restarted from the first frame";

    // Nothing to show: the routine ends at once.
    auto& idle = AddImage("Idle");
    idle.GetComponent<uikit::Image>()->SetSprite(first);
    // Only the rate is set, so the empty frame list alone ends the routine, and the image keeps
    // the sprite it had.
    idle.AddComponent<ImageAnimator>()._framesPerSecond = 8;
    StepFrames(10);
    EXPECT_EQ(idle.GetComponent<uikit::Image>()->GetSprite(), first);
}

// Sixteen steps of a quarter second span 4 seconds, one full swing up and back for a timer of 2.
TEST_F(MaterialAnimatorsTest, HueCyclePingPongsBetweenItsColoursOnTheGameClock)
{
    auto& object = AddImage("Hue");
    auto& image = *object.GetComponent<uikit::Image>();
    auto& hue = object.AddComponent<HueCycle>();
    hue.startColor = {0, 0, 0, 1};
    hue.endColor = {1, 0.5f, 0, 1};
    hue.timer = 2; // rests on the end colour while the ping-pong value is above 1
    FrameInterval = std::chrono::milliseconds(250);
    std::vector<float> reds;
    for (int i = 0; i < 16; ++i) {
        StepFrames(1);
        const float t = static_cast<float>(World().GetTime().ScaledTime());
        // Works out the triangle wave a second way, with fmod, so the check does not lean on the
        // component's own formula. At 3 s it gives 4 - 3 = 1.
        const float pingPong = std::fmod(t, 4.0f) <= 2 ? std::fmod(t, 4.0f) : 4 - std::fmod(t, 4.0f);
        // Red runs from 0 to 1 and so equals the blend factor itself; green ends at 0.5 and shows
        // half of it.
        EXPECT_NEAR(image.GetColor().R, std::min(pingPong, 1.0f), 1e-4f) << "at " << t;
        EXPECT_NEAR(image.GetColor().G, std::min(pingPong, 1.0f) * 0.5f, 1e-4f);
    }
}

TEST_F(MaterialAnimatorsTest, TinterPicksAmongTheEnabledColoursAtEveryEnablingWithoutGrowing)
{
    auto& object = AddImage("Tinted");
    auto& child = AddImage("Child", &object);
    // An inactive child is tinted only if the search through the children includes inactive
    // objects.
    child.SetActive(false);
    auto& tinter = object.AddComponent<RandomSpriteColourTinter>();
    // Leaves green and blue on, so index 0 must mean green and index 1 blue.
    tinter._useWhite = tinter._useRed = tinter._useOrange = tinter._useYellow = tinter._useIndigo = tinter._useViolet
        = false;
    tinter._assignTintToAllChildren = true;
    StepFrames(1);
    std::map<int, int> picks;
    for (int i = 0; i < 400; ++i) {
        // Switching the component off and on runs OnEnable right away, so each round makes a new
        // draw without stepping a frame.
        tinter.SetEnabled(false);
        tinter.SetEnabled(true);
        ASSERT_EQ(tinter.ColorList().size(), 2u) << "the list is made afresh";
        ++picks[tinter.RandNum()];
        const uikit::Color32 expected = tinter.RandNum() == 0 ? tinter._green : tinter._blue;
        EXPECT_EQ(uikit::ToColor32(object.GetComponent<uikit::Image>()->GetColor()), expected);
        EXPECT_EQ(uikit::ToColor32(child.GetComponent<uikit::Image>()->GetColor()), expected) << "inactive child too";
    }
    // An even draw gives about 200 of each with a standard deviation of 10, so 150 is five
    // deviations off and a fair draw practically never fails.
    EXPECT_GT(picks[0], 150);
    EXPECT_GT(picks[1], 150);

    // No colour enabled: nothing to draw, the colour stays.
    tinter._useGreen = tinter._useBlue = false;
    // A grey that is none of the tints, so any assignment would show.
    object.GetComponent<uikit::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
    tinter.AddRandomTintToImage();
    EXPECT_EQ(object.GetComponent<uikit::Image>()->GetColor(), (uikit::Color {0.5f, 0.5f, 0.5f, 1}));
}

// Holds on to the original material, to prove that the component writes to its copy and leaves the
// original alone.
TEST_F(MaterialAnimatorsTest, MaterialPropertyFollowsTheAnimatedValueOnItsOwnCopy)
{
    auto shared = std::make_shared<uikit::Material>("UI/Dissolve");
    auto& object = AddImage("Animated");
    auto& image = *object.GetComponent<uikit::Image>();
    image.SetMaterial(shared);
    auto& control = object.AddComponent<ControlMaterialPropertyWithAnimation>();
    control.PropertyName = "_Amount";
    control._defaultValue = 0.1f;
    // Start runs in this step: it sets isAnimating, which is false by default, and swaps the copy
    // in.
    StepFrames(1);
    EXPECT_TRUE(control.isAnimating);
    ASSERT_NE(image.GetMaterial(), shared) << "a copy of its own";
    control.animationValue = 0.7f;
    StepFrames(1);
    EXPECT_EQ(image.GetMaterial()->GetFloat("_Amount"), 0.7f);
    EXPECT_FALSE(shared->HasProperty("_Amount"));
    // Disabling writes the default at once; no frame is stepped in between.
    control.SetEnabled(false);
    EXPECT_EQ(image.GetMaterial()->GetFloat("_Amount"), 0.1f);

    auto& blank = AddImage("Blank");
    blank.AddComponent<ControlMaterialPropertyWithAnimation>();
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "Property Name field is blank on ControlMatrialPropertyWithAnimation component on Blank. This "
                  "won't work."),
        1u);
}

// Calls DoUpdate directly and needs no frames, because the component has no lifecycle steps of its
// own.
TEST_F(MaterialAnimatorsTest, FaceControllerShowsTheChosenShapesAndMirrorsParts)
{
    auto& rig = World().CreateGameObject("Rig");
    auto& face = rig.AddComponent<Character_FaceController>();
    auto shape = [&](const std::string& name) {
        return engine::Handle<uikit::Transform>(&World().CreateGameObject(name, &rig).AddComponent<uikit::Transform>());
    };
    for (int i = 0; i < 5; ++i) {
        face._leftEyeShapes.push_back(shape("L" + std::to_string(i)));
        face._rightEyeShapes.push_back(shape("R" + std::to_string(i)));
    }
    for (int i = 0; i < 4; ++i) // fewer mouth shapes than it may name: only these are touched
        face._mouthShapes.push_back(shape("M" + std::to_string(i)));
    // The right leg's handle is left empty on purpose: mirroring has to pass over a part that is
    // not there.
    face._bodyTransform = shape("Body");
    face._leftLegTransform = shape("LeftLeg");
    face._leftEyeBlink = 2;
    face._rightEyeBlink = 4;
    // Index 5 is past the four mouth shapes, so none matches and all of them end at scale 0.
    face._mouthPicker = 5;
    face._flipCharacter = true;
    face.DoUpdate();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(face._leftEyeShapes[i]->LocalScale().X, i == 2 ? 1 : 0) << i;
        EXPECT_EQ(face._rightEyeShapes[i]->LocalScale().X, i == 4 ? 1 : 0) << i;
    }
    for (const auto& mouth : face._mouthShapes)
        EXPECT_EQ(mouth->LocalScale(), (uikit::Vector3 {0, 0, 0}));
    EXPECT_EQ(face._bodyTransform->LocalScale(), (uikit::Vector3 {1, -1, 1}));
    EXPECT_EQ(face._leftLegTransform->LocalScale(), (uikit::Vector3 {1, 1, 1}));

    // With the controller off, the picked indices no longer count and every shape returns to full
    // scale, the mouth shapes included.
    face._enableFaceController = false;
    face.DoUpdate();
    for (const auto& shapes : {face._leftEyeShapes, face._rightEyeShapes, face._mouthShapes})
        for (const auto& s : shapes)
            EXPECT_EQ(s->LocalScale(), (uikit::Vector3 {1, 1, 1}));
}

// Walks the bubble through hidden, visible and hidden again, repeating or misplacing calls to show
// that they change nothing.
TEST_F(MaterialAnimatorsTest, SpeechBubbleAppearsAndDisappearsOnlyFromTheOtherState)
{
    auto controller = std::make_shared<engine::AnimatorController>("Bubble");
    controller->Parameters = {{"Open", engine::AnimatorControllerParameterType::Trigger},
        {"Close", engine::AnimatorControllerParameterType::Trigger},
        {"Hide", engine::AnimatorControllerParameterType::Bool}};
    auto& bubble = AddImage("Bubble");
    auto dissolve = std::make_shared<uikit::Material>("UI/Dissolve");
    bubble.GetComponent<uikit::Image>()->SetMaterial(dissolve);
    auto& textObject = uikit::testing::AddRect(World(), bubble, "Text", {});
    auto& text = textObject.AddComponent<uikit::Text>();
    text.SetText("Roll the dice!");
    text.SetColor({0.1f, 0.2f, 0.3f, 1});
    auto& master = World().CreateGameObject("Master");
    master.SetActive(false);
    auto& module = bubble.AddComponent<SpeechBubbleDisolveModule>();
    // Each call makes a separate Animator on the shared controller, so the triggers and the Hide
    // flag of one do not affect another.
    auto animator = [&](const char* name) {
        auto& a = World().CreateGameObject(name).AddComponent<engine::Animator>();
        a.SetRuntimeAnimatorController(controller);
        return engine::Handle<engine::Animator>(&a);
    };
    module._tailAnimationController = animator("Tail");
    module._shadowAnimationController = animator("Shadow");
    module._bubbleAnimationController = animator("BubbleAnimator");
    module._dissolveAnimationController = animator("Dissolve");
    module._dazuMaster = &master;
    module._text = &text;
    // Start runs here and picks up the material and the text colour, so both had to be set before
    // this step.
    StepFrames(1);

    module.PlayDisappearAnimation(); // never appeared: nothing
    EXPECT_EQ(text.GetColor(), (uikit::Color {0.1f, 0.2f, 0.3f, 1}));
    module.PlayAppearAnimation();
    EXPECT_TRUE(module.IsVisible());
    EXPECT_TRUE(master.ActiveSelf());
    EXPECT_FALSE(module._tailAnimationController->GetBool("Hide"));
    // Red serves as a marker: a second appearance that was not ignored would put the saved colour
    // back.
    text.SetColor({1, 0, 0, 1});
    module.PlayAppearAnimation(); // already visible: ignored, the colour is not restored again
    EXPECT_EQ(text.GetColor(), (uikit::Color {1, 0, 0, 1}));

    module.AnimationProgress = 0.6f;
    StepFrames(1);
    EXPECT_EQ(dissolve->GetFloat("_AnimationProgress"), 0.6f);
    module.PlayDisappearAnimation();
    EXPECT_FALSE(module.IsVisible());
    EXPECT_EQ(text.GetColor(), (uikit::Color {0, 0, 0, 0}));
    EXPECT_TRUE(module._shadowAnimationController->GetBool("Hide"));
    // Read from the test's own material pointer, which works because the module writes to the
    // image's material and not to a copy.
    const uikit::Vector4 tiling = dissolve->GetVector("_AnimationMap_ST");
    EXPECT_FLOAT_EQ(tiling.X, text.PreferredWidth() / 10);
    EXPECT_FLOAT_EQ(tiling.Y, text.PreferredHeight() / 10);
    EXPECT_TRUE(master.ActiveSelf()) << "the character stays until hidden";
    module.HideDicemaster();
    EXPECT_FALSE(master.ActiveSelf());
    // The bubble is already hidden here, yet the value must still reach the material, as the
    // closing dissolve depends on it.
    module.AnimationProgress = 0.9f;
    StepFrames(1);
    EXPECT_EQ(dissolve->GetFloat("_AnimationProgress"), 0.9f) << "fed every frame once it has appeared";
}

} // namespace
} // namespace ruvo::ui
