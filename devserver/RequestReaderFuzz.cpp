// Feeds arbitrary bytes to the development server's readers: as an HTTP request (parsed, then
// served by the game API over an in-memory database, so the signature check, the route table and the
// events API see it too) and as a realtime frame from a connected socket. Whatever arrives, the
// server answers with an error value and never crashes or throws.
#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "devserver/Database.h"
#include "devserver/GameApi.h"
#include "devserver/RealtimeHub.h"
#include "devserver/RequestReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

using namespace ruvo;
using namespace ruvo::devserver;

struct NullSocket final : RealtimeHub::Socket {
    void SendText(std::string) override { }
    void Close() override { }
};

struct Server {
    Server()
    {
        DeploymentSettings settings;
        settings.SigningSecret = "0123456789abcdef0123456789abcdef01234567";
        settings.DefaultSessionToken = "fedcba9876543210fedcba9876543210fedcba98";
        settings.ScrambleMask = 0x5A;
        DeploymentSettings::Install(settings);
        LogManager::Instance().SetLogLevel(LogLevel::Fatal);
        Db = std::make_unique<Database>(":memory:");
        Hub = std::make_unique<RealtimeHub>(
            RealtimeCredentials {"1", "key", "secret"}, LogManager::Instance().GetLogger());
        Api = std::make_unique<GameApi>(*Db, *Hub, LogManager::Instance().GetLogger());
        Hub->Connected(Socket);
    }
    std::unique_ptr<Database> Db;
    std::unique_ptr<RealtimeHub> Hub;
    std::unique_ptr<GameApi> Api;
    std::shared_ptr<NullSocket> Socket = std::make_shared<NullSocket>();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Server server;
    try {
        const std::span<const std::uint8_t> bytes(data, size);
        ReadFailure failure;
        if (auto request = ReadHttpRequest(bytes, failure)) {
            server.Api->Handle(*request);
        } else if (failure.Reason.empty()) {
            std::fprintf(stderr, "a refused request must say why\n");
            std::abort();
        }
        server.Hub->OnFrame(*server.Socket, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (...) {
        std::fprintf(stderr, "the request reader threw\n");
        std::abort();
    }
    return 0;
}
