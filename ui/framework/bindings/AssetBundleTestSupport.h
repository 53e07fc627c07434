/*
 * Answers asset requests from an in-memory map and keeps the records a test asserts on. Both
 * request forms meet in LoadAssetOfType, which records the request, looks it up, counts the
 * reference and calls or queues the handler; UseAssetOfType only wraps its handler so that Host
 * runs it as a routine. Hold gives the counted reference back once that routine ends.
 */
#pragma once

// A stand-in asset bundle manager for tests of the components that show downloadable artwork, and a component that
// runs its routines.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/content/AssetBundleManager.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui::testing {

// Serves templates by (bundle, asset), at once or, with Deferred, when the test calls DeliverPending, counts the
// references it hands out, and records what was asked to load and to preload.
class FakeBundles final : public IAssetBundleManager {
public:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<engine::Asset>> Assets;
    std::map<const engine::Asset*, int> Held;
    // Must be set before a UseAssetOfType request is delivered, since the wrapped handler
    // dereferences it without a check.
    engine::Component* Host = nullptr;
    bool Deferred = false;
    std::vector<std::string> Loaded; // "bundle/asset"
    std::vector<std::string> Preloaded; // bundles

    // Looks only at the asset named Card; a bundle without one makes at() throw std::out_of_range.
    int HeldCount(const std::string& bundle) { return Held[Assets.at({bundle, "Card"}).get()]; }

    void LoadAssetOfType(const std::optional<std::string>& bundleName, const std::optional<std::string>& assetName,
        const AssetType& type, AssetHandler handler, AssetBundleLoadStrategy, bool, bool) override
    {
        Loaded.push_back(bundleName.value_or("") + "/" + assetName.value_or(""));
        std::shared_ptr<engine::Asset> asset;
        // An asset of another type counts as a miss: the handler still runs, with null, and no
        // reference is counted.
        if (const auto it = Assets.find({bundleName.value_or(""), assetName.value_or("")});
            it != Assets.end() && type.Is(*it->second))
            asset = it->second;
        // Counted at the request, so with Deferred the count is up before the handler has seen the
        // asset.
        if (asset)
            ++Held[asset.get()];
        if (Deferred)
            _pending.push_back([handler, asset] { handler(asset); });
        else
            handler(asset);
    }
    void DeliverPending()
    {
        // The queue is emptied before the handlers run, so a handler that asks for another asset
        // adds to a fresh list, served by the next DeliverPending, and does not disturb this loop.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& deliver : pending)
            deliver();
    }
    std::shared_ptr<engine::Asset> GetAssetBundleIfLoadedOfType(
        const std::string&, const std::string&, const AssetType&) override
    {
        return nullptr;
    }
    void UseAssetOfType(const std::optional<std::string>& bundleName, const std::optional<std::string>& assetName,
        const AssetType& type, AssetRoutine handler, AssetBundleLoadStrategy strategy, bool wait,
        bool optional) override
    {
        LoadAssetOfType(
            bundleName, assetName, type,
            [this, handler](std::shared_ptr<engine::Asset> asset) { Host->StartCoroutine(Hold(asset, handler)); },
            strategy, wait, optional);
    }
    void PreloadAssetBundleToDisk(const std::string& bundleName, std::function<void()>) override
    {
        Preloaded.push_back(bundleName);
    }
    void SimulateLoadAsset(
        const std::optional<std::string>&, const std::string&, std::function<void(engine::GameObject*)>) override
    { }
    void ReleaseLoadedAsset(const std::shared_ptr<engine::Asset>& loadedObject) override
    {
        // A miss was handed out as null and not counted, so there is nothing to give back.
        if (loadedObject)
            --Held[loadedObject.get()];
    }
    engine::CallbackList<std::shared_ptr<engine::Asset>>& OnDestroying() override { return _destroying; }

private:
    // Takes its parameters by value because the coroutine outlives the call that started it and
    // needs its own copies.
    engine::Routine Hold(std::shared_ptr<engine::Asset> asset, AssetRoutine handler)
    {
        engine::Routine routine = handler(asset);
        co_await std::move(routine);
        ReleaseLoadedAsset(asset);
    }
    engine::CallbackList<std::shared_ptr<engine::Asset>> _destroying;
    std::vector<std::function<void()>> _pending;
};

class HostComponent final : public engine::Component { };

} // namespace ruvo::ui::testing
