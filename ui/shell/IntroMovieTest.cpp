/*
 * Plays the intro through without its scene: the fixture raises the events that the animations
 * would send, and records triggers, onboarding steps and the finished event. The tests then check
 * the stage sequence, the hold on scene loads and the board scale. Localized texts come from an
 * override set up before the intro starts, so the expected strings do not depend on real content.
 */
#include "ui/shell/IntroMovie.h"

#include "game/model/TextResources.h"
#include "services/analytics/FtueV2Event.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/localization/LocalizationContent.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo::shell {
namespace {

class IntroMovieTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        LocalizationContent content;
        const std::vector<std::pair<std::string, std::string>> texts {{"TutorialIntroFirstSlideVeo", "first"},
            {"TutorialIntroSecondSlideVeo", "second"}, {"TutorialIntroThirdSlideVeo", "third"}, {"Next", "Next"},
            {"LetsGo", "Let's go"}};
        // Keys and values are parallel lists: the text at one index belongs to the key at the same
        // index.
        for (const auto& [key, value] : texts) {
            content.keys.push_back(key);
            content.values.push_back(value);
        }
        // The override has to be in place before Initialize loads the language, and Reset first
        // drops what an earlier test may have loaded.
        _texts.emplace("Localization/en/LocalizationContent", content.ToJson());
        LocalizationManager::Reset();
        LocalizationManager::Initialize("en_US");
        _finished = DomainEvents::RegisterDomainEventHandler<IntroMovieFinishedEvent>(
            [this](const IntroMovieFinishedEvent&) { ++Finished; });
        _ftue = DomainEvents::RegisterDomainEventHandler<FtueV2Event>(
            [this](const FtueV2Event& event) { Steps.push_back(event.Step); });
        Intro = &World().CreateGameObject("Intro").AddComponent<IntroMovieViewModel>();
        Recorder = std::make_unique<testing::ViewModelRecorder>(*Intro);
        Recorder->OnTrigger = [this](const std::string& tag) { Triggers.push_back(tag); };
        // Start runs in this frame. It sets the first slide's text and registers the handlers
        // without which AnimationsReport would reach nobody.
        StepFrames(1);
    }
    void TearDown() override
    {
        // Both handlers write into this fixture, so they are removed before it goes away.
        DomainEvents::UnregisterDomainEventHandler<IntroMovieFinishedEvent>(*_finished);
        DomainEvents::UnregisterDomainEventHandler<FtueV2Event>(*_ftue);
        EngineFixture::TearDown();
        LocalizationManager::Reset();
    }

    // What the scene's animations report after a press.
    static void AnimationsReport()
    {
        // The order follows the scene: the old bubble fades out and its text is replaced, the
        // finished step shows the new bubble and the button, and last the button becomes
        // pressable.
        DomainEvents::Raise(IntroMovieSpeechBubbleFadedOutEvent {});
        DomainEvents::Raise(IntroMovieAnimationStepFinishedEvent {});
        DomainEvents::Raise(IntroMovieContinueButtonFadedInEvent {});
    }

    IntroMovieViewModel* Intro = nullptr;
    std::vector<std::string> Triggers;
    std::unique_ptr<testing::ViewModelRecorder> Recorder;
    std::vector<std::string> Steps;
    int Finished = 0;

private:
    std::optional<TextResources::ScopedOverride> _texts;
    std::shared_ptr<GenericHandler<IntroMovieFinishedEvent>> _finished;
    std::shared_ptr<GenericHandler<FtueV2Event>> _ftue;
};

// Presses through all stages: the roll button leads to stage 1, and three continue presses lead to
// stages 2, 3 and the end.
TEST_F(IntroMovieTest, TheStagesAdvanceToLetsGoAndTheIntroEndsWithItsEvent)
{
    EXPECT_EQ(Intro->SpeechBubbleMessage(), "first");
    EXPECT_FALSE(Intro->IntroContinueButtonActive());
    Intro->IntroRollButtonPressed();
    EXPECT_FALSE(Intro->IntroRollButtonActive());
    EXPECT_EQ(Intro->ActiveStageIndex(), 1);
    EXPECT_FALSE(Intro->IntroContinueButtonInteractive());
    AnimationsReport();
    EXPECT_EQ(Intro->ContinueButtonText(), "Next");
    EXPECT_EQ(Intro->SpeechBubbleMessage(), "second");
    EXPECT_TRUE(Intro->IntroContinueButtonInteractive());

    Intro->MoveIntroStage(); // stage 2
    EXPECT_FALSE(Intro->IntroContinueButtonInteractive()); // disabled until its fade-in reports back
    AnimationsReport();
    EXPECT_EQ(Intro->ContinueButtonText(), "Next");
    EXPECT_EQ(Intro->SpeechBubbleMessage(), "third");
    Intro->MoveIntroStage(); // stage 3
    // Cleared after the press, because the press itself toggles the third slide's bubble off; only
    // triggers caused by the reports should be counted.
    Triggers.clear();
    AnimationsReport();
    EXPECT_EQ(Intro->ContinueButtonText(), "Let's go");
    // The fourth stage has no speech: no bubble is toggled on and its text stays the third slide's.
    EXPECT_EQ(std::count(Triggers.begin(), Triggers.end(), "ToggleSpeechBubble"), 0);
    EXPECT_EQ(Intro->SpeechBubbleMessage(), "third");

    EXPECT_EQ(Finished, 0);
    // The index becomes 4, which reports the step and transitions out. No frame is run before the
    // checks, so the view must be inactive and the event raised within this call.
    Intro->MoveIntroStage();
    EXPECT_EQ(Steps, std::vector<std::string> {"lets_go"});
    EXPECT_FALSE(Intro->GetGameObject().ActiveSelf());
    EXPECT_EQ(Finished, 1);
}

TEST_F(IntroMovieTest, FeatureChangesDoNotReloadScenesWhileTheIntroShows)
{
    auto& loader = World().CreateGameObject("SceneLoader").AddComponent<SceneLoader>();
    StepFrames(1);
    // The intro was enabled before the loader existed, so its first OnEnable found nothing to set.
    // Switching the object off and on runs OnDisable and OnEnable again with the loader present.
    Intro->GetGameObject().SetActive(false);
    EXPECT_FALSE(loader.DelayHandleFeaturesChangedSceneLoad);
    Intro->GetGameObject().SetActive(true);
    EXPECT_TRUE(loader.DelayHandleFeaturesChangedSceneLoad);
    Intro->TransitionOut();
    EXPECT_FALSE(loader.DelayHandleFeaturesChangedSceneLoad);
}

TEST_F(IntroMovieTest, TheBoardScaleFollowsItsShapeUpToTheCap)
{
    // 119 - 52.75 * 1.2 is 55.7, below the cap. A ratio of 0.5 would give 92.625 and is cut to 90.
    EXPECT_NEAR(IntroMovieViewModel::ScaleFor(1.2F, 1), 55.7F, 1e-4);
    EXPECT_EQ(IntroMovieViewModel::ScaleFor(0.5F, 1), 90.0F);
}

} // namespace
} // namespace ruvo::shell
