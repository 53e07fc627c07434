/*
 * Checks the tween, target, fade and audio bindings against real widgets on a small canvas,
 * stepping frames of 0.1 s so that intermediate values can be worked out by hand. Values are
 * handed straight to ReceiveValue and triggers to Fire, so no view model is involved.
 * TweenBindingTest supplies the element and resets the shared application and target registry;
 * AudioTriggerTest adds an audio manager with one known tag.
 */
#include "ui/bindings/TweenBindings.h"

#include "platform/media/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "services/app/AppConfig.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace ruvo::ui {
namespace {

class TweenBindingTest : public testing::EngineFixture {
protected:
    TweenBindingTest()
    {
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        // The target registry is static and outlives a test, so it is cleared both before and
        // after; a leftover registration would upset the reference counts checked below.
        TweenTargetsProvider::Clear();
        FrameInterval = std::chrono::milliseconds(100);
        Canvas = &uikit::testing::AddCanvas(World());
        Element = &uikit::testing::AddRect(World(), *Canvas, "Element", {});
    }
    ~TweenBindingTest() override
    {
        TweenTargetsProvider::Clear();
        TandriApplication::ResetAfterShutdown();
    }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Element = nullptr;
};

TEST_F(TweenBindingTest, TweenDescriptionsStartTheirTweenAndOtherValuesAreIgnored)
{
    auto& group = Element->AddComponent<uikit::CanvasGroup>();
    auto& image = Element->AddComponent<uikit::Image>();
    auto& rect = *uikit::RectTransform::Of(*Element);
    Element->AddComponent<TweenCanvasGroupAlphaInterpolated>();
    Element->AddComponent<TweenColorGraphic>();
    Element->AddComponent<TweenPosition>();
    auto& alpha = Element->AddComponent<TweenAlphaBinding>();
    auto& colour = Element->AddComponent<TweenColorGraphicBinding>();
    auto& position = Element->AddComponent<TweenPositionBinding>();
    StepFrames(1);
    // Set after the first frame and before the tween starts, because the position tween begins at
    // the current place: 10 + 0.25 * (50 - 10) = 20, then 10 + 0.75 * 40 = 40.
    rect.SetAnchoredPosition({10, 0});

    // One row per tween: read fetches the animated quantity, and first, later and end are its
    // values right after ReceiveValue, two frames on and after three more. For alpha from 0.2 to 1
    // that is 0.2 + 0.25 * 0.8 = 0.4, then 0.2 + 0.75 * 0.8 = 0.8, then 1.
    struct Case {
        const char* name;
        PropertyBinding* binding;
        engine::Value value;
        std::function<float()> read;
        float first, later, end;
    };
    // 0.4 s at 0.1 s a frame: a quarter of the way inside the start, three quarters two frames later.
    const Case cases[] = {
        {"alpha", &alpha, engine::Value::Boxed(TweenAlphaData {0.2f, 1.0f, 0.4f}), [&] { return group.Alpha; }, 0.4f,
            0.8f, 1.0f},
        {"colour", &colour, engine::Value::Boxed(TweenColorGraphicData {{0, 0, 0, 1}, {1, 0.5f, 0, 1}, 0.4f}),
            [&] { return image.GetColor().R; }, 0.25f, 0.75f, 1},
        {"position", &position, engine::Value::Boxed(TweenPositionData {{50, 20}, 0.4f}),
            [&] { return rect.AnchoredPosition().X; }, 20, 40, 50},
    };
    for (const Case& c : cases) {
        c.binding->ReceiveValue(c.value);
        // No frame has been stepped yet, so starting the tween must already apply its first
        // quarter.
        EXPECT_NEAR(c.read(), c.first, 1e-4) << c.name;
        StepFrames(2);
        EXPECT_NEAR(c.read(), c.later, 1e-4) << c.name;
        // One more frame would complete the 0.4 s; the extra two show that the end value holds.
        StepFrames(3);
        EXPECT_NEAR(c.read(), c.end, 1e-4) << c.name;
        // Another kind of value, or another tween's description, changes nothing.
        c.binding->ReceiveValue(1.5f);
        // This description is foreign to the alpha and colour bindings but valid for the position
        // binding, so that row is left out of the check and its jump is verified after the loop.
        c.binding->ReceiveValue(engine::Value::Boxed(TweenPositionData {{-5, -5}, 0}));
        if (c.binding != &position) {
            EXPECT_NEAR(c.read(), c.end, 1e-4) << c.name;
        }
    }
    EXPECT_EQ(rect.AnchoredPosition(), (uikit::Vector2 {-5, -5})); // a duration of 0: there at once
}

TEST_F(TweenBindingTest, TweenTargetDataMakesTheElementTheLandingPointOfItsIdentifier)
{
    // The object is inactive while the target is added, so that _context is set before the target
    // registers on activation.
    Element->SetActive(false);
    auto& target = Element->AddComponent<TweenTarget>();
    target._context = TweenTargetContext::Rewards;
    auto& binding = Element->AddComponent<TweenBinding>();
    Element->SetActive(true); // registers
    StepFrames(1);
    using Type = TweenTargetType;
    // The test never sets Type, so BonusRoll is the type a new target starts with.
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(TweenTargetContext::Rewards, Type::BonusRoll), &target);

    binding.ReceiveValue(engine::Value::Boxed(TweenTargetData {Type::Dynamic, "Stars"}));
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(TweenTargetContext::Rewards, Type::Dynamic, "Stars"), &target);
    // The identifier is part of the key: Dynamic without "Stars" finds nothing. The next line
    // shows the same for the context.
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(TweenTargetContext::Rewards, Type::Dynamic), nullptr);
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(TweenTargetContext::Maze, Type::Dynamic, "Stars"), nullptr);
    // The re-registration released under the new key: the old one stays registered.
    EXPECT_EQ(TweenTargetsProvider::GetReferenceCountForTweenTarget(TweenTargetContext::Rewards, Type::BonusRoll), 1);
    binding.ReceiveValue(engine::Value::Boxed(TweenTargetData {Type::Dynamic, "Gems"}));
    EXPECT_EQ(
        TweenTargetsProvider::GetReferenceCountForTweenTarget(TweenTargetContext::Rewards, Type::Dynamic, "Gems"), 1);
    // Moving on to "Gems" leaves "Stars" at a count of 1, just as the first move left BonusRoll.
    EXPECT_EQ(
        TweenTargetsProvider::GetReferenceCountForTweenTarget(TweenTargetContext::Rewards, Type::Dynamic, "Stars"), 1);

    auto& bare = uikit::testing::AddRect(World(), *Canvas, "Bare", {});
    // The value arrives before Start has run and is ignored, as the handle is empty. The warning
    // comes from Start in the next frame.
    bare.AddComponent<TweenBinding>().ReceiveValue(engine::Value::Boxed(TweenTargetData {}));
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Binding has no TweenTarget component"), 1u);
}

TEST_F(TweenBindingTest, SkipWaitStartsTheStagedFadeAtTheNextFrame)
{
    auto& part = uikit::testing::AddRect(World(), *Element, "Part", {});
    auto& image = part.AddComponent<uikit::Image>();
    auto& fade = Element->AddComponent<WaitAndFadeChildren>();
    // Ten seconds are 100 frames here, so a fade seen within the few frames of this test can only
    // come from the skip.
    fade._waitTime = 10;
    fade._fadeDuration = 0.5f;
    auto& skip = Element->AddComponent<SkipWaitAndFadeTriggerBinding>();
    StepFrames(3);
    EXPECT_FLOAT_EQ(image.GetColor().A, 1); // still waiting
    skip.Fire({});
    StepFrames(1);
    EXPECT_FLOAT_EQ(image.GetColor().A, 1); // the fade's first step is its start
    StepFrames(2);
    // Each frame takes 0.1 / 0.5 = 0.2 off the alpha, so two steps after the start it is 1 - 0.4 =
    // 0.6.
    EXPECT_NEAR(image.GetColor().A, 0.6f, 1e-4);
    // The fade has cleared the flag again by now; the binding only ever sets it.
    EXPECT_FALSE(fade.SkipWait);
    StepFrames(5);
    // The steps fall at 0, 0.1, 0.2, 0.3 and 0.4 s, so the last alpha written is 1 - 4 * 0.2 =
    // 0.2.
    EXPECT_NEAR(image.GetColor().A, 0.2f, 1e-4); // the last step's alpha stays
}

class AudioTriggerTest : public TweenBindingTest {
protected:
    AudioTriggerTest()
    {
        auto& holder = World().CreateGameObject("Audio");
        // The holder stays inactive until the source and the tag map are in place, so the manager
        // finds both when it wakes.
        holder.SetActive(false);
        Effects = &holder.AddComponent<media::AudioSource>();
        Manager = &holder.AddComponent<AudioManager>();
        Manager->_soundEffectTagMap = {{"button-click", Click, 0.5f}};
        holder.SetActive(true);
    }

    // Default member initialisers run before the constructor body, so the clip exists when the tag
    // map above takes it.
    std::shared_ptr<const media::AudioClip> Click = std::make_shared<media::AudioClip>("button-click", 1.0);
    media::AudioSource* Effects = nullptr;
    AudioManager* Manager = nullptr;
};

TEST_F(AudioTriggerTest, PlaysItsTagAndTakesAMissingNameFromTheSourceOnce)
{
    AppConfig::SetAudioEnabled(true);
    auto& named = Element->AddComponent<AudioTriggerBinding>();
    named._clipName = "button-click";
    auto& source = Element->AddComponent<media::AudioSource>();
    source.Clip = Click;
    auto& unnamed = Element->AddComponent<AudioTriggerBinding>();
    StepFrames(1);

    // The rows run in order and build on each other. The playing count is fresh for each row,
    // while warnings is the running total, which is why the last row still expects 1.
    struct Case {
        AudioTriggerBinding* binding;
        bool audioOn;
        std::size_t playing;
        std::size_t warnings;
    };
    const Case cases[] = {
        {&named, true, 1, 0},
        {&unnamed, true, 1, 1}, // takes "button-click" from the source, with a warning
        {&unnamed, true, 1, 1}, // kept: no second warning
        {&named, false, 0, 1},
    };
    for (const Case& c : cases) {
        // Clears the sounds of the previous row, so that OneShotCount reflects this trigger alone.
        Effects->Stop();
        AppConfig::SetAudioEnabled(c.audioOn);
        c.binding->Fire({});
        StepFrames(1);
        EXPECT_EQ(Effects->OneShotCount(), c.playing);
        EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "taking clip name from AudioSource"), c.warnings);
    }
    EXPECT_EQ(unnamed._clipName, "button-click");

    // Sound has to be on again, or the trigger would return before it reaches the warning. The
    // source's clip is removed so that the new binding has nothing to take a name from.
    AppConfig::SetAudioEnabled(true);
    source.Clip = nullptr;
    auto& silent = Element->AddComponent<AudioTriggerBinding>();
    silent.Fire({});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has no clip name specified"), 1u);
}

} // namespace
} // namespace ruvo::ui
