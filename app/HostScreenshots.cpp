/*
 * Queues a name for each screenshot moment and writes the queued shots as PNG files at the end of
 * the frame. Event handlers only add to _due; the end-of-frame hook adds the frame-number moments
 * and calls Shoot when anything is queued. Shoot reads the screen once and saves that image under
 * every queued name.
 */
#include "app/HostScreenshots.h"

#include "core/common/LogManager.h"
#include "platform/ui/Png.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace ruvo::app {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("Screenshots");
}

// A file name keeps letters, digits and dashes of a view model's name.
std::string FilePart(const std::string& text)
{
    // Other characters become dashes, so "A::B" gives "A--B" and no slash can add a folder to the
    // path.
    std::string part;
    for (char c : text)
        part += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return part.empty() ? "none" : part;
}

} // namespace

std::optional<media::RgbaImage> HostScreenshots::OffscreenBackend::ReadScreen() const
{
    // The kept draw list is rasterized on every call, which is why the software back end is
    // mutable in this const method.
    _software.Render(_last);
    return _software.Frame();
}

HostScreenshots::HostScreenshots(engine::World& world, std::shared_ptr<uikit::IRenderBackend> backend,
    std::filesystem::path folder, std::vector<ScreenshotMoment> moments)
    : _world(world)
    , _backend(std::move(backend))
    , _folder(std::move(folder))
    , _moments(std::move(moments))
{
    if (_moments.empty())
        _moments = {{ScreenshotMoment::Kind::StartupDone, 0}, {ScreenshotMoment::Kind::RootViewChange, 0}};
    // With an error code the call reports failure instead of throwing; the host goes on, and later
    // writes fail with their own warnings.
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        Log()->Warn("Cannot create the screenshot folder " + _folder.string() + ": " + error.message());
    if (Wants(ScreenshotMoment::Kind::StartupDone))
        _onStartupDone = DomainEvents::RegisterDomainEventHandler<shell::PreloaderFinishedEvent>(
            [this](const shell::PreloaderFinishedEvent&) { _due.push_back("startup"); });
    if (Wants(ScreenshotMoment::Kind::RootViewChange))
        _onRootViewChanged = DomainEvents::RegisterDomainEventHandler<ui::RootViewChangedEvent>(
            [this](const ui::RootViewChangedEvent& change) {
                _due.push_back("root-view-"
                    + FilePart(change.NewView ? ui::IViewModelSceneLoader::ViewModelName(*change.NewView) : ""));
            });
    // Frame moments queue an empty name, which leaves the middle part out of the file name.
    _endOfFrame = _world.AddPhaseHook(engine::FramePhase::EndOfFrame, [this] {
        const auto frame = _world.GetTime().FrameCount();
        for (const auto& moment : _moments)
            if (moment.When == ScreenshotMoment::Kind::Frame && moment.Frame == frame)
                _due.push_back("");
        if (!_due.empty())
            Shoot();
    });
}

HostScreenshots::~HostScreenshots()
{
    // The handlers capture this, so they must be gone before the object is. A pointer is null when
    // its moment was not asked for.
    if (_onStartupDone)
        DomainEvents::UnregisterDomainEventHandler<shell::PreloaderFinishedEvent>(*_onStartupDone);
    if (_onRootViewChanged)
        DomainEvents::UnregisterDomainEventHandler<ui::RootViewChangedEvent>(*_onRootViewChanged);
}

bool HostScreenshots::Wants(ScreenshotMoment::Kind kind) const
{
    return std::any_of(_moments.begin(), _moments.end(), [kind](const auto& moment) { return moment.When == kind; });
}

void HostScreenshots::Shoot()
{
    // The queue is emptied before anything can fail, so a shot that cannot be taken is dropped,
    // not retried next frame.
    const auto due = std::move(_due);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    _due.clear();
    const auto image = _backend ? _backend->ReadScreen() : std::nullopt;
    if (!image) {
        Log()->Warn("No screenshot: the render back end keeps no pixels");
        return;
    }
    const auto frame = _world.GetTime().FrameCount();
    for (const auto& name : due) {
        char number[16];
        // Numbers count successful writes: after two files the next is 03, and a failed write
        // leaves its number to the next shot.
        std::snprintf(number, sizeof number, "%02zu", _written.size() + 1);
        const auto file = _folder
            / (std::string(number) + (name.empty() ? "" : "-" + name) + "-frame-" + std::to_string(frame) + ".png");
        if (auto written = uikit::Png::WriteFile(file, *image); !written) {
            Log()->Warn("Cannot write the screenshot " + file.string() + ": " + written.error);
            continue;
        }
        Log()->Info("Screenshot " + file.string());
        _written.push_back(file);
    }
}

} // namespace ruvo::app
