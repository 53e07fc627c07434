/*
 * Presses a simulated finger on real buttons and checks what the press effects do to scale, label
 * position, sprite, colour and animator state. The base fixture builds the screen, event system,
 * finger and one button; a test adds the effect it needs, steps a frame, then alternates pointer
 * actions with spans of game time. A press reaches the effects by two routes: pointer events from
 * the finger, and the framework input, whose snapshot reads the fixture's Held flag. The two have
 * to change together, which Down and Up see to. Timed effects are sampled midway and after their
 * end, while the other effects are mostly checked straight after the pointer action.
 */
#include "ui/widgets/PressEffects.h"

#include "platform/engine/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/TestPointer.h"
#include "testing/TriggerController.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ruvo::ui {
namespace {

// A 1000 x 800 screen with a button "Canvas/Button" (200 x 100 at the centre) under a finger, and the framework host
// whose input reports the finger as held while it is down.
class PressEffectsTest : public ruvo::testing::EngineFixture {
protected:
    PressEffectsTest()
    {
        // With 50 ms frames, a 0.2 s shrink takes four frames and 0.1 s is exactly its middle, so
        // the scales expected below can be worked out by hand.
        FrameInterval = std::chrono::milliseconds(50);
        WidgetTypes::Register(engine::TypeRegistry::Shared()); // the state broadcast finds its receivers by name
        TandriApplication::ResetAfterShutdown(); // an earlier test's world took its host along
        (void)TandriApplication::Instance();
        // The source captures the fixture and reads Held whenever it is asked, so changing the
        // flag is enough to change what the framework input reports.
        if (auto* input = World().FindObjectOfType<TandriInput>(true))
            input->Source = [this] { return TandriInput::PointerSnapshot {true, Held, {0, 0}, {}}; };
        ButtonObject = &uikit::testing::AddRect(
            World(), canvas, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        ButtonObject->AddComponent<uikit::Image>();
        Button = &ButtonObject->AddComponent<uikit::Button>();
        // The added components get one frame before a test body touches them; tests that add an
        // effect of their own step another frame for the same reason.
        StepFrames(1);
    }

    uikit::Transform& Own() { return *uikit::Transform::Of(*ButtonObject); }
    float ScaleX() { return Own().LocalScale().X; }
    void Down()
    {
        // Held changes before the event is sent, so a handler that asks the framework input during
        // the event already sees the pointer as held. Up keeps the same order for the release.
        Held = true;
        finger.Down(finger.CentreOf("Canvas/Button"));
    }
    void Up()
    {
        Held = false;
        finger.Up();
    }
    // The button covers x 400 to 600 and y 350 to 450 of the screen, so this point near a corner
    // is well clear of it.
    uikit::Vector2 Outside() const { return {20, 20}; }

    // Declaration order matters from here on: members are built top to bottom and destroyed in
    // reverse. The event system takes the UI system and the finger takes the event system, so each
    // must come after what it refers to. The canvas must exist before the constructor body hangs
    // the button on it.
    uikit::ScopedScreen screenFacts {{1000, 800, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 1000, 800}}};
    uikit::UiSystem ui {World()};
    uikit::EventSystem events {World(), ui};
    ruvo::testing::TestPointer finger {*this, events};
    engine::GameObject& canvas = uikit::testing::AddCanvas(World());
    engine::GameObject* ButtonObject = nullptr;
    uikit::Button* Button = nullptr;
    bool Held = false;
};

TEST_F(PressEffectsTest, AnEarlyReleaseGrowsBackFromWhereTheShrinkHadGotOverAFullDuration)
{
    auto& effect = ButtonObject->AddComponent<ShrinkOnPressGrowOnRelease>();
    StepFrames(1);
    Down();
    AdvanceTime(0.1);
    // Half of the 0.2 s duration covers half of the way from 1 to 0.8. One frame moves the scale
    // by 0.05, so the tolerance of 0.011 still catches a frame too many or too few.
    EXPECT_NEAR(ScaleX(), 0.9f, 0.011f);
    EXPECT_NEAR(Own().LocalScale().Y, ScaleX(), 1e-6);
    // The way back is measured from the scale actually reached: from 0.9, half of the duration
    // leads to 0.95. A grow that started at the full down scale would give 0.9 here instead.
    const float from = ScaleX();
    Up();
    AdvanceTime(0.1);
    EXPECT_NEAR(ScaleX(), from + (1 - from) / 2, 0.011f); // half of the way back after half the duration
    AdvanceTime(0.15);
    // By now 0.25 s have passed since the release, more than the duration, and the comparison is
    // exact: the last step has to land on 1 without a rounding remainder.
    EXPECT_EQ(Own().LocalScale(), (engine::Vector3 {1, 1, 1}));

    // Held to the end, it stops exactly on the down scale; leaving the button grows it back.
    effect.SetDownScaleY(0.5f);
    Down();
    AdvanceTime(0.3);
    EXPECT_EQ(Own().LocalScale(), (engine::Vector3 {0.8f, 0.5f, 1}));
    finger.MoveTo(Outside());
    AdvanceTime(0.3);
    EXPECT_EQ(Own().LocalScale(), (engine::Vector3 {1, 1, 1}));
    Up();
}

TEST_F(PressEffectsTest, ANonInteractableControlDoesNotShrinkAndGrowsBackOnlyWhenAllowedTo)
{
    // Both rounds are the same but for the flag: with false the release leaves 0.6 alone, with
    // true it grows the button back to 1.
    for (bool releaseIfNotInteractable : {false, true}) {
        auto& effect = ButtonObject->AddComponent<ShrinkOnPressGrowOnRelease>();
        effect._releaseIfNotInteractable = releaseIfNotInteractable;
        StepFrames(1);
        Button->SetInteractable(false);
        // 0.6 differs from both the rest scale of 1 and the down scale of 0.8, so a shrink that
        // ran in spite of the disabled button would show.
        Own().SetLocalScale({0.6f, 0.6f, 1}); // left small by something else
        Down();
        AdvanceTime(0.3);
        EXPECT_EQ(ScaleX(), 0.6f) << releaseIfNotInteractable;
        Up();
        AdvanceTime(0.3);
        EXPECT_EQ(ScaleX(), releaseIfNotInteractable ? 1.0f : 0.6f) << releaseIfNotInteractable;
        // The second round needs a button with a single effect, interactable and at rest; a
        // leftover effect with the flag off would react to the same presses.
        World().Destroy(&effect);
        Button->SetInteractable(true);
        Own().SetLocalScale({1, 1, 1});
        StepFrames(1);
    }
}

TEST_F(PressEffectsTest, WithCanShrinkOffNothingMovesAndAShrunkElementWaitsForTheNextRelease)
{
    auto& effect = ButtonObject->AddComponent<ShrinkOnPressGrowOnRelease>();
    StepFrames(1);
    Down();
    AdvanceTime(0.3);
    // The switch goes off after the shrink has finished but before the release, so the release is
    // ignored and the button stays at 0.8.
    effect.SetCanShrink(false);
    Up();
    AdvanceTime(0.3);
    EXPECT_EQ(ScaleX(), 0.8f);
    Down();
    Up();
    AdvanceTime(0.3);
    EXPECT_EQ(ScaleX(), 0.8f);
    // Switching shrinking back on does not move anything by itself; the scale changes once Play
    // runs.
    effect.SetCanShrink(true);
    EXPECT_EQ(ScaleX(), 0.8f);
    auto play = TandriApplication::StartApplicationCoroutine(effect.Play()); // a tap returns it to rest
    AdvanceTime(0.3);
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(play.IsRunning());
}

TEST_F(PressEffectsTest, AShrinkRunsOnTheHostWhileTheElementIsHiddenAndEndsWithItsComponent)
{
    auto& effect = ButtonObject->AddComponent<ShrinkOnPressGrowOnRelease>();
    StepFrames(1);
    // The handler is called directly, so the shrink starts without any pointer event and the
    // object can be hidden at once.
    effect.OnPlayerPressed();
    // A routine tied to the hidden object would stall near 1. Reaching 0.8 during these 0.3 s
    // shows that the shrink runs elsewhere.
    ButtonObject->SetActive(false);
    AdvanceTime(0.3);
    EXPECT_EQ(ScaleX(), 0.8f);
    ButtonObject->SetActive(true);
    effect.OnPlayerReleased();
    AdvanceTime(0.1);
    const float midway = ScaleX();
    // Only the component goes; the button stays, so its scale can still be read. The grow is
    // halfway through its 0.2 s, and any further step would move the scale away from midway.
    World().Destroy(&effect);
    AdvanceTime(0.3);
    EXPECT_EQ(ScaleX(), midway);
}

TEST_F(PressEffectsTest, ATapShrinksToFourFifthsAndBackInTwoFifthsOfASecondEndingAtExactlyOne)
{
    auto& effect = ButtonObject->AddComponent<ShrinkTappedAnimation>();
    StepFrames(1);
    const double start = World().GetTime().ScaledTime();
    auto play = TandriApplication::StartApplicationCoroutine(effect.Play());
    AdvanceTime(0.2);
    EXPECT_NEAR(ScaleX(), 0.8f, 0.011f);
    double lowest = ScaleX();
    // The limit of one second of game time turns a routine that never ends into a failed check
    // instead of an endless loop.
    while (play.IsRunning() && World().GetTime().ScaledTime() - start < 1) {
        StepFrames(1);
        // The lowest scale seen is kept because the turning point may fall on a frame other than
        // the one sampled at 0.2 s.
        lowest = std::min<double>(lowest, ScaleX());
    }
    // 0.4 s of motion; each awaited hand-over between the routines is seen a frame later, and a 0.2 s float limit
    // can take one frame more than 0.2 s of frames.
    const double total = World().GetTime().ScaledTime() - start;
    EXPECT_GE(total, 0.4);
    // Four spare frames of 50 ms allow up to 0.6 s; the 1e-9 absorbs the rounding of summed frame
    // times.
    EXPECT_LE(total, 0.4 + 4 * 0.05 + 1e-9);
    EXPECT_NEAR(lowest, 0.8, 1e-6);
    EXPECT_EQ(Own().LocalScale(), (engine::Vector3 {1, 1, 1}));
}

// Adds a label below the button and an effect that moves it. The base constructor has already run,
// so ButtonObject is valid here. The target is assigned before the first frame, and the label
// rests at y 0 and sinks to -4.
class ButtonTextMoveOnPressTest : public PressEffectsTest {
protected:
    ButtonTextMoveOnPressTest()
    {
        auto& label = uikit::testing::AddRect(World(), *ButtonObject, "Label", {});
        Label = uikit::RectTransform::Of(label);
        Effect = &ButtonObject->AddComponent<ButtonTextMoveOnPress>();
        Effect->_targetTransform = Label;
        StepFrames(1);
    }

    float LabelY() const { return Label->AnchoredPosition().Y; }

    uikit::RectTransform* Label = nullptr;
    ButtonTextMoveOnPress* Effect = nullptr;
};

TEST_F(ButtonTextMoveOnPressTest, TheLabelSinksWhilePressedAndFollowsAHeldPointerOffAndBackOn)
{
    Down();
    EXPECT_EQ(LabelY(), -4);
    EXPECT_TRUE(Effect->IsDepressed());
    finger.MoveTo(Outside());
    EXPECT_EQ(LabelY(), 0);
    // No new press is sent. The label sinks again because the pointer enters while the framework
    // input still reports it as held.
    finger.MoveTo(finger.CentreOf("Canvas/Button"));
    EXPECT_EQ(LabelY(), -4);
    finger.MoveTo(Outside());
    Up(); // released outside: never left lowered
    EXPECT_EQ(LabelY(), 0);
    EXPECT_FALSE(Effect->IsDepressed());

    // Hovering without a held pointer does not press it.
    finger.MoveTo(finger.CentreOf("Canvas/Button"));
    EXPECT_EQ(LabelY(), 0);
}

TEST_F(ButtonTextMoveOnPressTest, ADisabledButtonShowsItsLabelSunkAndAPressDoesNothing)
{
    Button->SetInteractable(false);
    Effect->UpdateDueToInteractability();
    EXPECT_EQ(LabelY(), -4);
    // A second update must not lower the label again, which would put it at -8.
    Effect->UpdateDueToInteractability(); // only once
    EXPECT_EQ(LabelY(), -4);
    // The label is already down, so a press that counted would show as -8 and a release that
    // counted as 0.
    Down();
    Up();
    EXPECT_EQ(LabelY(), -4);
    Button->SetInteractable(true);
    Effect->UpdateDueToInteractability();
    EXPECT_EQ(LabelY(), 0); // back at rest, not above it
    Down();
    EXPECT_EQ(LabelY(), -4);
    Up();
}

// The label is a child of the button and covers its centre, where the finger lands. The swap
// therefore receives the press, and the button's own state shows whether it was handed on.
TEST_F(PressEffectsTest, AColourSwapHighlightsTheTextsAndPassesThePressOnToTheButtonBehindThem)
{
    auto& label = uikit::testing::AddRect(
        World(), *ButtonObject, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 60}});
    label.SetActive(false); // its settings before it wakes
    auto& text = label.AddComponent<uikit::Text>();
    text.SetColor({0.1f, 0.1f, 0.1f, 1});
    auto& swap = label.AddComponent<ButtonColorSwap>();
    swap._mainText = &text;
    label.SetActive(true);
    StepFrames(1);
    Down(); // lands on the label, which takes the press first
    EXPECT_EQ(text.GetColor(), swap._mainTextColorHighlight);
    EXPECT_EQ(Button->CurrentSelectionState(), uikit::Selectable::SelectionState::Pressed);
    Up();
    EXPECT_EQ(text.GetColor(), (uikit::Color {0.1f, 0.1f, 0.1f, 1}));
    // Just the end of the press is checked, not which state the button takes with the finger still
    // over it.
    EXPECT_NE(Button->CurrentSelectionState(), uikit::Selectable::SelectionState::Pressed);
}

TEST_F(PressEffectsTest, AStateUpdateBroadcastsThePressToTheSpriteAndTextBindingsBelowIt)
{
    auto own = std::make_shared<uikit::Sprite>();
    auto highlighted = std::make_shared<uikit::Sprite>();
    auto& icon = uikit::testing::AddRect(World(), *ButtonObject, "Icon", {});
    auto& image = icon.AddComponent<uikit::Image>();
    image.SetSprite(own);
    auto& sprite = icon.AddComponent<ButtonSpriteBinding>();
    sprite.Normal = std::make_shared<uikit::Sprite>(); // replaced at start by the image's own
    sprite.Highlighted = highlighted;
    auto& caption = uikit::testing::AddRect(World(), *ButtonObject, "Caption", {});
    auto& text = caption.AddComponent<uikit::Text>();
    text.SetColor({0, 0, 0, 1});
    caption.AddComponent<ButtonTextColorBinding>();
    // The update sits on the button while both bindings sit on its children, so the state has to
    // travel down the hierarchy to reach them.
    auto& update = ButtonObject->AddComponent<ButtonStateUpdate>();
    StepFrames(1);

    Down();
    EXPECT_EQ(update.CurrentState(), ButtonStateUpdate::ButtonState::PRESSED);
    EXPECT_EQ(image.GetSprite(), highlighted);
    EXPECT_EQ(text.GetColor(), (uikit::Color {230 / 255.0f, 245 / 255.0f, 1, 1}));
    Up();
    EXPECT_EQ(update.CurrentState(), ButtonStateUpdate::ButtonState::NORMAL);
    EXPECT_EQ(image.GetSprite(), own);
    EXPECT_EQ(text.GetColor(), (uikit::Color {0, 0, 0, 1}));
}

TEST_F(PressEffectsTest, AnImageSwapNeedsBothSpritesAndADrivenColourTintsWhileHeld)
{
    auto own = std::make_shared<uikit::Sprite>();
    auto& image = *ButtonObject->GetComponent<uikit::Image>();
    image.SetSprite(own);
    auto& swap = ButtonObject->AddComponent<ButtonImageSwap>();
    swap._image = &image;
    swap._highlightSprite = std::make_shared<uikit::Sprite>();
    auto& caption = uikit::testing::AddRect(World(), *ButtonObject, "Caption", {});
    auto& text = caption.AddComponent<uikit::Text>();
    text.SetColor({0, 0, 1, 1});
    Button->Colors.PressedColor = {0.5f, 0.5f, 0.5f, 1};
    auto& driven = ButtonObject->AddComponent<ButtonDrivenColor>();
    driven._targetGraphics.emplace_back(&text);
    StepFrames(1);

    Down();
    // The highlight sprite alone is not enough, so the image keeps its sprite, while the colour
    // effect on the same press works independently.
    EXPECT_EQ(image.GetSprite(), own); // only one sprite set
    EXPECT_EQ(text.GetColor(), Button->Colors.PressedColor);
    Up();
    EXPECT_EQ(text.GetColor(), (uikit::Color {0, 0, 1, 1}));

    auto main = std::make_shared<uikit::Sprite>();
    swap.SetTextures(main, swap._highlightSprite);
    Down();
    EXPECT_EQ(image.GetSprite(), swap._highlightSprite);
    finger.MoveTo(Outside());
    // Once both sprites are set, leaving the button shows the main sprite given to SetTextures,
    // not the one the image had at first.
    EXPECT_EQ(image.GetSprite(), main);
    EXPECT_EQ(text.GetColor(), (uikit::Color {0, 0, 1, 1}));
    Up();
}

TEST_F(PressEffectsTest, ASpriteChangeShowsTheDownSpriteWhilePressedAndTheImagesOwnAfter)
{
    auto own = std::make_shared<uikit::Sprite>();
    auto down = std::make_shared<uikit::Sprite>();
    auto& image = *ButtonObject->GetComponent<uikit::Image>();
    image.SetSprite(own);
    auto& effect = ButtonObject->AddComponent<SpriteChangeOnPressGrowOnRelease>();
    effect._downSprite = down;
    StepFrames(1);
    Down();
    EXPECT_EQ(image.GetSprite(), down);
    Up();
    EXPECT_EQ(image.GetSprite(), own);
    // With the switch off, a press no longer changes the sprite, just as it no longer changes the
    // scale in the shrinking effect.
    effect.SetCanShrink(false);
    Down();
    EXPECT_EQ(image.GetSprite(), own);
    Up();
}

TEST_F(PressEffectsTest, AnAnimatedButtonKeepsItsPressedLookWhileAHeldPointerWandersOff)
{
    auto controller = ruvo::testing::TriggerController({"Normal", "Highlighted", "Pressed", "Selected", "Disabled"},
        {{"Normal", "Normal"}, {"Highlighted", "Highlighted"}, {"Pressed", "Pressed"}, {"Selected", "Selected"},
            {"Disabled", "Disabled"}});
    // Centred 300 to the right, this button covers x 700 to 900 and does not overlap the fixture's
    // button.
    auto& object = uikit::testing::AddRect(
        World(), canvas, "Animated", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {200, 100}});
    object.AddComponent<uikit::Image>();
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    auto& button = object.AddComponent<AnimatedButton>();
    StepFrames(1);
    // The test never sets the transition mode, so the component itself must have chosen it.
    EXPECT_EQ(button.TransitionMode, uikit::Selectable::Transition::Animation);
    auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0).Name; };

    // Down would aim at the fixture's button, so its two steps are written out here in the same
    // order.
    Held = true;
    finger.Down(finger.CentreOf("Canvas/Animated"));
    StepFrames(1);
    EXPECT_EQ(state(), "Pressed");
    finger.MoveTo(Outside());
    StepFrames(1);
    EXPECT_EQ(state(), "Pressed");
    Up();
    StepFrames(1);
    EXPECT_NE(state(), "Pressed");
}

TEST_F(PressEffectsTest, ThePressEffectsBindingsSwitchShrinkingAndOverrideOnlyTheTimingTheyCarry)
{
    auto& effect = ButtonObject->AddComponent<ShrinkOnPressGrowOnRelease>();
    auto& data = ButtonObject->AddComponent<ShrinkOnPressGrowOnReleaseDataBinding>();
    auto& flag = ButtonObject->AddComponent<ShrinkOnPressGrowOnReleaseBinding>();
    StepFrames(1);
    // An empty field leaves the effect's setting alone: here only the vertical down scale changes,
    // while 0.2 s and 0.8 remain.
    data.ReceiveValue(engine::Value::Boxed(ShrinkOnPressGrowOnReleaseData {std::nullopt, std::nullopt, 0.5f}));
    EXPECT_EQ(effect.Duration(), 0.2f);
    EXPECT_EQ(effect.DownScaleX(), 0.8f);
    EXPECT_EQ(effect.DownScaleY(), 0.5f);
    data.ReceiveValue(engine::Value(3)); // not a record: ignored
    data.ReceiveValue(engine::Value::Boxed(ShrinkOnPressGrowOnReleaseData {0.4f, 0.9f, std::nullopt}));
    EXPECT_EQ(effect.Duration(), 0.4f);
    EXPECT_EQ(effect.DownScaleX(), 0.9f);
    // The 0.5 comes from the first record and survives the second, which has no value for it.
    EXPECT_EQ(effect.DownScaleY(), 0.5f);
    flag.ReceiveValue(engine::Value(false));
    EXPECT_FALSE(effect.CanShrink());
    flag.ReceiveValue(engine::Value(true));
    EXPECT_TRUE(effect.CanShrink());
}

} // namespace
} // namespace ruvo::ui
