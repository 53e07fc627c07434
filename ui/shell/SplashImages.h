#pragma once

// SplashScreenShower: the start scene's still images, shown one after another while the next scene loads in the
// background. The set is the phone one when the camera's aspect is at least as near to 9:16 as to 3:4, else the
// tablet one. With DelayLastScreenTillLoaded the last image stays until the scene loader reports the main scenes
// loaded; then (or as soon as the next scene has loaded, without it) every object marked SplashScreenObject is
// destroyed. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::shell {

struct SplashScreenLists {
    std::vector<std::shared_ptr<uikit::Sprite>> SplashScreensPhone;
    std::vector<std::shared_ptr<uikit::Sprite>> SplashScreensTablet;
    bool DelayLastScreenTillLoaded = false;
};

// Marks an object of the start scene that goes once the splash images are done (the scene's "SplashScreen" tag).
class SplashScreenObject final : public engine::Component { };

class SplashScreenShower final : public engine::Component {
public:
    std::shared_ptr<const SplashScreenLists> _splashScreenLists;
    std::string _nextSceneName;
    float _timeToShowSplashScreen = 1;
    engine::Handle<uikit::Camera> _splashScreenCamera;
    bool _delayLastScreenTillLoaded = false;

    // True for the phone set.
    static bool IsPhoneShaped(float aspect);

protected:
    void Start() override;

private:
    engine::Routine ShowImages(std::vector<std::shared_ptr<uikit::Sprite>> images);
    engine::Routine ChangeScene();
    void CleanUp();

    engine::Handle<uikit::Image> _image;
    std::shared_ptr<bool> _cleanedUp = std::make_shared<bool>(false);
};

} // namespace ruvo::shell
