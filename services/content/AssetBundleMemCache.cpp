/*
 * Keeps loaded bundles and assets in four maps that must agree: entries by key, keys by object,
 * counts by bundle, and bundles by name. Storing or fetching an asset raises the counts of its
 * entry and its bundle together, and releasing the object lowers both. When a bundle's count runs
 * out, its records are removed from the maps before the bundle is unloaded, and listeners are told
 * last.
 */
#include "services/content/AssetBundleMemCache.h"

#include "core/common/LogManager.h"

namespace ruvo {

std::shared_ptr<ILogger> AssetBundleMemCache::Log() const
{
    return LogManager::Instance().GetLogger("AssetBundleMemCache");
}

void AssetBundleMemCache::PutBundle(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle)
{
    _loadedAssetBundles[bundleName] = std::move(bundle);
}

std::shared_ptr<engine::AssetBundle> AssetBundleMemCache::GetBundle(const std::string& bundleName) const
{
    const auto it = _loadedAssetBundles.find(bundleName);
    return it == _loadedAssetBundles.end() ? nullptr : it->second;
}

// Counts are kept by the bundle's address, and the first reference creates the record at 0 and
// raises it to 1. The record has to go when the bundle does, or a later bundle at the same address
// would inherit its count.
void AssetBundleMemCache::AddRef(const std::shared_ptr<engine::AssetBundle>& bundle)
{
    if (!bundle)
        return;
    const int count = ++_referenceCounts[bundle.get()];
    Log()->Debug("Asset Bundles: References to " + bundle->Name() + " increased to " + std::to_string(count));
}

int AssetBundleMemCache::ReferenceCount(const std::shared_ptr<engine::AssetBundle>& bundle) const
{
    const auto it = _referenceCounts.find(bundle.get());
    return it == _referenceCounts.end() ? 0 : it->second;
}

const LoadedAsset* AssetBundleMemCache::Find(
    const std::string& bundleName, const std::optional<std::string>& assetName, const std::string& typeName) const
{
    // A missing asset name and an empty one make the same key.
    const auto it = _loadedAssets.find(Key {bundleName, assetName.value_or(""), typeName});
    return it == _loadedAssets.end() ? nullptr : &it->second;
}

const LoadedAsset* AssetBundleMemCache::GetAsset(
    const std::string& bundleName, const std::optional<std::string>& assetName, const std::string& typeName)
{
    const auto it = _loadedAssets.find(Key {bundleName, assetName.value_or(""), typeName});
    if (it == _loadedAssets.end())
        return nullptr;
    // Both counts rise together because RemoveRef lowers both for each object given back.
    AddRef(it->second.Bundle);
    ++it->second.RefCount;
    return &it->second;
}

void AssetBundleMemCache::PutAsset(const std::string& bundleName, const std::optional<std::string>& assetName,
    const std::string& typeName, std::shared_ptr<engine::Asset> asset, std::shared_ptr<engine::AssetBundle> bundle)
{
    const Key key {bundleName, assetName.value_or(""), typeName};
    if (asset)
        _loadedKeys[asset.get()] = key;
    // Must come before the next line, which moves the bundle away and leaves this pointer null.
    // The entry starts at 1 because storing it counts as the first hand-out.
    AddRef(bundle);
    _loadedAssets[key] = LoadedAsset {std::move(asset), std::move(bundle), bundleName, 1};
}

void AssetBundleMemCache::RemoveRef(const std::shared_ptr<engine::Asset>& object)
{
    if (!object)
        return;
    // Callers give back only the object, so its address leads to the key, and the key to the
    // entry.
    const auto key = _loadedKeys.find(object.get());
    if (key == _loadedKeys.end())
        return;
    const auto it = _loadedAssets.find(key->second);
    if (it == _loadedAssets.end()) {
        _loadedKeys.erase(key);
        return;
    }
    Log()->Debug(
        it->second.BundleName + ":" + object->Name() + " has RefCount: " + std::to_string(it->second.RefCount));
    // Copies taken before the entry may be erased: the name is needed afterwards, and the pointer
    // keeps the bundle alive until the end of this method.
    const auto bundle = it->second.Bundle;
    const std::string bundleName = it->second.BundleName;
    if (--it->second.RefCount < 1) {
        _loadedAssets.erase(it);
        _loadedKeys.erase(key);
    }
    // Each release gives back one bundle reference, even while the entry stays. With two hand-outs
    // of one asset and no other users, entry and bundle go 2, 1, 0 together, and the second
    // release unloads.
    RemoveRef(bundleName, bundle);
    // A bundle without a count record has just been unloaded by the call above. For a bundle still
    // in use, or an asset stored without one, no event is raised.
    if (bundle && !_referenceCounts.contains(bundle.get())) {
        Log()->Debug("OnDestroying: " + object->Name());
        OnDestroying.Invoke(object);
    }
}

void AssetBundleMemCache::RemoveRef(const std::string& bundleName, const std::shared_ptr<engine::AssetBundle>& bundle)
{
    if (!bundle)
        return;
    auto& count = _referenceCounts[bundle.get()];
    if (count == 1) {
        Log()->Debug("Asset Bundles: Last reference to " + bundleName + " released - unloading bundle!");
        // This ends the life of the record that count refers to, so the branch must return before
        // reaching the decrement below.
        _referenceCounts.erase(bundle.get());
        // The name is freed only if it still stands for this very bundle; another bundle stored
        // later under the same name stays.
        if (const auto named = _loadedAssetBundles.find(bundleName);
            named != _loadedAssetBundles.end() && named->second == bundle)
            _loadedAssetBundles.erase(named);
        // Entries of the bundle that nobody holds any more go with it.
        std::erase_if(_loadedAssets, [&](const auto& entry) {
            if (entry.second.Bundle != bundle)
                return false;
            // The key record goes with its entry, since it is held by a raw address that may be
            // reused once the object is gone.
            if (entry.second.Object)
                _loadedKeys.erase(entry.second.Object.get());
            return true;
        });
        // Comes after the maps are cleared, so the cache no longer lists the bundle when its
        // objects are unloaded.
        bundle->Unload(true);
        return;
    }
    --count;
    Log()->Debug("Asset Bundles: References to " + bundleName + " reduced to " + std::to_string(count));
}

} // namespace ruvo
