/*
 * Shows the start scene's still images while the next scene loads beside them. Start picks the
 * image set and starts two independent coroutines: ShowImages steps through the sprites by time,
 * ChangeScene follows the load and decides when the splash goes. They share only
 * _delayLastScreenTillLoaded, which Start must copy from the lists before either begins.
 */
#include "ui/shell/SplashImages.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"
#include "ui/shell/SceneLoader.h"

#include <cmath>

namespace ruvo::shell {

bool SplashScreenShower::IsPhoneShaped(float aspect)
{
    // Equal distances count as phone: 0.65625 is 0.09375 away from both shapes.
    return std::abs(0.5625F - aspect) <= std::abs(0.75F - aspect);
}

void SplashScreenShower::Start()
{
    _image = engine::Handle<uikit::Image>(GetComponentInChildren<uikit::Image>(true));
    if (!_splashScreenLists) {
        engine::Console::LogWarning("Splashscreen asset is not attached, skipping splash screens");
    } else {
        float aspect
            = static_cast<float>(uikit::Screen::Width()) / static_cast<float>(std::max(1, uikit::Screen::Height()));
        // A camera that covers part of the screen gives the shape instead of the screen. A
        // full-width, half-height viewport on 720 x 1280 gives 720 / 640 = 1.125, so the tablet
        // set. A viewport without height keeps the screen's own aspect and avoids a division by
        // zero.
        if (_splashScreenCamera) {
            const auto& viewport = _splashScreenCamera->ViewportRect;
            const float height = viewport.Height * static_cast<float>(uikit::Screen::Height());
            if (height > 0)
                aspect = viewport.Width * static_cast<float>(uikit::Screen::Width()) / height;
        }
        const auto& set
            = IsPhoneShaped(aspect) ? _splashScreenLists->SplashScreensPhone : _splashScreenLists->SplashScreensTablet;
        _delayLastScreenTillLoaded = _splashScreenLists->DelayLastScreenTillLoaded;
        // ShowImages reads images.back(), so it must not be started with an empty set.
        if (!set.empty())
            StartCoroutine(ShowImages(set));
    }
    StartCoroutine(ChangeScene());
}

engine::Routine SplashScreenShower::ShowImages(std::vector<std::shared_ptr<uikit::Sprite>> images)
{
    // Written as i + 1 < size so that the last image is left to the code below, which treats it
    // differently.
    for (std::size_t i = 0; i + 1 < images.size(); ++i) {
        if (_image)
            _image->SetSprite(images[i]);
        engine::Console::Log("Showing screen " + std::to_string(i));
        co_await engine::WaitForSeconds {_timeToShowSplashScreen};
    }
    if (_image)
        _image->SetSprite(images.back());
    if (_delayLastScreenTillLoaded)
        co_return;
    co_await engine::WaitForSeconds {_timeToShowSplashScreen};
}

engine::Routine SplashScreenShower::ChangeScene()
{
    auto load = GetWorld().LoadSceneAsync(_nextSceneName, engine::LoadSceneMode::Additive);
    // A null load counts as finished, so the splash still goes.
    while (load && !load->IsDone())
        co_await engine::WaitForSeconds {0.5};
    if (!_delayLastScreenTillLoaded) {
        CleanUp();
        co_return;
    }
    // The main scenes may be in before the next scene's load was seen to be done (it is polled every 0.5 s): the
    // notice has then gone, and the images go at once.
    if (auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>(); loader && loader->MainScenesLoaded) {
        CleanUp();
        co_return;
    }
    engine::Handle<SplashScreenShower> self(this);
    std::weak_ptr<bool> cleanedUp = _cleanedUp;
    // The listener sits in a static list and can be called after this object is gone or already
    // cleaned up. The handle and the weak pointer cover the first case, the flag the second.
    SceneLoader::OnMainScenesLoaded.push_back([self, cleanedUp] {
        auto done = cleanedUp.lock();
        if (self && done && !*done)
            self->CleanUp();
    });
}

void SplashScreenShower::CleanUp()
{
    *_cleanedUp = true;
    auto& world = GetWorld();
    for (auto* marked : world.FindObjectsOfType<SplashScreenObject>(true))
        world.Destroy(&marked->GetGameObject());
}

} // namespace ruvo::shell
