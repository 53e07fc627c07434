/*
 * Runs audio sources and video players in a fixture world, stepping frames by hand and checking
 * state and events after each step. Callbacks write into a shared journal, so a test can compare
 * both which events came and in what order. Sound and video use headless back ends, which makes
 * positions depend on the stepped time alone. Expected values follow from the clip lengths and the
 * fixed frame interval, so changing either means working them out again.
 */
#include "platform/media/Audio.h"
#include "platform/media/Video.h"

#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::media {
namespace {

using ::testing::ElementsAre;

// Each frame lasts a quarter of a second, a value that doubles hold exactly, so the tests can
// compare summed times for equality.
class MediaTest : public testing::EngineFixture {
protected:
    void SetUp() override { FrameInterval = std::chrono::milliseconds(250); }
    std::vector<std::string> Journal;
};

TEST_F(MediaTest, AnAudioSourceKeepsTimeOnTheClockAndReportsItsEnd)
{
    auto& source = World().CreateGameObject("Music").AddComponent<AudioSource>();
    source.Clip = std::make_shared<AudioClip>("Jingle", 1.0);
    source.Ended = [&](AudioSource&, const AudioClip& clip) { Journal.push_back("ended " + clip.Name()); };
    source.Play();
    std::vector<double> times;
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames(1);
        times.push_back(source.Time());
    }
    EXPECT_THAT(times, ElementsAre(0.25, 0.5, 0.75));
    source.Pause();
    // Half a second passes while paused and must not count: the position stays at 0.75.
    StepFrames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.75);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // The remaining quarter second brings the position to 1.0, the clip's length, so the source
    // ends and reports it in this frame.
    StepFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Journal, ElementsAre("ended Jingle"));

    source.SetLoop(true);
    source.Play();
    StepFrames(5); // 1.25 s into a clip of 1 s
    EXPECT_TRUE(source.IsPlaying());
    // 1.25 s wraps around the 1 s clip to 0.25, and passing the loop point adds no journal entry.
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
    EXPECT_EQ(Journal.size(), 1u);
    source.Stop();
    // One more frame gives Update the chance to report an end, which it must not do after Stop.
    StepFrames(1);
    EXPECT_EQ(Journal.size(), 1u); // a stop is not an end
}

TEST_F(MediaTest, OneShotsOverlapAtTheSourcesVolumeAndEndOnTheirOwn)
{
    // The fixture's clock outlives the output: a pointer that does not own it is enough.
    auto output = std::make_shared<HeadlessAudioOutput>(
        std::shared_ptr<const engine::IClock>(std::shared_ptr<const engine::IClock> {}, &Clock()));
    // Giving the listener this output before anything plays sends the voices to an object whose
    // count the test can read.
    World().CreateGameObject("Camera").AddComponent<AudioListener>().SetOutput(output);
    auto& source = World().CreateGameObject("Dice").AddComponent<AudioSource>();
    source.Ended = [&](AudioSource&, const AudioClip& clip) { Journal.push_back(clip.Name()); };
    auto roll = std::make_shared<AudioClip>("Roll", 0.5);
    auto chime = std::make_shared<AudioClip>("Chime", 1.0);
    source.SetVolume(0.5f);
    source.PlayOneShot(roll);
    source.PlayOneShot(chime, 0.5f);
    source.PlayOneShot(roll);
    EXPECT_EQ(source.OneShotCount(), 3u);
    EXPECT_EQ(output->VoiceCount(), 3u);
    EXPECT_FALSE(source.IsPlaying()); // one-shots are not the source's clip
    // Two frames are 0.5 s: both Roll voices reach their length, while Chime is only halfway
    // through its 1.0 s.
    StepFrames(2);
    EXPECT_THAT(Journal, ElementsAre("Roll", "Roll"));
    EXPECT_EQ(source.OneShotCount(), 1u);
    source.SetMute(true);
    source.SetMute(false);
    source.GetGameObject().SetActive(false);
    EXPECT_EQ(output->VoiceCount(), 0u); // disabling stops everything
}

TEST_F(MediaTest, AVideoPlayerPreparesStartsAndReachesItsLoopPoint)
{
    auto& player = World().CreateGameObject("Intro").AddComponent<VideoPlayer>();
    // Half a second at 4 frames a second makes two video frames, so each stepped frame moves the
    // video by exactly one.
    player.Clip = std::make_shared<VideoClip>("Intro", VideoInfo {0.5, 4, 640, 360});
    player.IsLooping = true;
    player.PrepareCompleted = [&](VideoPlayer&) { Journal.push_back("prepared"); };
    player.Started = [&](VideoPlayer&) { Journal.push_back("started"); };
    player.LoopPointReached = [&](VideoPlayer& p) { Journal.push_back("loop at " + std::to_string(p.Frame())); };
    player.Play();
    std::vector<std::string> table;
    // Each table row holds the video frame after a step, followed by the events of that step;
    // clearing the journal keeps events from showing up in later rows.
    for (int frame = 1; frame <= 5; ++frame) {
        StepFrames(1);
        std::string happened;
        for (const auto& entry : Journal)
            happened += " " + entry;
        Journal.clear();
        table.push_back(std::to_string(player.Frame()) + happened);
    }
    // Step 1 only opens the media, step 2 starts it and moves to frame 1, and step 3 reaches 0.5 s
    // and wraps to 0. The wrap comes before the callback, hence "loop at 0".
    EXPECT_THAT(table, ElementsAre("0 prepared", "1 started", "0 loop at 0", "1", "0 loop at 0"));
    EXPECT_EQ(player.FrameCount(), 2u);
    EXPECT_EQ(player.Width(), 640);

    player.IsLooping = false;
    // From time 0 after the last wrap, two steps reach 0.5 s again; without looping the player
    // stops there and keeps the end time.
    StepFrames(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.5);
}

TEST_F(MediaTest, AnAddressMustBeKnownToTheSource)
{
    auto decoder = std::make_shared<HeadlessVideoSource>();
    decoder->Register("https://cdn.example.org/intro.mp4", VideoInfo {2, 30, 1280, 720});
    auto& player = World().CreateGameObject("Ad").AddComponent<VideoPlayer>();
    // The address is registered with this decoder only; the shared default one would not know it.
    player.Decoder = decoder;
    player.Source = VideoSourceKind::Url;
    player.Url = "https://cdn.example.org/missing.mp4";
    player.ErrorReceived = [&](VideoPlayer&, const std::string& error) { Journal.push_back(error); };
    player.Play();
    // The first step fails to open the address; the second shows that the player does not retry,
    // so the error arrives once.
    StepFrames(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(Journal, ElementsAre("cannot open the video at 'https://cdn.example.org/missing.mp4'"));
    player.Url = "https://cdn.example.org/intro.mp4";
    player.Prepare();
    StepFrames(1);
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_EQ(player.FrameCount(), 60u);
    // The failed opening also dropped the earlier Play, and Prepare alone starts nothing.
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace ruvo::media
