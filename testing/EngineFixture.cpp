/*
 * Gives a test its own engine: a temporary folder, a recorder for console output and a world whose
 * time moves as frames are stepped. The harness builds the world last, on the clock, preferences
 * and folder it already holds, and destroys it first. Advancing by seconds is repeated frame
 * stepping, so components see ordinary frames rather than one large jump.
 */
#include "testing/EngineFixture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace ruvo::testing {

TemporaryFolder::TemporaryFolder()
{
    auto pattern = (std::filesystem::temp_directory_path() / "ruvo-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern must be a writable string and holds
    // the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

ConsoleCapture::ConsoleCapture()
{
    // The sink captures this, so it must not outlive the object. Nested captures have to end in
    // reverse order, or one of them puts back a sink whose owner is gone.
    _previous = engine::Console::SetSink([this](engine::ConsoleSeverity severity, std::string_view message) {
        if (severity == engine::ConsoleSeverity::Error)
            std::fprintf(stderr, "[console error] %.*s\n", static_cast<int>(message.size()), message.data());
        std::lock_guard lock(_mutex);
        _entries.push_back({severity, std::string(message)});
    });
}

ConsoleCapture::~ConsoleCapture()
{
    engine::Console::SetSink(std::move(_previous));
}

std::vector<ConsoleCapture::Entry> ConsoleCapture::Entries() const
{
    std::lock_guard lock(_mutex);
    return _entries;
}

std::size_t ConsoleCapture::Count(engine::ConsoleSeverity severity, std::string_view containing) const
{
    std::lock_guard lock(_mutex);
    std::size_t count = 0;
    for (const auto& entry : _entries)
        if (entry.Severity == severity && entry.Message.find(containing) != std::string::npos)
            ++count;
    return count;
}

void ConsoleCapture::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

EngineHarness::EngineHarness()
    : _clock(std::make_shared<FakeClock>())
    , _preferences(engine::Preferences::InMemory())
{
    engine::WorldOptions options;
    options.Clock = _clock;
    options.Preferences = _preferences;
    options.Facts.PersistentDataPath = _dataFolder.Path() / "data";
    options.Facts.StreamingAssetsPath = _dataFolder.Path() / "assets";
    options.Facts.Platform = "Test";
    options.Facts.Version = "1.0.0";
    std::filesystem::create_directories(options.Facts.PersistentDataPath);
    std::filesystem::create_directories(options.Facts.StreamingAssetsPath);
    _world = std::make_unique<engine::World>(std::move(options));
}

// The world goes first: its components' OnDestroy may still use the data folder.
EngineHarness::~EngineHarness()
{
    _world.reset();
}

void EngineHarness::StepFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves before the step, so the frame already runs at its new time.
        _clock->Advance(FrameInterval);
        _world->Step();
    }
}

void EngineHarness::AdvanceTime(double seconds)
{
    // Time passes in whole frames, so the target can be overshot. With the default interval, 0.1 s
    // takes six frames and ends at 100,000,002 ns. The loop relies on a positive FrameInterval to
    // get there.
    auto target = _clock->Monotonic() + std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9));
    while (_clock->Monotonic() < target)
        StepFrames(1);
}

} // namespace ruvo::testing
