// Feeds arbitrary bytes to the development server's readers: as an HTTP request (parsed, then
// served by the game API over an in-memory database, so the signature check, the route table and the
// events API see it too, and its target checked as a realtime upgrade's), as an upgrade target and as
// a realtime frame from a connected socket. Whatever arrives, the server answers with an error value
// and never crashes or throws.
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
#include <string>
#include <string_view>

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
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        if (auto request = ReadHttpRequest(bytes, failure)) {
            if (!server.Api->HandleWithoutDatabase(*request))
                server.Api->Handle(*request);
            // The target of a WebSocket upgrade, as the realtime channel checks it before accepting.
            const std::string target
                = "/" + request->Route + (request->RawQuery.empty() ? "" : "?" + request->RawQuery);
            if (auto refusal = server.Hub->CheckConnectTarget(target); refusal && refusal->empty()) {
                std::fprintf(stderr, "a refused upgrade must carry its error frame\n");
                std::abort();
            }
        } else if (failure.Reason.empty()) {
            std::fprintf(stderr, "a refused request must say why\n");
            std::abort();
        }
        (void)server.Hub->CheckConnectTarget(text);
        server.Hub->OnFrame(*server.Socket, text);
    } catch (...) {
        std::fprintf(stderr, "the request reader threw\n");
        std::abort();
    }
    return 0;
}
