#include "ui/widgets/AudioManager.h"

#include "core/common/CommonServiceFactory.h"
#include "services/app/AppConfig.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/TweenTargets.h"

#include <gtest/gtest.h>

#include <functional>

namespace ruvo::ui {
namespace {

class AudioManagerTest : public testing::EngineFixture {
protected:
    AudioManagerTest()
    {
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        FrameInterval = std::chrono::milliseconds(100);
        auto& holder = World().CreateGameObject("Audio");
        holder.SetActive(false);
        Effects = &holder.AddComponent<media::AudioSource>();
        Music = &holder.AddComponent<media::AudioSource>();
        Music->SetLoop(true);
        Manager = &holder.AddComponent<AudioManager>();
        Manager->_soundEffectTagMap = {{"click", Clip("click"), 1}, {"coin", Clip("coin"), 0.5f}};
        Manager->_musicTagMap = {{"lobby", Clip("lobby"), 0.8f}, {"board", Clip("board"), 1}};
        holder.SetActive(true);
        StepFrames(1);
    }
    ~AudioManagerTest() override { TandriApplication::ResetAfterShutdown(); }

    static std::shared_ptr<const media::AudioClip> Clip(const char* name)
    {
        return std::make_shared<media::AudioClip>(name, 30.0);
    }
    std::string Playing() const { return Music->IsPlaying() ? Music->Clip->Name() : "-"; }

    media::AudioSource* Effects = nullptr;
    media::AudioSource* Music = nullptr;
    AudioManager* Manager = nullptr;
};

TEST_F(AudioManagerTest, EffectsPlayOncePerFrameAtItsEndAndRespectTheSetting)
{
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<AudioManager>(), Manager);
    EXPECT_FALSE(Manager->HasGameLoaded());
    DomainEvents::Raise(shell::PreloaderFinishedEvent {});
    EXPECT_TRUE(Manager->HasGameLoaded());
    Manager->Play("click");
    Manager->Play("click");
    Manager->Play("coin");
    EXPECT_EQ(Effects->OneShotCount(), 0u);
    StepFrames(1);
    EXPECT_EQ(Effects->OneShotCount(), 2u);

    Effects->Stop();
    Manager->Play("nothing");
    StepFrames(1);
    EXPECT_EQ(Effects->OneShotCount(), 0u);
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "Failed to find sound effect with the tag: nothing"), 1u);

    // A delayed effect asked for while sound was on still plays; nothing asked for while it is off does.
    Manager->Play("coin", 0.5f);
    AppConfig::SetAudioEnabled(false);
    Manager->Play("click");
    EXPECT_FALSE(Manager->PlayMusic("lobby", nullptr));
    AdvanceTime(0.7);
    EXPECT_EQ(Effects->OneShotCount(), 1u);
    EXPECT_EQ(Playing(), "-");
}

TEST_F(AudioManagerTest, OneMusicTrackWhoeverAskedOnlyStoppingChecksTheCaller)
{
    auto& screen = World().CreateGameObject("Screen");
    auto& other = World().CreateGameObject("Other");
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string playing;
    };
    const Step steps[] = {
        {"a music tag plays as music", [&] { Manager->Play("lobby"); }, "lobby"},
        {"the same track again goes on", [&] { Manager->PlayMusic("lobby", &screen); }, "lobby"},
        {"another caller does not stop it", [&] { Manager->StopMusic("lobby", &other); }, "lobby"},
        {"another tag does not stop it", [&] { Manager->StopMusic("board", &screen); }, "lobby"},
        {"its caller does", [&] { Manager->StopMusic("lobby", &screen); }, "-"},
        {"a new track replaces the old one",
            [&] {
                Manager->PlayMusic("lobby", &other);
                Manager->PlayMusic("board", &screen);
            },
            "board"},
        {"no tag and no caller always stops", [&] { Manager->StopMusic(); }, "-"},
    };
    for (const Step& step : steps) {
        step.act();
        StepFrames(1);
        EXPECT_EQ(Playing(), step.playing) << step.what;
    }
    // Asked for again, the playing track is not restarted, and the new caller is the one that may stop it.
    Manager->PlayMusic("board", &screen);
    StepFrames(3);
    const double into = Music->Time();
    EXPECT_GT(into, 0);
    Manager->PlayMusic("board", &other);
    EXPECT_DOUBLE_EQ(Music->Time(), into);
    Manager->StopMusic("board", &screen);
    EXPECT_EQ(Playing(), "board");
    Manager->StopMusic("board", &other);
    EXPECT_EQ(Playing(), "-");

    Manager->PlayMusic("board", nullptr, 0.3f);
    StepFrames(2);
    EXPECT_EQ(Playing(), "-");
    StepFrames(2);
    EXPECT_EQ(Playing(), "board");
    EXPECT_FLOAT_EQ(Music->Volume(), 1);
}

TEST(TweenTargetsProvider, EntriesKeepTheFirstTargetCountRegistrationsAndNeverHandOutADestroyedOne)
{
    ruvo::testing::EngineHarness harness;
    TweenTargetsProvider::Clear();
    const auto context = TweenTargetContext::EndOfGame;
    const auto type = TweenTargetType::BonusRoll;
    auto& a = harness.World().CreateGameObject("A").AddComponent<TweenTarget>();
    auto& b = harness.World().CreateGameObject("B").AddComponent<TweenTarget>();
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), &a);
    EXPECT_EQ(TweenTargetsProvider::GetReferenceCountForTweenTarget(context, type), 2);
    a.SetEnabled(false);
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), &a);
    b.SetEnabled(false);
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), nullptr);
    EXPECT_EQ(TweenTargetsProvider::GetDestinationByContextAndType(context, type, true), (engine::Vector2 {0, 0}));

    a.SetEnabled(true);
    b.SetEnabled(true);
    harness.World().Destroy(&a.GetGameObject());
    harness.StepFrames(1); // a's disabling released one registration; b's keeps the entry
    EXPECT_EQ(TweenTargetsProvider::GetReferenceCountForTweenTarget(context, type), 1);
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), nullptr);
    auto& c = harness.World().CreateGameObject("C").AddComponent<TweenTarget>();
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), &c); // takes the place of the destroyed one

    EXPECT_EQ(TweenTargetsProvider::GetDestinationByContextAndType(context, TweenTargetType::Dynamic, true),
        (engine::Vector2 {0, 0}));
    EXPECT_EQ(harness.Console().Count(engine::ConsoleSeverity::Error, "The Dynamic Identifier is null"), 1u);
    TweenTargetsProvider::Clear();
}

} // namespace
} // namespace ruvo::ui
