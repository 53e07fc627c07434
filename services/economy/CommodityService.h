#pragma once

// CommodityService: the commodity manifest, fetched from the game server (GET "commodities/manifest"
// with the version held), kept in the disk cache with that version and handed out as a
// CommodityManifest with look-ups by key and by category. Every manifest it loads or sets is mirrored
// into BaseCommodityManifest. Generic in the definition type (CommodityDto or a type derived from it);
// each service registers itself in CommodityServiceRegistry, whose shut-down forgets its manifest.
// Main thread.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/messages/ResponseVersion.h"
#include "core/economy/CommodityDto.h"
#include "core/economy/CommodityManifestResponse.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/economy/BaseCommodityManifest.h"
#include "services/economy/CommodityServiceRegistry.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/RouteBuilder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

template<class T> class CommodityManifest {
public:
    using Dictionary = std::map<std::string, std::shared_ptr<T>>;

    CommodityManifest() = default;
    explicit CommodityManifest(std::shared_ptr<Dictionary> commodities)
        : AllCommodities(std::move(commodities))
    { }
    explicit CommodityManifest(const CommodityManifestResponse<T>& response)
        : AllCommodities(std::make_shared<Dictionary>(response.AllCommodities.value_or(Dictionary {})))
    { }

    std::shared_ptr<T> GetCommodity(const std::string& key) const
    {
        if (!AllCommodities)
            return nullptr;
        auto found = AllCommodities->find(key);
        return found == AllCommodities->end() ? nullptr : found->second;
    }
    std::optional<std::string> GetCategoryKey(const std::string& key) const
    {
        auto commodity = GetCommodity(key);
        return commodity ? commodity->CategoryKey : std::nullopt;
    }
    std::size_t Count() const { return AllCommodities ? AllCommodities->size() : 0; }
    // In key order; exact (case-sensitive) match.
    std::vector<std::shared_ptr<T>> GetCommoditiesByCategory(const std::string& categoryKey) const
    {
        std::vector<std::shared_ptr<T>> found;
        if (AllCommodities)
            for (const auto& [key, commodity] : *AllCommodities)
                if (commodity && commodity->CategoryKey == categoryKey)
                    found.push_back(commodity);
        return found;
    }

    std::shared_ptr<Dictionary> AllCommodities;
};

namespace detail {

// What the registry holds of a service: the registry keeps its entries alive, the service does not have
// to be (a service that is gone is skipped).
struct CommodityServiceRegistration final : ICommodityService {
    std::function<void()> OnShutDown;
    void ShutDown() override
    {
        if (OnShutDown)
            OnShutDown();
    }
};

} // namespace detail

template<class T> class CommodityService {
public:
    using Manifest = ruvo::CommodityManifest<T>;
    using Completion = std::function<void(const ErrorPtr& error)>;

    CommodityService()
        : _registration(std::make_shared<detail::CommodityServiceRegistration>())
    {
        _registration->OnShutDown = [this] { ShutDown(); };
        CommodityServiceRegistry::Register(_registration);
    }
    ~CommodityService() { _registration->OnShutDown = nullptr; }
    CommodityService(const CommodityService&) = delete;
    CommodityService& operator=(const CommodityService&) = delete;

    // Loaded from the disk cache on first read; none while nothing is cached and no reply has come.
    std::shared_ptr<Manifest> CommodityManifest()
    {
        if (!_manifest) {
            auto cached
                = DiskBasedCache::Get<std::optional<typename Manifest::Dictionary>>(CacheKeys::CommodityManifestKey);
            if (cached) {
                _manifest
                    = std::make_shared<Manifest>(std::make_shared<typename Manifest::Dictionary>(std::move(*cached)));
                Mirror();
            }
        }
        return _manifest;
    }

    void SetCommodityManifest(std::shared_ptr<Manifest> manifest)
    {
        _manifest = std::move(manifest);
        if (_manifest && _manifest->AllCommodities)
            DiskBasedCache::Set(CacheKeys::CommodityManifestKey,
                std::optional<typename Manifest::Dictionary>(*_manifest->AllCommodities), true);
        else
            DiskBasedCache::Remove(CacheKeys::CommodityManifestKey);
        Mirror();
    }

    // Queues the manifest request with the version held and returns it; a reply with another version (or
    // any reply while no manifest is held) replaces the manifest.
    NetworkService::Request UpdateCommodities(
        Completion onComplete, NetworkRequestPriority priority = NetworkRequestPriority::High)
    {
        auto stored = DiskBasedCache::Get<std::shared_ptr<ResponseVersion>>(CacheKeys::CommodityManifestVersionKey);
        std::optional<std::string> sent = stored ? stored->Value : std::nullopt;
        NetworkRequestFactory factory;
        auto request = factory.CommodityManifest<T>(
            sent,
            [this, sent, onComplete = std::move(onComplete)](const Response<CommodityManifestResponse<T>>& reply) {
                if (reply.Succeeded() && reply.Data && (reply.Data->Version != sent || !CommodityManifest())) {
                    LogManager::Instance()
                        .GetLogger("CommodityService")
                        ->Debug("Commodity manifest version difference or existing was null, so setting");
                    SetCommodityManifest(std::make_shared<Manifest>(*reply.Data));
                    auto version = std::make_shared<ResponseVersion>();
                    version->Value = reply.Data->Version;
                    DiskBasedCache::Set(CacheKeys::CommodityManifestVersionKey, version, true);
                }
                if (onComplete)
                    onComplete(reply.Error);
            },
            priority);
        NetworkService::QueueNetworkRequest(request);
        return request;
    }

    // Forgets the manifest; the disk cache and the shared table stay.
    void ShutDown() { _manifest = nullptr; }

private:
    void Mirror() const
    {
        BaseCommodityManifest::Clear();
        if (_manifest && _manifest->AllCommodities)
            for (const auto& [key, commodity] : *_manifest->AllCommodities)
                BaseCommodityManifest::AddCommodity(key, commodity);
    }

    std::shared_ptr<Manifest> _manifest;
    std::shared_ptr<detail::CommodityServiceRegistration> _registration;
};

} // namespace ruvo
