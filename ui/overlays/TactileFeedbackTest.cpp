/*
 * Checks the feedback event's arithmetic, the bubble's life from message to fade-out, and the
 * message that a locked button raises. The event tests need no world. The bubble fixture builds a
 * view with an animator below it and a small controller, then raises domain events and reads the
 * animator's state after stepping frames. The last test listens for the event itself and compares
 * a tap on a disabled button with one on an enabled button.
 */
#include "ui/overlays/TactileFeedback.h"

#include "platform/ui/Selectable.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// The rate is one divided by the display time: 2 seconds read as 0.5. A time of 0 reads as 0 and
// is not divided by.
TEST(TactileFeedbackEventTest, IdleTimeReadsAsThePlaybackRateOfTheDisplayTime)
{
    TactileFeedbackEvent request;
    EXPECT_EQ(request.IdleTime(), 1.0f);
    EXPECT_FLOAT_EQ(request.TintAlpha, 0.678f);
    EXPECT_EQ(request.VerticalOffset, 0.0f);
    request.SetIdleTime(2);
    EXPECT_EQ(request.IdleTime(), 0.5f);
    request.SetIdleTime(0);
    EXPECT_EQ(request.IdleTime(), 0.0f);
    // Automatic time without a message, or before the settings exist: a rate of 0 (the bubble waits for a tap).
    request.GenerateTimeAutomatically = true;
    EXPECT_EQ(request.IdleTime(), 0.0f);
    request.Message = "Gift already claimed";
    EXPECT_EQ(request.GeneratedTime(), 0.0f);
}

// Tags are removed first, then the text is split at runs of white space, and empty pieces count.
// So " two words " gives an empty piece, two words and another empty piece, 4 in all, and a lone
// sprite tag leaves one empty piece, counted as 1.
TEST(TactileFeedbackEventTest, WordsAreCountedOutsideInlineTags)
{
    const struct {
        const char* Message;
        int Words;
    } cases[] = {
        {"<b>Gift</b> claimed", 2},
        {"Gift\n\nclaimed", 2},
        {"<sprite name=coin>", 1},
        {" two words ", 4},
        {"one", 1},
        {"a  <i>b</i>\tc", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TactileFeedbackEvent::WordCountWithoutImagesAndFormatting(c.Message), c.Words) << c.Message;
}

// A bubble whose animator goes Hidden -> TextBubbleFadeIn (on "FadeTrigger") -> TextBubbleFadeIdle (after the fade)
// -> FadeOut (on "StopTrigger").
class TactileFeedbackTest : public testing::OverlayFixture {
protected:
    TactileFeedbackTest()
    {
        auto& canvas = World().CreateGameObject("Canvas");
        canvas.AddComponent<uikit::RectTransform>();
        auto& bubble = World().CreateGameObject("Bubble");
        bubble.SetParent(&canvas);
        Rect = &bubble.AddComponent<uikit::RectTransform>();
        // Gives the bubble a resting place away from zero, since ProcessEvent takes an all-zero
        // position as not yet read.
        Rect->SetAnchoredPosition({0, 200});
        // The animator sits on a child because the view model searches for it below itself.
        auto& clip = World().CreateGameObject("Clip");
        clip.SetParent(&bubble);
        Bubble = &clip.AddComponent<engine::Animator>();
        Feedback = &bubble.AddComponent<TactileFeedbackViewModel>();
        StepFrames(3); // the animator gets its controller in the second frame
        // No controller has been set yet, so DeactivateWhenAnimatorReady is still waiting and the
        // bubble is still active.
        EXPECT_TRUE(bubble.ActiveSelf());
        Bubble->SetRuntimeAnimatorController(BubbleController());
        // Once the controller is there, the waiting routine goes on and hides the bubble, so each
        // test starts with a hidden one.
        StepFrames(2);
    }

    // States are addressed by their place in the list: 1 is the fade-in and 2 the idle state. The
    // idle state has no timed exit here, so a test can stay in it as long as it likes.
    static std::shared_ptr<engine::AnimatorController> BubbleController()
    {
        engine::AnimatorControllerParameter idle {"IdleTime", engine::AnimatorControllerParameterType::Float};
        engine::AnimatorControllerParameter fade {"FadeTrigger", engine::AnimatorControllerParameterType::Trigger};
        engine::AnimatorControllerParameter stop {"StopTrigger", engine::AnimatorControllerParameterType::Trigger};
        auto controller
            = Controller({"Hidden", "TextBubbleFadeIn", "TextBubbleFadeIdle", "FadeOut"}, {idle, fade, stop});
        auto& states = controller->Layers[0].States;
        // Has no condition: it is taken when the fade-in has played to its end.
        states[1].Transitions.push_back({"TextBubbleFadeIdle", {}, true, 1});
        states[1].Transitions.push_back({"FadeOut", {{engine::AnimatorConditionMode::If, "StopTrigger"}}});
        states[2].Transitions.push_back({"FadeOut", {{engine::AnimatorConditionMode::If, "StopTrigger"}}});
        // Starts from any state, so a new message can restart the bubble while it is still fading
        // out. The tests below rely on this when they call Show again without waiting.
        controller->Layers[0].AnyStateTransitions.push_back(
            {"TextBubbleFadeIn", {{engine::AnimatorConditionMode::If, "FadeTrigger"}}});
        return controller;
    }

    std::string State() const { return Bubble->GetCurrentAnimatorStateInfo(0).Name; }
    // Goes through DomainEvents and not through ProcessEvent, so the subscription made in Start is
    // tested as well. The display time of 4 seconds becomes the rate 0.25.
    static void Show(const std::string& message, float offset = 0)
    {
        TactileFeedbackEvent request;
        request.Message = message;
        request.SetIdleTime(4);
        request.TintAlpha = 0.5f;
        request.VerticalOffset = offset;
        DomainEvents::Raise(request);
    }

    uikit::RectTransform* Rect = nullptr;
    engine::Animator* Bubble = nullptr;
    TactileFeedbackViewModel* Feedback = nullptr;
};

TEST_F(TactileFeedbackTest, AMessageShowsTheBubbleAtItsRestingPlacePlusThisMessagesOffset)
{
    EXPECT_FALSE(Feedback->GetGameObject().ActiveSelf()); // hidden once its animator was ready
    DomainEvents::Raise(HideTacticleFeedbackEvent::Instance()); // an inactive bubble ignores it
    // Read while the bubble is still hidden, before any offset has been applied.
    const engine::Vector3 resting = Rect->Position();

    Show("Added to favourites", 55);
    // No frame has been stepped since the event, so activation, text, tint, rate and position must
    // all be set within the call that raises it.
    EXPECT_TRUE(Feedback->GetGameObject().ActiveSelf());
    EXPECT_EQ(Feedback->TactileFeedbackText(), "Added to favourites");
    EXPECT_EQ(Feedback->TintAlpha(), 0.5f);
    EXPECT_EQ(Bubble->GetFloat("IdleTime"), 0.25f);
    EXPECT_FLOAT_EQ(Rect->Position().Y, resting.Y + 55);
    StepFrames(1);
    EXPECT_EQ(State(), "TextBubbleFadeIn");

    // A second message without an offset returns to the resting place, which shows that the first
    // offset of 55 was not taken over into it.
    Show("No video available");
    EXPECT_FLOAT_EQ(Rect->Position().Y, resting.Y);
    EXPECT_EQ(Feedback->TactileFeedbackText(), "No video available");
}

TEST_F(TactileFeedbackTest, NavigatingOrAHideRequestStopsTheBubbleAndATapOnlyWhileIdle)
{
    Show("Gift already claimed");
    StepFrames(1);
    Feedback->TapToDismissToast(); // still fading in: a tap does nothing
    StepFrames(1);
    EXPECT_EQ(State(), "TextBubbleFadeIn");
    // A navigation change stops the bubble even during the fade-in, where the tap before it had no
    // effect.
    DomainEvents::Raise(RootViewChangedEvent {});
    StepFrames(1);
    EXPECT_EQ(State(), "FadeOut");

    Show("Gift already claimed");
    // Longer than the fade-in, so the bubble has reached its idle state and accepts a tap.
    AdvanceTime(1.2);
    EXPECT_EQ(State(), "TextBubbleFadeIdle");
    Feedback->TapToDismissToast();
    StepFrames(1);
    EXPECT_EQ(State(), "FadeOut");

    Show("Gift already claimed");
    AdvanceTime(1.2);
    DomainEvents::Raise(HideTacticleFeedbackEvent::Instance());
    StepFrames(1);
    EXPECT_EQ(State(), "FadeOut");
}

TEST_F(TactileFeedbackTest, TheBindingKeepsTheTextOfItsValue)
{
    auto& binding = World().CreateGameObject("Button").AddComponent<TactileFeedbackBinding>();
    binding.ReceiveValue(engine::Value(std::string("Locked until level 5")));
    EXPECT_EQ(binding.Message(), "Locked until level 5");
    binding.ReceiveValue(engine::Value(std::int32_t {12}));
    EXPECT_EQ(binding.Message(), "12");
}

class BlockedClickTest : public testing::BindingLibraryFixture { };

TEST_F(BlockedClickTest, AClickOnALockedButtonShowsItsFeedbackMessageInsteadOfTheCommand)
{
    std::vector<TactileFeedbackEvent> shown;
    // The handler takes the place of a bubble and records the events. It captures a local by
    // reference, so it is unregistered at the end of the test.
    auto handler = DomainEvents::RegisterDomainEventHandler<TactileFeedbackEvent>(
        [&](const TactileFeedbackEvent& request) { shown.push_back(request); });
    auto& locked = Element("Locked", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 400}, {100, 60}});
    auto& button = locked.AddComponent<uikit::Button>();
    auto& click = locked.AddComponent<ClickBinding>();
    click.methodName = "Tapped";
    locked.AddComponent<TactileFeedbackBinding>().propertyName = "Shown";
    model.SetShown(engine::Value(std::string("Locked until level 5")));
    // Gives the binding a frame to receive the text before the tap needs it.
    StepFrames(1);

    button.SetInteractable(false);
    finger.Tap("Canvas/Screen/Locked");
    EXPECT_TRUE(model.Calls.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Message, "Locked until level 5");
    EXPECT_FALSE(shown[0].GenerateTimeAutomatically);

    // The same element with its feedback binding still in place: once interactable, it calls the
    // command, and the number of recorded messages stays at 1.
    button.SetInteractable(true);
    finger.Tap("Canvas/Screen/Locked");
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"Tapped"}));
    EXPECT_EQ(shown.size(), 1u);
    DomainEvents::UnregisterDomainEventHandler<TactileFeedbackEvent>(*handler);
}

} // namespace
} // namespace ruvo::ui
