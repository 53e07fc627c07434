/*
 * Runs the audio manager, the event sounds and the music bindings in a world stepped by hand, and
 * the tween target registry in a harness of its own. Sound is judged on the sources: the one-shot
 * count for effects, the clip being played for music. The fixture builds a complete manager on an
 * inactive object and activates it last, and tests that make their own components with settings
 * mostly follow the same order.
 */
#include "ui/widgets/AudioManager.h"

#include "core/common/CommonServiceFactory.h"
#include "services/app/AppConfig.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/EventSoundPlayer.h"
#include "ui/widgets/MusicBindings.h"
#include "ui/widgets/TweenTargets.h"

#include <gtest/gtest.h>

#include <functional>

namespace ruvo::ui {
namespace {

class AudioManagerTest : public testing::EngineFixture {
protected:
    AudioManagerTest()
    {
        // Effects play through a routine on the application host, so each test starts with a fresh
        // one; the destructor resets it again.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        FrameInterval = std::chrono::milliseconds(100);
        auto& holder = World().CreateGameObject("Audio");
        // Inactive until everything is set: the manager's Awake reads the tag lists and each
        // source's loop flag, and would otherwise find them empty and unset.
        holder.SetActive(false);
        Effects = &holder.AddComponent<media::AudioSource>();
        Music = &holder.AddComponent<media::AudioSource>();
        // This flag alone makes the source the music player's; without it both sources would be
        // taken for effects.
        Music->SetLoop(true);
        Manager = &holder.AddComponent<AudioManager>();
        Manager->_soundEffectTagMap = {{"click", Clip("click"), 1}, {"coin", Clip("coin"), 0.5f}};
        Manager->_musicTagMap = {{"lobby", Clip("lobby"), 0.8f}, {"board", Clip("board"), 1}};
        holder.SetActive(true);
        // Gives the manager's Start a frame to run, which is where it registers itself in the
        // locator.
        StepFrames(1);
    }
    ~AudioManagerTest() override { TandriApplication::ResetAfterShutdown(); }

    static std::shared_ptr<const media::AudioClip> Clip(const char* name)
    {
        return std::make_shared<media::AudioClip>(name, 30.0);
    }
    // The dash stands for silence, so that one string comparison covers both the track and whether
    // it plays.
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
    // Three requests, two sounds: the second click was dropped because its tag was already
    // waiting.
    EXPECT_EQ(Effects->OneShotCount(), 2u);

    // Brings the one-shot count back to 0, so the checks below count afresh.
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
    // The tag is known, but with sound off the request is refused before the tag is looked up.
    EXPECT_FALSE(Manager->PlayMusic("lobby", nullptr));
    // Past the 0.5 s delay with frames to spare, so that the coin has also reached its end of
    // frame. The count of 1 is the coin alone.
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
    // Each step starts from what the one before left, so their order matters. The second makes
    // screen the caller, and the refusal of other as well as the stop by screen rest on that.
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
    // Moves the track off its beginning; at position 0 a restart could not be told from playing
    // on.
    StepFrames(3);
    const double into = Music->Time();
    EXPECT_GT(into, 0);
    Manager->PlayMusic("board", &other);
    EXPECT_DOUBLE_EQ(Music->Time(), into);
    // The request by other took the track over, so screen, which had started it, is now refused.
    Manager->StopMusic("board", &screen);
    EXPECT_EQ(Playing(), "board");
    Manager->StopMusic("board", &other);
    EXPECT_EQ(Playing(), "-");

    Manager->PlayMusic("board", nullptr, 0.3f);
    // Two frames make 0.2 s, short of the 0.3 s delay; the next two bring it to 0.4 s.
    StepFrames(2);
    EXPECT_EQ(Playing(), "-");
    StepFrames(2);
    EXPECT_EQ(Playing(), "board");
    EXPECT_FLOAT_EQ(Music->Volume(), 1);
}

struct CoinsLandedEvent { };
struct LevelUpEvent { };
struct QuietEvent { };

TEST_F(AudioManagerTest, EventSoundsWaitForTheManagerPlayInOrderWithTheirDelaysAndLeaveWithThePlayer)
{
    EventSoundPlayer::RegisterEventClass<CoinsLandedEvent>();
    // Registered under a name of its own, which the mappings then have to use; the classes
    // registered without one go by their type name.
    EventSoundPlayer::RegisterEventClass<LevelUpEvent>("LevelUp");
    EventSoundPlayer::RegisterEventClass<QuietEvent>();
    // The manager goes away for a while: a player placed now waits for the next one.
    auto& managerObject = Manager->GetGameObject();
    managerObject.SetActive(false);
    // Only the component goes. Its object and both audio sources stay, and the next manager is
    // added to them below.
    World().Destroy(Manager);
    StepFrames(1);
    ASSERT_EQ(CommonServiceFactory::GetServiceIfExists<AudioManager>(), nullptr);

    auto& holder = World().CreateGameObject("EventSounds");
    holder.SetActive(false);
    auto& player = holder.AddComponent<EventSoundPlayer>();
    // Covers two sounds for one event with different delays, a tag that is music, and an event
    // name that was not registered.
    player._eventToAudioClipMappings = {
        {"coins", "CoinsLandedEvent", "coin", 0},
        {"coins later", "CoinsLandedEvent", "click", 0.5F},
        {"level", "LevelUp", "lobby", 0},
        {"typo", "NoSuchEvent", "click", 0},
    };
    holder.SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(player.IsListening());
    // Raised with nobody listening, this event is lost and not made up for later: the count after
    // the next one is 1.
    DomainEvents::Raise(CoinsLandedEvent {});
    StepFrames(1);
    EXPECT_EQ(Effects->OneShotCount(), 0u) << "nothing before a manager is registered";

    Manager = &managerObject.AddComponent<AudioManager>();
    Manager->_soundEffectTagMap = {{"click", Clip("click"), 1}, {"coin", Clip("coin"), 0.5f}};
    Manager->_musicTagMap = {{"lobby", Clip("lobby"), 0.8f}};
    managerObject.SetActive(true);
    // Time for the new manager to register and for the waiting player to find it. The unknown
    // event name costs a warning but does not keep the player from listening.
    StepFrames(2);
    ASSERT_TRUE(player.IsListening());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "\"NoSuchEvent\" is not in the sound table"), 1u);

    DomainEvents::Raise(CoinsLandedEvent {});
    StepFrames(1);
    EXPECT_EQ(Effects->OneShotCount(), 1u) << "the undelayed sound at once";
    // About 0.4 s after the event, still short of the 0.5 s delay; the next advance takes it to
    // 0.8 s.
    AdvanceTime(0.3);
    EXPECT_EQ(Effects->OneShotCount(), 1u);
    AdvanceTime(0.4);
    EXPECT_EQ(Effects->OneShotCount(), 2u) << "the delayed one half a second later";
    DomainEvents::Raise(LevelUpEvent {});
    StepFrames(1);
    EXPECT_EQ(Playing(), "lobby") << "a music tag plays as music";

    // Only while active and enabled; a class without sounds is a warning.
    Effects->Stop();
    player.SetEnabled(false);
    DomainEvents::Raise(CoinsLandedEvent {});
    StepFrames(1);
    EXPECT_EQ(Effects->OneShotCount(), 0u);
    player.SetEnabled(true);
    // The class is registered but no mapping names it, which is what the warning reports.
    player.PlaySoundForEvent(QuietEvent {});
    EXPECT_EQ(Console().Count(
                  engine::ConsoleSeverity::Warning, "EventSoundPlayer: No sound is associated with event QuietEvent"),
        1u);

    // Destroyed, the player withdraws its handlers.
    World().Destroy(&holder);
    StepFrames(1);
    DomainEvents::Raise(CoinsLandedEvent {});
    StepFrames(1);
    EXPECT_EQ(Effects->OneShotCount(), 0u);
    // The table belongs to the class and not to a player, so it would carry over into other tests.
    EventSoundPlayer::ClearEventClasses();
}

class MusicScreenModel final : public ViewModel { };

TEST_F(AudioManagerTest, MusicBindingsPlayWithTheirScreenAndStopOnlyTheTrackTheyStarted)
{
    auto& registry = engine::TypeRegistry::Shared();
    FrameworkTypes::Register(registry);
    MusicBindingTypes::Register(registry);
    // The registry is shared and outlives the test, so the type is defined only when it is not
    // there yet.
    if (!registry.Find(typeid(MusicScreenModel)))
        registry.Define<MusicScreenModel, ViewModel>("MusicScreenModel");
    auto& screen = World().CreateGameObject("Screen");
    screen.SetActive(false);
    auto& active = screen.AddComponent<MusicActiveBinding>();
    active._musicName = "lobby";
    screen.SetActive(true);
    EXPECT_EQ(Playing(), "-") << "a frame later";
    StepFrames(1);
    EXPECT_EQ(Playing(), "lobby");
    // Makes board the current track, so the binding has nothing of its own left to stop when its
    // screen closes.
    Manager->PlayMusic("board", nullptr); // someone else's track now
    screen.SetActive(false);
    EXPECT_EQ(Playing(), "board");
    screen.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Playing(), "lobby");
    // No frame is stepped before the check: the binding stops its track at once, although it
    // starts it a frame late.
    screen.SetActive(false);
    EXPECT_EQ(Playing(), "-");

    auto& popup = World().CreateGameObject("Popup");
    popup.AddComponent<MusicScreenModel>();
    auto& play = popup.AddComponent<MusicPlayTriggerBinding>();
    play.bindingTag = "Play";
    play._musicName = "board";
    auto& stop = popup.AddComponent<MusicStopTriggerBinding>();
    stop.bindingTag = "Stop";
    auto& model = *popup.GetComponent<MusicScreenModel>();
    StepFrames(1);
    model.RaiseTrigger("Play");
    EXPECT_EQ(Playing(), "board");
    // The binding has no track name yet. StopMusic would take an empty tag to mean whatever is
    // playing, but the binding only warns and leaves the music alone.
    model.RaiseTrigger("Stop");
    EXPECT_EQ(Playing(), "board");
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning,
            "MusicStopTriggerBinding has no clip name specified so no sound will play even though it was triggered"),
        1u);
    stop._musicName = "board";
    AppConfig::SetAudioEnabled(false);
    model.RaiseTrigger("Stop");
    EXPECT_EQ(Playing(), "board") << "nothing while sound is off";
    AppConfig::SetAudioEnabled(true);
    model.RaiseTrigger("Stop");
    EXPECT_EQ(Playing(), "-");

    // Null clips will do, since sorting compares only the tags and leaves the lookup tables as
    // they are.
    Manager->_soundEffectTagMap = {{"zeta", nullptr, 1}, {"alpha", nullptr, 1}};
    Manager->DoSortFrames();
    EXPECT_EQ(Manager->_soundEffectTagMap.front().clipTag, "alpha");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log,
                  "Audio-> Sound Effect and Music Tag Maps have been sorted alphabetically."),
        1u);
}

TEST(TweenTargetsProvider, EntriesKeepTheFirstTargetCountRegistrationsAndNeverHandOutADestroyedOne)
{
    ruvo::testing::EngineHarness harness;
    // The registry is static, so targets left by other tests would change the counts; it is
    // cleared again at the end.
    TweenTargetsProvider::Clear();
    const auto context = TweenTargetContext::EndOfGame;
    const auto type = TweenTargetType::BonusRoll;
    auto& a = harness.World().CreateGameObject("A").AddComponent<TweenTarget>();
    auto& b = harness.World().CreateGameObject("B").AddComponent<TweenTarget>();
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), &a);
    EXPECT_EQ(TweenTargetsProvider::GetReferenceCountForTweenTarget(context, type), 2);
    // Takes the count from 2 to 1 but leaves the entry's target alone: the first one registered
    // stays until the count reaches 0.
    a.SetEnabled(false);
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), &a);
    // The last registration goes and the entry with it, so the lookup gives null and the
    // destination falls back to the zero vector.
    b.SetEnabled(false);
    EXPECT_EQ(TweenTargetsProvider::GetTweenTarget(context, type), nullptr);
    EXPECT_EQ(TweenTargetsProvider::GetDestinationByContextAndType(context, type, true), (engine::Vector2 {0, 0}));

    a.SetEnabled(true);
    b.SetEnabled(true);
    // The entry still points at a, the first to register again, so the lookup has to give null
    // even though b is enabled and counted.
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
