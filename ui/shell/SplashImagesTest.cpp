/*
 * Runs the splash images in a simulated world whose clock the tests move by hand. Build makes a
 * marked splash object with a child image and 2 s per picture, and the tests then watch the
 * sprite, the number of scene loads and whether the splash object still exists.
 */
#include "ui/shell/SplashImages.h"

#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"
#include "testing/EngineFixture.h"
#include "ui/shell/SceneLoader.h"

#include <gtest/gtest.h>

namespace ruvo::shell {
namespace {

class SplashImagesTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The stand-by scene for Build's default name; Loads shows that it was really loaded, and
        // how often.
        World().RegisterScene("Main", [this](engine::World& world, engine::Scene) {
            world.CreateGameObject("MainContent");
            ++Loads;
        });
        for (int i = 0; i < 3; ++i)
            Sprites.push_back(uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), {0, 0, 4, 4}));
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // The listener list is static, so entries left by one test would otherwise be called in
        // the next.
        SceneLoader::OnMainScenesLoaded.clear();
    }

    SplashScreenShower& Build(std::shared_ptr<SplashScreenLists> lists)
    {
        // The fields are filled in after AddComponent and the image child is added after the
        // shower, so this relies on Start running only once a later frame is stepped. Tests can
        // still change fields on the returned reference before that.
        Splash = &World().CreateGameObject("Splash");
        Splash->AddComponent<SplashScreenObject>();
        auto& shower = Splash->AddComponent<SplashScreenShower>();
        Image = &World().CreateGameObject("Image", Splash).AddComponent<uikit::Image>();
        shower._nextSceneName = "Main";
        shower._timeToShowSplashScreen = 2;
        shower._splashScreenLists = std::move(lists);
        return shower;
    }

    std::vector<std::shared_ptr<uikit::Sprite>> Sprites;
    engine::GameObject* Splash = nullptr;
    uikit::Image* Image = nullptr;
    int Loads = 0;
};

TEST_F(SplashImagesTest, TheScreenShapeChoosesTheSet)
{
    EXPECT_TRUE(SplashScreenShower::IsPhoneShaped(0.46F));
    EXPECT_TRUE(SplashScreenShower::IsPhoneShaped(0.65625F)); // half-way
    EXPECT_FALSE(SplashScreenShower::IsPhoneShaped(0.75F));
}

TEST_F(SplashImagesTest, TheLastImageStaysUntilTheMainScenesHaveLoaded)
{
    // 720 / 1280 is exactly 0.5625, so the phone set is due. The tablet set holds only the third
    // sprite, so a wrong choice shows up at the first sprite check.
    uikit::ScopedScreen screen({720, 1280, 320, {}, {0, 0, 720, 1280}});
    auto lists = std::make_shared<SplashScreenLists>();
    lists->SplashScreensPhone = Sprites;
    lists->SplashScreensTablet = {Sprites[2]};
    lists->DelayLastScreenTillLoaded = true;
    Build(lists);
    engine::Handle<engine::GameObject> splash(Splash);
    StepFrames(1);
    EXPECT_EQ(Image->GetSprite(), Sprites[0]);
    // With 2 s per image the second appears just before 2.1 s and the third just before 4.1 s.
    AdvanceTime(2.1);
    EXPECT_EQ(Image->GetSprite(), Sprites[1]);
    EXPECT_EQ(Loads, 1); // the next scene loaded behind the images
    AdvanceTime(2);
    EXPECT_EQ(Image->GetSprite(), Sprites[2]);
    // Far longer than one image's time: with the delay set, time alone must not remove the splash.
    AdvanceTime(20);
    EXPECT_TRUE(splash);
    // Calls a copy of the list, so a listener that changed the list could not upset the loop.
    for (const auto& listener : std::vector(SceneLoader::OnMainScenesLoaded))
        listener();
    StepFrames(1);
    EXPECT_FALSE(splash);
    // Two lines for three images, because the last one is shown without a log entry.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "Showing screen "), 2U);
}

// The next scene's load is polled every half second; a scene loader that has reported the main scenes loaded before
// then sends no further notice, so the last image must not wait for one.
TEST_F(SplashImagesTest, MainScenesLoadedBeforeTheNextSceneWasSeenTakeTheLastImageAwayAtOnce)
{
    World().RegisterScene("Shell", [](engine::World& world, engine::Scene) {
        auto& loader = world.CreateGameObject("SceneLoader").AddComponent<SceneLoader>();
        // Set while the scene is being built, so it is already true when the load is first seen as
        // done.
        loader.MainScenesLoaded = true;
    });
    auto lists = std::make_shared<SplashScreenLists>();
    lists->SplashScreensPhone = {Sprites[0]};
    lists->SplashScreensTablet = {Sprites[0]};
    lists->DelayLastScreenTillLoaded = true;
    Build(lists)._nextSceneName = "Shell";
    engine::Handle<engine::GameObject> splash(Splash);
    // One second leaves room for the 0.5 s poll that notices the finished load.
    AdvanceTime(1);
    EXPECT_FALSE(splash);
}

TEST_F(SplashImagesTest, WithoutListsTheNextSceneStillLoadsAndTheSplashGoes)
{
    // Without lists the delay flag keeps its default of false, so the splash goes as soon as the
    // load is seen to be done.
    Build(nullptr);
    engine::Handle<engine::GameObject> splash(Splash);
    AdvanceTime(1);
    EXPECT_EQ(Loads, 1);
    EXPECT_FALSE(splash);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Splashscreen asset is not attached"), 1U);
}

} // namespace
} // namespace ruvo::shell
