#pragma once

// HostScreenshots: the host's --screenshot. At the moments it was given (after a frame number, when start-up is done,
// at each change of the navigation stack's top) it reads the screen as the render back end last drew it and writes a
// PNG into its folder: "NN-frame-F.png", "NN-startup-frame-F.png", "NN-root-view-<view model>-frame-F.png", NN
// counting the shots from 01. A moment that happens in a frame is shot at that frame's end, after it was drawn. A
// back end that keeps no pixels (the null one) gets a warning instead of shots. Without a window the shots are drawn
// by the software back end (OffscreenBackend). Main thread; one per world.

#include "app/AppOptions.h"
#include "platform/engine/World.h"
#include "platform/ui/RenderBackend.h"
#include "services/core/DomainEvents.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
struct RootViewChangedEvent;
}
namespace ruvo::shell {
struct PreloaderFinishedEvent;
}

namespace ruvo::app {

class HostScreenshots {
public:
    // The back end of screenshots without a window: it keeps each frame's draw list and rasterizes it with the
    // software back end only when a shot reads the screen, so that frames nobody looks at cost no drawing.
    class OffscreenBackend final : public uikit::IRenderBackend {
    public:
        void Render(const uikit::DrawList& list) override { _last = list; }
        std::optional<media::RgbaImage> ReadScreen() const override;

    private:
        uikit::DrawList _last;
        mutable uikit::SoftwareRenderBackend _software;
    };

    // No moments: start-up done and every change of the top view.
    HostScreenshots(engine::World& world, std::shared_ptr<uikit::IRenderBackend> backend, std::filesystem::path folder,
        std::vector<ScreenshotMoment> moments);
    ~HostScreenshots();
    HostScreenshots(const HostScreenshots&) = delete;
    HostScreenshots& operator=(const HostScreenshots&) = delete;

    // The files written so far, in order.
    const std::vector<std::filesystem::path>& Written() const { return _written; }

private:
    bool Wants(ScreenshotMoment::Kind kind) const;
    void Shoot();

    engine::World& _world;
    std::shared_ptr<uikit::IRenderBackend> _backend;
    std::filesystem::path _folder;
    std::vector<ScreenshotMoment> _moments;
    // The names of the shots due at this frame's end.
    std::vector<std::string> _due;
    std::vector<std::filesystem::path> _written;
    engine::PhaseHook _endOfFrame;
    std::shared_ptr<GenericHandler<shell::PreloaderFinishedEvent>> _onStartupDone;
    std::shared_ptr<GenericHandler<ui::RootViewChangedEvent>> _onRootViewChanged;
};

} // namespace ruvo::app
