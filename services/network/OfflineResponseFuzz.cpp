// Feeds arbitrary baked offline response files, and arbitrary route names, to the offline response
// provider. Whatever a file holds, asking for the route's offline answer hands its handler exactly one
// response (the file's, or an empty one), without crashing or throwing; and whatever a route is called,
// its file is one plain file name inside the offline responses folder.
#include "core/common/CommonServiceFactory.h"
#include "core/games/GameGetResponse.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/network/OfflineResponseProvider.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace ruvo;

constexpr const char* Route = "games/mine";

struct Scratch {
    std::filesystem::path Assets
        = std::filesystem::temp_directory_path() / ("ruvo-offline-response-fuzz-" + std::to_string(getpid()));
    std::unique_ptr<engine::World> World;

    Scratch()
    {
        std::filesystem::create_directories(Assets);
        engine::WorldOptions options;
        options.Preferences = engine::Preferences::InMemory();
        options.Facts.StreamingAssetsPath = Assets;
        World = std::make_unique<engine::World>(options);
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        OfflineResponseProvider::InstallProvider<GameGetResponse>(Route);
        std::filesystem::create_directories(OfflineResponseProvider::BakedResponsesDirectory());
    }
    ~Scratch()
    {
        World.reset();
        std::error_code ignored;
        std::filesystem::remove_all(Assets, ignored);
    }
};

Scratch& Setup()
{
    static Scratch scratch;
    return scratch;
}

void CheckFileName(std::string_view route)
{
    const std::string name = OfflineResponseProvider::BakedResponseFileName(route);
    if (name.empty() || name == "." || name == ".." || name.size() > 255
        || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        std::abort();
    if (OfflineResponseProvider::GetBakedResponseFilename(route).parent_path()
        != OfflineResponseProvider::BakedResponsesDirectory())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& setup = Setup();
    (void)setup;
    // The first byte is the length of a route name (up to 255) taken from the input; the rest is the file.
    const std::size_t routeLength = size == 0 ? 0 : std::min<std::size_t>(data[0], size - 1);
    const std::size_t skip = size == 0 ? 0 : 1;
    CheckFileName(std::string_view(reinterpret_cast<const char*>(data + skip), routeLength));
    const std::uint8_t* file = data + skip + routeLength;
    const std::size_t fileSize = size - skip - routeLength;
    {
        std::ofstream out(OfflineResponseProvider::GetBakedResponseFilename(Route), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file), static_cast<std::streamsize>(fileSize));
    }
    int answers = 0;
    OfflineResponseProvider::GetResponse<GameGetResponse>(
        Route, [&answers](std::shared_ptr<Response<GameGetResponse>> r) {
            if (!r)
                std::abort();
            (void)r->ToString();
            ++answers;
        });
    if (answers != 1)
        std::abort();
    Setup().World->Step(); // lets the world drop the finished loading routine
    return 0;
}
