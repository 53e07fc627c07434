#pragma once

// Asset bundles: named assets packed in one file, loaded by name, with the other bundles they need.
//
// A bundle file is a zip archive. Its entry "manifest.json" describes it:
//
//     {"format": "ruvo-bundle", "version": 1, "bundle": "dice-skins", "dependencies": ["common"],
//      "assets": [{"name": "Classic", "type": "Text", "entry": "skins/classic.json",
//                  "subAssets": [{"name": "Classic.Shadow", "type": "Text", "entry": "skins/classic-shadow.json"}]},
//                 {"name": "SkinPopup", "type": "Template", "template": "Popups/Skin"},
//                 {"name": "AssetBundleManifest", "type": "BundleManifest", "entry": "bundles.json"}]}
//
// Asset types: "Text" (a TextAsset of the entry's bytes), "Template" (a template that start-up registered in the
// world's resources under that path: a bundle carries data, never code) and "BundleManifest" (an
// AssetBundleManifest read from the entry's JSON: {"bundles": {"dice-skins": ["common"], "common": []}}).
//
// Every entry name of the archive must stay inside the bundle: relative, "/"-separated, without empty, "." or ".."
// parts, backslashes or control characters; an archive holding a symbolic link, an encrypted entry, two entries of
// one name or an entry bigger than the limits is refused whole, before any asset is read.

#include "platform/engine/Asset.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ZipArchive.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::engine {

class Resources;
class World;

// What a bundle's manifest.json says, checked.
struct BundleManifest {
    struct Entry {
        std::string Name;
        std::string Type;
        std::string Path; // the archive entry ("Text", "BundleManifest")
        std::string Template; // the resource path ("Template")
        std::vector<Entry> SubAssets;
    };
    std::string Bundle;
    std::vector<std::string> Dependencies;
    std::vector<Entry> Assets;
};

inline constexpr std::size_t MaxBundleManifestBytes = 1 << 20;
inline constexpr std::uint64_t MaxBundleEntryBytes = 64ull << 20;
inline constexpr std::uint64_t MaxBundleFileBytes = 256ull << 20;

// Whether a bundle name can name a bundle file in a folder: one part of letters, digits, '.', '-' and '_', not
// starting with '.'.
bool IsValidBundleName(std::string_view name);

// Reads manifest.json; none with the reason in error when it is malformed, too deep or too big, names an unknown
// type, an unconfined entry, an invalid bundle or dependency name, or one asset (name and type) twice.
std::optional<BundleManifest> ParseBundleManifest(std::string_view json, std::string& error);

// The dependencies between the bundles of a game ("AssetBundleManifest" in the manifest bundle).
class AssetBundleManifest final : public Asset {
public:
    AssetBundleManifest(std::string name, std::map<std::string, std::vector<std::string>, std::less<>> dependencies)
        : Asset(std::move(name))
        , _dependencies(std::move(dependencies))
    { }
    // {"bundles": {name: [dependency...]}}; none with the reason for malformed or too deep text or bad names.
    static std::shared_ptr<AssetBundleManifest> Parse(std::string name, std::string_view json, std::string& error);

    std::string_view TypeName() const override { return "BundleManifest"; }
    std::vector<std::string> GetAllAssetBundles() const;
    // As listed; empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    // Every bundle it needs, directly or not, each once, a bundle's own dependencies before it; a cycle is cut
    // where it closes.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> _dependencies;
};

enum class AssetBundleLoadStrategy { LoadAllAssets = 0, LoadSingleAsset = 1, LoadWithSubAssets = 2 };

class AssetBundleCreateRequest;
class AssetBundleRequest;

// An opened bundle. Assets are read from the archive when first loaded and then kept: each load of one asset gives
// the same object until the bundle is unloaded. Main thread only.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens a bundle file; none (error set) for a missing or unreadable file, an archive libzip refuses, a manifest
    // that does not parse, an unconfined, linked, encrypted, duplicate or oversized entry, or an asset whose entry
    // is missing. Templates are looked up in resources (the current world's when null), which must outlive the bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(
        const std::filesystem::path& path, std::string& error, const Resources* resources = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(
        std::vector<std::uint8_t> bytes, std::string& error, const Resources* resources = nullptr);
    // Opens it in the world's frame loop after the world's AsyncSceneFrames() frames.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(World& world, std::filesystem::path path);

    const std::string& Name() const { return _manifest.Bundle; }
    const std::vector<std::string>& Dependencies() const { return _manifest.Dependencies; }
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;
    bool IsUnloaded() const { return _unloaded; }

    // The asset of that name (the first listed whose class is T or derived from it); nullptr when there is none,
    // when it cannot be read (logged) or after Unload.
    template<class T = Asset> std::shared_ptr<T> LoadAsset(std::string_view assetName)
    {
        for (const auto& asset : LoadByName(assetName, false))
            if (auto match = std::dynamic_pointer_cast<T>(asset))
                return match;
        return nullptr;
    }
    // The asset of that name followed by its sub-assets.
    std::vector<std::shared_ptr<Asset>> LoadAssetWithSubAssets(std::string_view assetName)
    {
        return LoadByName(assetName, true);
    }
    // Every asset of the bundle, sub-assets after their asset, in manifest order.
    std::vector<std::shared_ptr<Asset>> LoadAllAssets();
    // Loads by strategy in the world's frame loop after AsyncSceneFrames() frames.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(World& world, std::string assetName,
        AssetBundleLoadStrategy strategy = AssetBundleLoadStrategy::LoadSingleAsset);

    // Closes the archive; with unloadAllLoadedObjects, every asset loaded from it is unloaded too (handles to them
    // read as null). Later loads give nothing.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Archive;
    struct PrivateTag { };

public:
    AssetBundle(PrivateTag, std::unique_ptr<Archive> archive, BundleManifest manifest, const Resources* resources);

private:
    std::vector<std::shared_ptr<Asset>> LoadByName(std::string_view assetName, bool withSubAssets);
    std::shared_ptr<Asset> LoadEntry(const BundleManifest::Entry& entry);

    std::unique_ptr<Archive> _archive;
    BundleManifest _manifest;
    const Resources* _resources;
    std::map<const BundleManifest::Entry*, std::shared_ptr<Asset>> _loaded;
    bool _unloaded = false;
};

// The bundle of a LoadFromFileAsync, once done (null when it failed; Error says why).
class AssetBundleCreateRequest final : public WaitObject {
public:
    bool IsDone() const { return _done; }
    bool KeepWaiting() override { return !_done; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    const std::string& Error() const { return _error; }

private:
    friend class AssetBundle;
    friend struct AssetBundleRequests;
    bool _done = false;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
};

// The assets of a LoadAssetAsync, once done: Asset() is the first, AllAssets() every one loaded.
class AssetBundleRequest final : public WaitObject {
public:
    bool IsDone() const { return _done; }
    bool KeepWaiting() override { return !_done; }
    std::shared_ptr<engine::Asset> Asset() const { return _assets.empty() ? nullptr : _assets.front(); }
    const std::vector<std::shared_ptr<engine::Asset>>& AllAssets() const { return _assets; }

private:
    friend class AssetBundle;
    friend struct AssetBundleRequests;
    bool _done = false;
    std::vector<std::shared_ptr<engine::Asset>> _assets;
};

// The bundles of one folder, opened by name with everything they depend on (the dependencies each bundle's own
// manifest lists, depth first, each bundle once). A bundle name is also its file name in the folder, so only valid
// bundle names are opened. Main thread only.
class AssetBundleCatalog {
public:
    explicit AssetBundleCatalog(std::filesystem::path folder, const Resources* resources = nullptr)
        : _folder(std::move(folder))
        , _resources(resources)
    { }

    // The bundle with its dependencies opened first; none (error set) when it or one it needs fails to open, when
    // a file holds another bundle than its name says, on a dependency cycle or a chain deeper than 32 bundles. What
    // opened before a failure stays.
    std::shared_ptr<AssetBundle> Load(std::string_view name, std::string& error);
    // The same in the world's frame loop: each bundle is opened after AsyncSceneFrames() frames.
    std::shared_ptr<AssetBundleCreateRequest> LoadAsync(World& world, std::string name);
    std::shared_ptr<AssetBundle> GetLoaded(std::string_view name) const;
    std::vector<std::string> LoadedNames() const;
    // Unloads one bundle (not the ones it depends on); false when it is not loaded.
    bool Unload(std::string_view name, bool unloadAllLoadedObjects);

private:
    friend struct AssetBundleRequests;
    std::shared_ptr<AssetBundle> LoadChain(std::string_view name, std::vector<std::string>& chain, std::string& error);
    std::shared_ptr<AssetBundle> OpenOne(std::string_view name, std::string& error);

    std::filesystem::path _folder;
    const Resources* _resources;
    std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> _loaded;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // routines of LoadAsync test it after each wait
};

} // namespace ruvo::engine
