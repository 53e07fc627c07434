#pragma once

// OfflineResponseProvider: the registry of offline answers, and the base of the typed provider.
//
// A feature installs a provider for a route (InstallProvider<T>). While the server-driven feature
// "Offline" is on, the execution routine answers a request of that route from its provider instead of
// failing or waiting when the server cannot be reached, and every real reply of the route passes
// through the provider's decorator before the caller sees it. A provider answers from a baked reply
// file in the read-only asset folder ("OfflineResponses"), or with an empty success that its decorator
// fills in. Bake mode writes real replies into such files.
//
// File names come from routes, which are outside text as far as the file system is concerned: a route
// becomes one file name inside the baked-response folder, never a path. Ordinary routes keep their
// documented names ("me/towers/7/turns" -> "me-towers-7-turns"); anything that could leave the folder
// or is not portable in a name is written %XX, and very long names are shortened with a digest.
//
// A baked file that cannot be read or parsed answers like a failed platform load: an Info line and an
// empty successful Response<T> that the decorator still sees, so the request is always completed.
//
// Main thread only; the registry takes no lock.

#include "core/common/ILogger.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/Response.h"
#include "core/wire/ISerializer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "services/network/WireBodies.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ruvo {

template<class T> class TypedOfflineResponseProvider;

class OfflineResponseProvider {
public:
    // The decorator of a feature: isRealResponse is false while an offline answer is being produced,
    // true for a real reply of the server. It may change the response.
    template<class T> using Decorator = std::function<void(Response<T>& response, bool isRealResponse)>;
    template<class T> using Handler = std::function<void(std::shared_ptr<Response<T>> response)>;

    static constexpr std::string_view BakedResponsesFolderName = "OfflineResponses";

    virtual ~OfflineResponseProvider() = default;

    // Prepares the registry: keeps the routine host and drops every installed provider.
    static void Initialize(engine::Handle<engine::Component> routineHost);

    // Installs a provider for the route (the request's MethodName exactly), replacing an earlier one.
    template<class T> static void InstallProvider(const std::string& networkRoute, Decorator<T> decorator = {})
    {
        Providers()[networkRoute]
            = std::make_shared<TypedOfflineResponseProvider<T>>(networkRoute, _runner, std::move(decorator));
    }
    static bool IsProviderInstalled(const std::string& networkRoute);

    // The offline answer of the route; without a provider, a failed Response<T> with NetworkingError
    // at once. A provider of another reply type is a programming error (std::bad_cast).
    template<class T> static void GetResponse(const std::string& networkRoute, Handler<T> handler);

    // Offers a real reply to the route's provider (the decorator may change it) and bakes it when asked.
    template<class T>
    static void DecorateCompletedResponse(const std::string& networkRoute, Response<T>& completedResponse);

    // The route's next real reply is written to its baked file; one call bakes one reply.
    static void BakeNextResponse(const std::string& networkRoute);
    static inline bool BakeAllResponses = false;

    // The asset folder joined with "OfflineResponses".
    static std::filesystem::path BakedResponsesDirectory();
    // The route's file: "/" becomes "-", the text from the first "?" on is dropped, and the rest is
    // confined to one safe file name inside BakedResponsesDirectory.
    static std::filesystem::path GetBakedResponseFilename(std::string_view networkRoute);
    // The file-name part of GetBakedResponseFilename.
    static std::string BakedResponseFileName(std::string_view networkRoute);

    // Whether the server-driven feature "Offline" is on. The account services install the check that
    // asks the feature service; until then the feature counts as off, so no offline path is taken.
    static bool HasOfflineFeature() { return _offlineFeatureCheck && _offlineFeatureCheck(); }
    static void SetOfflineFeatureCheck(std::function<bool()> check) { _offlineFeatureCheck = std::move(check); }

    // Empties the registry and every setting (a second start-up; tests).
    static void RestoreInitialState();

protected:
    static std::shared_ptr<ILogger> Logger();
    static const ISerializer* DefaultSerializer();
    static const engine::Handle<engine::Component>& Runner() { return _runner; }
    // Reads a baked file; none when it is missing or cannot be read (the reason is logged).
    static std::optional<Bytes> ReadBakedFile(const std::filesystem::path& file);
    // Replaces the file through a temporary beside it, so that a failure never leaves half a file.
    static void WriteBakedFile(const std::string& networkRoute, const std::filesystem::path& file, const Bytes& bytes);
    // Starts a loading routine on the runner, else on the world; false when there is neither.
    static bool StartLoading(engine::Routine routine);

private:
    static std::map<std::string, std::shared_ptr<OfflineResponseProvider>>& Providers();
    static std::set<std::string>& PendingRoutesToBake();
    static inline engine::Hook<bool()> _offlineFeatureCheck {"OfflineResponseProvider::OfflineFeatureCheck"};

    static inline engine::Handle<engine::Component> _runner;
};

template<class T> class TypedOfflineResponseProvider final : public OfflineResponseProvider {
public:
    TypedOfflineResponseProvider(
        std::string networkRoute, engine::Handle<engine::Component> runner, Decorator<T> decorator)
        : _networkRoute(std::move(networkRoute))
        , _runner(std::move(runner))
        , _decorator(std::move(decorator))
    { }

    void GetOfflineResponse(Handler<T> handler)
    {
        const auto file = GetBakedResponseFilename(_networkRoute);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            Handler<T> done
                = [decorator = _decorator, handler = std::move(handler)](std::shared_ptr<Response<T>> response) {
                      if (decorator)
                          decorator(*response, false);
                      handler(std::move(response));
                  };
            if (!StartLoading(LoadBakedResponse(file, done)))
                LoadNow(file, done);
            return;
        }
        auto response = std::make_shared<Response<T>>();
        if (_decorator)
            _decorator(*response, false);
        handler(std::move(response));
    }

    void DecorateCompletedResponse(Response<T>& completedResponse)
    {
        if (_decorator)
            _decorator(completedResponse, true);
    }

    // The loading routine; on this platform the file is read within its first step.
    static engine::Routine LoadBakedResponse(std::filesystem::path bakedResponseFilename, Handler<T> handler)
    {
        LoadNow(bakedResponseFilename, handler);
        co_return;
    }

private:
    static void LoadNow(const std::filesystem::path& bakedResponseFilename, const Handler<T>& handler)
    {
        Logger()->Trace("Loading baked response file " + bakedResponseFilename.string() + "...");
        std::shared_ptr<Response<T>> loaded;
        if (auto bytes = ReadBakedFile(bakedResponseFilename)) {
            if (const ISerializer* serializer = DefaultSerializer()) {
                auto parsed = NetworkWire::Deserialize<Response<T>>(
                    *serializer, *bytes, static_cast<std::int32_t>(bytes->size()));
                if (parsed) {
                    loaded = std::make_shared<Response<T>>(std::move(parsed).Value());
                    Logger()->Trace("Loaded baked response " + loaded->ToString());
                } else {
                    Logger()->Warn("Baked response file " + bakedResponseFilename.string()
                        + " cannot be read: " + parsed.Error().Message);
                }
            }
        }
        if (!loaded) {
            Logger()->Info("Failed to load baked response file at " + bakedResponseFilename.string());
            loaded = std::make_shared<Response<T>>();
        }
        handler(std::move(loaded));
    }

    std::string _networkRoute;
    engine::Handle<engine::Component> _runner;
    Decorator<T> _decorator;
};

template<class T> void OfflineResponseProvider::GetResponse(const std::string& networkRoute, Handler<T> handler)
{
    auto found = Providers().find(networkRoute);
    if (found == Providers().end()) {
        auto failure = std::make_shared<Response<T>>();
        failure->IsSuccess = false;
        failure->Error = Errors::General::NetworkingError();
        handler(std::move(failure));
        return;
    }
    // Keep the provider alive through its answer, even if a handler installs another one.
    auto provider = std::dynamic_pointer_cast<TypedOfflineResponseProvider<T>>(found->second);
    if (!provider)
        throw std::bad_cast();
    provider->GetOfflineResponse(std::move(handler));
}

template<class T>
void OfflineResponseProvider::DecorateCompletedResponse(const std::string& networkRoute, Response<T>& completedResponse)
{
    if (auto found = Providers().find(networkRoute); found != Providers().end()) {
        auto provider = std::dynamic_pointer_cast<TypedOfflineResponseProvider<T>>(found->second);
        if (!provider)
            throw std::bad_cast();
        provider->DecorateCompletedResponse(completedResponse);
    }
    auto& pending = PendingRoutesToBake();
    if (BakeAllResponses || pending.contains(networkRoute)) {
        const auto file = GetBakedResponseFilename(networkRoute);
        Logger()->Info("Baking response from " + networkRoute + " to " + file.string());
        if (const ISerializer* serializer = DefaultSerializer()) {
            auto bytes = NetworkWire::Serialize(*serializer, completedResponse);
            if (bytes)
                WriteBakedFile(networkRoute, file, bytes.Value());
            else
                Logger()->Warn("Failed to bake the response of " + networkRoute + ": " + bytes.Error().Message);
        }
        pending.erase(networkRoute);
    }
}

} // namespace ruvo
