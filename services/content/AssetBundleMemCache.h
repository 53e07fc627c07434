#pragma once

// AssetBundleMemCache: the bundles and assets that the asset bundle manager has loaded, reference-counted. Every
// asset handed out holds one reference of its entry and one of its bundle; a bundle is unloaded, with every object
// loaded from it, when its last reference is given back. Entries are found by their whole key (bundle name, asset
// name, type name), so two different requests never share an entry. Main thread.

#include "platform/engine/AssetBundle.h"
#include "platform/engine/CallbackList.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace ruvo {

class ILogger;

// One loaded asset (or, for a dependency bundle, none) with the bundle it came from and its references.
struct LoadedAsset {
    std::shared_ptr<engine::Asset> Object;
    std::shared_ptr<engine::AssetBundle> Bundle;
    std::string BundleName;
    int RefCount = 0;
};

class AssetBundleMemCache {
public:
    using Key = std::tuple<std::string, std::string, std::string>; // bundle, asset (empty when absent), type name

    // Raised with an object given back whose bundle has just been unloaded.
    engine::CallbackList<std::shared_ptr<engine::Asset>> OnDestroying;

    void PutBundle(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle);
    std::shared_ptr<engine::AssetBundle> GetBundle(const std::string& bundleName) const;

    void AddRef(const std::shared_ptr<engine::AssetBundle>& bundle);
    // The entry, counting one more reference of it and of its bundle; none on a miss.
    const LoadedAsset* GetAsset(
        const std::string& bundleName, const std::optional<std::string>& assetName, const std::string& typeName);
    void PutAsset(const std::string& bundleName, const std::optional<std::string>& assetName,
        const std::string& typeName, std::shared_ptr<engine::Asset> asset, std::shared_ptr<engine::AssetBundle> bundle);
    // Gives back one reference of a handed-out object (nothing for an unknown one).
    void RemoveRef(const std::shared_ptr<engine::Asset>& object);
    // Gives back one reference of the bundle; the last one unloads it.
    void RemoveRef(const std::string& bundleName, const std::shared_ptr<engine::AssetBundle>& bundle);

    int ReferenceCount(const std::shared_ptr<engine::AssetBundle>& bundle) const;
    const LoadedAsset* Find(
        const std::string& bundleName, const std::optional<std::string>& assetName, const std::string& typeName) const;

private:
    std::shared_ptr<ILogger> Log() const;

    std::map<Key, LoadedAsset> _loadedAssets;
    std::map<const engine::AssetBundle*, int> _referenceCounts;
    std::map<const engine::Asset*, Key> _loadedKeys;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> _loadedAssetBundles;
};

} // namespace ruvo
