/*
 * Opens zip archives of named assets, checks their manifest before anything is loaded from them,
 * and turns entries into asset objects on demand. A load goes from the bytes through the archive
 * and the manifest parser to a bundle, which later builds each asset once and caches it by its
 * manifest entry. The catalog adds bundles by name from one folder, opening dependencies before
 * the bundle that needs them counts as loaded. The asynchronous forms do the same work inside
 * world routines and hand the result over through a shared request object. Malformed input is
 * reported through an error string and an empty result, while an asset that fails to load later is
 * logged.
 */
#include "platform/engine/AssetBundle.h"

#include "platform/engine/Console.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace ruvo::engine {

namespace {

// A manifest that uses everything read here nests five levels: root object, asset list, asset,
// sub-asset list, sub-asset. The limit must stay above that.
constexpr int MaxManifestDepth = 8;
constexpr std::size_t MaxNameLength = 1024;
constexpr std::size_t MaxAssetCount = 100000;
// Counts the bundles already on the path from the first one requested. With 32 on the path a 33rd
// is refused before its file is opened.
constexpr std::size_t MaxDependencyDepth = 32;

// The length is in bytes, not characters. Spaces and slashes are allowed, since the same test
// serves template paths such as "Popups/Skin".
bool IsAssetName(std::string_view name)
{
    return !name.empty() && name.size() <= MaxNameLength && !HasControlCharacter(name);
}

// Treats a missing member and one of another type alike, as null. The pointer leads into the JSON
// value, so it must not outlive that value.
const std::string* StringMember(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// Fills entry from one manifest item, calling itself for sub-assets with allowSubAssets false,
// which limits the recursion to one level. Failures use the comma operator: the message is
// assigned to error, then false is returned. The entry may be partly filled by then, so callers
// drop it.
bool ParseEntry(const nlohmann::json& item, bool allowSubAssets, BundleManifest::Entry& entry, std::string& error)
{
    if (!item.is_object())
        return error = "an asset is not an object", false;
    const std::string* name = StringMember(item, "name");
    const std::string* type = StringMember(item, "type");
    if (!name || !IsAssetName(*name))
        return error = "an asset has no valid name", false;
    if (!type)
        return error = "asset '" + *name + "' has no type", false;
    entry.Name = *name;
    entry.Type = *type;
    // These types read bytes from the archive and set only Path, while a template sets only
    // Template. Later code relies on this: an empty Path means there is no archive entry to look
    // for.
    if (*type == "Text" || *type == "BundleManifest") {
        const std::string* path = StringMember(item, "entry");
        if (!path)
            return error = "asset '" + *name + "' has no entry", false;
        if (!IsConfinedEntryName(*path))
            return error = "asset '" + *name + "' names an entry outside the bundle", false;
        entry.Path = *path;
    } else if (*type == "Template") {
        const std::string* path = StringMember(item, "template");
        if (!path || !IsAssetName(*path))
            return error = "template '" + *name + "' names no template", false;
        entry.Template = *path;
    } else {
        // Refusing unknown types here lets LoadEntry treat whatever is neither a template nor a
        // text as a bundle manifest. A new type must be added in both places.
        return error = "asset '" + *name + "' has the unknown type '" + *type + "'", false;
    }
    if (auto subs = item.find("subAssets"); subs != item.end()) {
        // A sub-asset that has a "subAssets" member is refused even when that list is empty.
        if (!allowSubAssets || !subs->is_array())
            return error = "asset '" + *name + "' has malformed sub-assets", false;
        for (const auto& sub : *subs) {
            BundleManifest::Entry subEntry;
            if (!ParseEntry(sub, false, subEntry, error))
                return false;
            entry.SubAssets.push_back(std::move(subEntry));
        }
    }
    return true;
}

// Shared by both manifest parsers. Size and nesting are tested on the raw text, because the parser
// would otherwise already have spent the memory and depth that the limits are there to bound.
std::optional<nlohmann::json> ParseLimitedJson(std::string_view json, std::string& error)
{
    if (json.size() > MaxBundleManifestBytes)
        return error = "the manifest is too big", std::nullopt;
    if (!JsonNestingWithin(json, MaxManifestDepth))
        return error = "the manifest nests too deep", std::nullopt;
    // With exceptions switched off, a syntax error gives a discarded value instead of a throw,
    // which the next test turns into an error message.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return error = "the manifest is not a JSON object", std::nullopt;
    return parsed;
}

} // namespace

// The catalog joins the name to its folder, so the character set has to exclude path separators.
// "common.v2" passes; "a/b", ".." and ".hidden" do not.
bool IsValidBundleName(std::string_view name)
{
    if (name.empty() || name.size() > 255 || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Explicit ASCII ranges keep the result independent of the locale, unlike the character
        // functions of the C library.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
            || c == '_';
    });
}

std::optional<BundleManifest> ParseBundleManifest(std::string_view json, std::string& error)
{
    auto parsed = ParseLimitedJson(json, error);
    if (!parsed)
        return std::nullopt;
    const auto& root = *parsed;
    const std::string* format = StringMember(root, "format");
    auto version = root.find("version");
    // The parser stores a non-negative whole number as unsigned, so 1 passes while 1.0, -1 and "1"
    // are refused. The type test must come before get, which would convert a fraction.
    if (!format || *format != "ruvo-bundle" || version == root.end() || !version->is_number_unsigned()
        || version->get<std::uint64_t>() != 1)
        return error = "not a bundle manifest of version 1", std::nullopt;
    BundleManifest manifest;
    const std::string* bundle = StringMember(root, "bundle");
    if (!bundle || !IsValidBundleName(*bundle))
        return error = "the manifest names no valid bundle", std::nullopt;
    manifest.Bundle = *bundle;
    if (auto dependencies = root.find("dependencies"); dependencies != root.end()) {
        if (!dependencies->is_array())
            return error = "the dependencies are not a list", std::nullopt;
        for (const auto& dependency : *dependencies) {
            if (!dependency.is_string() || !IsValidBundleName(dependency.get_ref<const std::string&>()))
                return error = "a dependency is not a valid bundle name", std::nullopt;
            const auto& name = dependency.get_ref<const std::string&>();
            // Only a direct self-reference can be seen from one manifest. Longer cycles show up
            // when the catalog follows the dependencies from bundle to bundle.
            if (name == manifest.Bundle
                || std::find(manifest.Dependencies.begin(), manifest.Dependencies.end(), name)
                    != manifest.Dependencies.end())
                return error = "dependency '" + name + "' is listed twice or is the bundle itself", std::nullopt;
            manifest.Dependencies.push_back(name);
        }
    }
    auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array())
        return error = "the manifest has no asset list", std::nullopt;
    // Counts top-level assets only; the number of sub-assets is bounded by the size limit on the
    // manifest text.
    if (assets->size() > MaxAssetCount)
        return error = "the manifest lists too many assets", std::nullopt;
    // Assets and sub-assets share one set keyed by name and type. A "Classic" of type Text and a
    // "Classic" of type Template may therefore coexist, which is why a load by name can find
    // several assets.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& item : *assets) {
        BundleManifest::Entry entry;
        if (!ParseEntry(item, true, entry, error))
            return std::nullopt;
        if (!seen.emplace(entry.Name, entry.Type).second)
            return error = "asset '" + entry.Name + "' is listed twice", std::nullopt;
        for (const auto& sub : entry.SubAssets)
            if (!seen.emplace(sub.Name, sub.Type).second)
                return error = "asset '" + sub.Name + "' is listed twice", std::nullopt;
        manifest.Assets.push_back(std::move(entry));
    }
    return manifest;
}

// --- the manifest of all bundles

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(
    std::string name, std::string_view json, std::string& error)
{
    auto parsed = ParseLimitedJson(json, error);
    if (!parsed)
        return nullptr;
    auto bundles = parsed->find("bundles");
    if (bundles == parsed->end() || !bundles->is_object())
        return error = "the bundle manifest has no bundles", nullptr;
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies;
    for (const auto& [bundle, list] : bundles->items()) {
        // The rule is looser than IsValidBundleName: names here are confined paths, so one with a
        // folder part such as "skins/dice" is accepted.
        if (!IsConfinedEntryName(bundle) || !list.is_array())
            return error = "the bundle manifest has a malformed entry", nullptr;
        // Creates the map entry even when the list is empty, so a bundle without dependencies
        // still appears in GetAllAssetBundles.
        auto& names = dependencies[bundle];
        for (const auto& dependency : list) {
            if (!dependency.is_string() || !IsConfinedEntryName(dependency.get_ref<const std::string&>()))
                return error = "bundle '" + bundle + "' has a malformed dependency", nullptr;
            names.push_back(dependency.get<std::string>());
        }
    }
    return std::make_shared<AssetBundleManifest>(std::move(name), std::move(dependencies));
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    for (const auto& [name, _] : _dependencies)
        names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const
{
    auto it = _dependencies.find(bundle);
    return it == _dependencies.end() ? std::vector<std::string> {} : it->second;
}

// Walks the graph with an explicit stack and appends a bundle once its list is used up. For A
// needing B and C, and B needing C, the walk goes A, B, C and finishes C, then B; A finds C
// already visited, and the result is C, B.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const
{
    std::vector<std::string> order;
    // Starting with the bundle itself keeps it out of its own result when a cycle leads back to
    // it.
    std::set<std::string, std::less<>> visited {std::string(bundle)};
    // Depth first without recursion, so a long chain in a downloaded manifest cannot exhaust the stack.
    struct Frame {
        const std::vector<std::string>* List;
        std::size_t Next;
        std::string Name;
    };
    std::vector<Frame> stack;
    auto push = [&](std::string_view name) {
        auto it = _dependencies.find(name);
        // Stands in for the list of a bundle the manifest does not know. It is static because
        // frames keep a pointer to it after the lambda returns.
        static const std::vector<std::string> none;
        stack.push_back({it == _dependencies.end() ? &none : &it->second, 0, std::string(name)});
    };
    push(bundle);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.Next == top.List->size()) {
            // The bottom frame is the bundle asked about, which is not its own dependency.
            if (stack.size() > 1)
                order.push_back(top.Name);
            stack.pop_back();
            continue;
        }
        // Next moves on before the push, so this frame resumes at the following dependency. The
        // push may reallocate the stack and leave top dangling, so top must not be used after it;
        // next refers into the map or its lists and stays valid.
        const std::string& next = (*top.List)[top.Next++];
        if (visited.insert(next).second)
            push(next);
    }
    return order;
}

// --- the archive

struct AssetBundle::Archive {
    std::unique_ptr<ZipArchive> Zip;
};

AssetBundle::AssetBundle(
    PrivateTag, std::unique_ptr<Archive> archive, BundleManifest manifest, const Resources* resources)
    : _archive(std::move(archive))
    , _manifest(std::move(manifest))
    , _resources(resources)
{ }

// Defined here because deleting the archive needs the complete type, which the header only
// declares.
AssetBundle::~AssetBundle() = default;

// Turns both ways of failing to read, an exception and an empty result for a missing file, into an
// error text, then leaves the rest to LoadFromMemory.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(
    const std::filesystem::path& path, std::string& error, const Resources* resources)
{
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = SafeFile::ReadRegularFile(path, MaxBundleFileBytes);
    } catch (const std::exception& e) {
        error = "bundle file '" + path.string() + "' cannot be read: " + e.what();
        return nullptr;
    }
    if (!bytes) {
        error = "bundle file '" + path.string() + "' does not exist";
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes), error, resources);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(
    std::vector<std::uint8_t> bytes, std::string& error, const Resources* resources)
{
    // Without a current world the pointer stays null. The bundle still opens, but its templates
    // then fail to load, each with a logged error.
    if (!resources)
        if (World* world = World::Current())
            resources = &world->GetResources();
    // Assets are read one at a time when loaded, so only each entry is bounded, not the archive's sum.
    const ZipLimits limits {MaxBundleEntryBytes, UINT64_MAX, UINT64_MAX};
    auto archive = std::make_unique<Archive>();
    archive->Zip = ZipArchive::Open(std::move(bytes), limits, error);
    if (!archive->Zip) {
        // Puts a subject before a message that starts as a bare phrase, giving "the bundle is not
        // a valid archive"; other messages pass unchanged.
        if (error.starts_with("not a valid archive"))
            error = "the bundle is " + error;
        return nullptr;
    }
    const auto manifestIndex = archive->Zip->Locate("manifest.json");
    if (!manifestIndex) {
        error = "the bundle has no manifest.json";
        return nullptr;
    }
    auto text = archive->Zip->Read(*manifestIndex, MaxBundleManifestBytes, error);
    if (!text)
        return nullptr;
    auto manifest
        = ParseBundleManifest(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), error);
    if (!manifest)
        return nullptr;
    // Looks up every named entry at opening time, so a missing one refuses the whole bundle
    // instead of surfacing at some later load. Templates have an empty Path and are skipped.
    auto check = [&](const BundleManifest::Entry& entry) {
        if (!entry.Path.empty() && !archive->Zip->Locate(entry.Path)) {
            error = "asset '" + entry.Name + "' has no entry '" + entry.Path + "' in the archive";
            return false;
        }
        return true;
    };
    for (const auto& entry : manifest->Assets) {
        if (!check(entry))
            return nullptr;
        for (const auto& sub : entry.SubAssets)
            if (!check(sub))
                return nullptr;
    }
    // make_shared needs a public constructor; the private tag type keeps outside code from naming
    // it. Shared ownership is required because LoadAssetAsync calls shared_from_this.
    return std::make_shared<AssetBundle>(PrivateTag {}, std::move(archive), std::move(*manifest), resources);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : _manifest.Assets)
        names.push_back(entry.Name);
    return names;
}

// Tests top-level names only, as LoadByName does: a sub-asset is reached through its parent. The
// answer comes from the manifest, so it stays the same after Unload and says nothing about whether
// the asset can be read.
bool AssetBundle::Contains(std::string_view assetName) const
{
    return std::any_of(_manifest.Assets.begin(), _manifest.Assets.end(),
        [&](const BundleManifest::Entry& entry) { return entry.Name == assetName; });
}

// Callers test _unloaded first, since Unload resets the archive used here. The cache key is the
// address of the entry, so the manifest's lists must not change once the bundle exists.
std::shared_ptr<Asset> AssetBundle::LoadEntry(const BundleManifest::Entry& entry)
{
    if (auto it = _loaded.find(&entry); it != _loaded.end())
        return it->second;
    std::shared_ptr<Asset> asset;
    std::string error;
    if (entry.Type == "Template") {
        auto registered = _resources ? _resources->Load<TemplateAsset>(entry.Template) : nullptr;
        if (!registered)
            error = "its template '" + entry.Template + "' is not registered";
        else
            asset = std::make_shared<TemplateAsset>(entry.Name, std::move(registered));
    } else {
        const auto index = _archive->Zip->Locate(entry.Path);
        auto bytes = index ? _archive->Zip->Read(*index, MaxBundleEntryBytes, error) : std::nullopt;
        if (bytes && entry.Type == "Text")
            asset = std::make_shared<TextAsset>(entry.Name, std::move(*bytes));
        else if (bytes)
            asset = AssetBundleManifest::Parse(
                entry.Name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    }
    // Failures are not cached: the next request for the asset tries again and logs again.
    if (!asset) {
        Console::LogError("Asset '" + entry.Name + "' of bundle '" + Name() + "' cannot be loaded: " + error);
        return nullptr;
    }
    _loaded.emplace(&entry, asset);
    return asset;
}

// Does not stop at the first match, because entries of different types may share a name and
// LoadAsset picks by class afterwards. All matches are therefore loaded and cached. Sub-assets are
// tried even when their parent fails.
std::vector<std::shared_ptr<Asset>> AssetBundle::LoadByName(std::string_view assetName, bool withSubAssets)
{
    std::vector<std::shared_ptr<Asset>> found;
    if (_unloaded)
        return found;
    for (const auto& entry : _manifest.Assets) {
        if (entry.Name != assetName)
            continue;
        if (auto asset = LoadEntry(entry))
            found.push_back(std::move(asset));
        if (withSubAssets)
            for (const auto& sub : entry.SubAssets)
                if (auto asset = LoadEntry(sub))
                    found.push_back(std::move(asset));
    }
    return found;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets()
{
    std::vector<std::shared_ptr<Asset>> found;
    if (_unloaded)
        return found;
    for (const auto& entry : _manifest.Assets) {
        if (auto asset = LoadEntry(entry))
            found.push_back(std::move(asset));
        for (const auto& sub : entry.SubAssets)
            if (auto asset = LoadEntry(sub))
                found.push_back(std::move(asset));
    }
    return found;
}

// The manifest is kept, so the name and dependencies can still be asked for. Passing false only
// drops the bundle's references, and assets held elsewhere live on. A second call does nothing, so
// true after false no longer reaches those assets.
void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (_unloaded)
        return;
    _unloaded = true;
    // Must run before the cache is cleared, which is the bundle's only record of what it handed
    // out.
    if (unloadAllLoadedObjects)
        for (auto& [_, asset] : _loaded)
            asset->MarkUnloaded();
    _loaded.clear();
    _archive.reset();
}

// --- asynchronous forms: the work runs in a world routine after the world's frame count

struct AssetBundleRequests {
    static Routine OpenFile(int frames, std::filesystem::path path, std::shared_ptr<AssetBundleCreateRequest> request)
    {
        for (int i = 0; i < frames; ++i)
            co_await WaitForNextFrame {};
        // No resources are passed, so templates are looked up in the world that is current when
        // this line runs, not when the request was made.
        request->_bundle = AssetBundle::LoadFromFile(path, request->_error);
        request->_done = true;
    }

    static Routine LoadAssets(int frames, std::shared_ptr<AssetBundle> bundle, std::string assetName,
        AssetBundleLoadStrategy strategy, std::shared_ptr<AssetBundleRequest> request)
    {
        for (int i = 0; i < frames; ++i)
            co_await WaitForNextFrame {};
        switch (strategy) {
        case AssetBundleLoadStrategy::LoadAllAssets:
            // The routine's shared pointer keeps the bundle object alive, but not open. If it was
            // unloaded during the wait, the result is an empty list and the request still
            // completes.
            request->_assets = bundle->LoadAllAssets();
            break;
        case AssetBundleLoadStrategy::LoadWithSubAssets:
            request->_assets = bundle->LoadAssetWithSubAssets(assetName);
            break;
        case AssetBundleLoadStrategy::LoadSingleAsset:
            if (auto asset = bundle->LoadAsset(assetName))
                request->_assets.push_back(std::move(asset));
            break;
        }
        request->_done = true;
    }

    // Opens one bundle after the frames, then its dependencies the same way, depth first.
    static Routine OpenChain(int frames, std::weak_ptr<bool> alive, AssetBundleCatalog* catalog, std::string name,
        std::vector<std::string> chain, std::shared_ptr<AssetBundleCreateRequest> request)
    {
        for (int i = 0; i < frames; ++i)
            co_await WaitForNextFrame {};
        // The catalog is a raw pointer that the routine does not keep alive. The weak pointer
        // expires with the catalog, so it must be tested after every suspension before the catalog
        // is touched.
        if (alive.expired())
            co_return;
        // Tested after the wait, because another load may have opened the bundle in the meantime.
        if (auto loaded = catalog->GetLoaded(name)) {
            request->_bundle = loaded;
            co_return;
        }
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
            request->_error = "bundle '" + name + "' depends on itself";
            co_return;
        }
        if (chain.size() >= MaxDependencyDepth) {
            request->_error = "the dependencies of bundle '" + chain.front() + "' nest too deep";
            co_return;
        }
        auto bundle = catalog->OpenOne(name, request->_error);
        if (!bundle)
            co_return;
        // The chain is this routine's own copy, so siblings do not see each other's names and
        // nothing has to be removed afterwards.
        chain.push_back(name);
        for (const auto& dependency : bundle->Dependencies()) {
            auto part = std::make_shared<AssetBundleCreateRequest>();
            // Each dependency waits its own frames. With 2 frames per bundle, one bundle and two
            // dependencies without further needs take 6 frame waits, one after another. The loop's
            // list stays valid across them because this routine holds the bundle.
            co_await OpenChain(frames, alive, catalog, dependency, chain, part);
            if (alive.expired())
                co_return;
            if (!part->_bundle) {
                request->_error = part->_error;
                // Closes only the bundle whose dependency failed; dependencies opened before that
                // remain in the catalog.
                bundle->Unload(true);
                co_return;
            }
        }
        catalog->_loaded.emplace(name, bundle);
        request->_bundle = bundle;
    }

    static Routine FinishChain(int frames, std::weak_ptr<bool> alive, AssetBundleCatalog* catalog, std::string name,
        std::shared_ptr<AssetBundleCreateRequest> request)
    {
        co_await OpenChain(frames, alive, catalog, std::move(name), {}, request);
        // Set here and not in OpenChain, whose early exits are many. Whatever the outcome,
        // including a destroyed catalog, a routine waiting on the request is released.
        request->_done = true;
    }
};

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(World& world, std::filesystem::path path)
{
    auto request = std::make_shared<AssetBundleCreateRequest>();
    world.StartCoroutine(AssetBundleRequests::OpenFile(world.AsyncSceneFrames(), std::move(path), request));
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(
    World& world, std::string assetName, AssetBundleLoadStrategy strategy)
{
    auto request = std::make_shared<AssetBundleRequest>();
    world.StartCoroutine(AssetBundleRequests::LoadAssets(
        world.AsyncSceneFrames(), shared_from_this(), std::move(assetName), strategy, request));
    return request;
}

// --- catalog

std::shared_ptr<AssetBundle> AssetBundleCatalog::OpenOne(std::string_view name, std::string& error)
{
    if (!IsValidBundleName(name)) {
        error = "'" + std::string(name) + "' is not a valid bundle name";
        return nullptr;
    }
    auto bundle = AssetBundle::LoadFromFile(_folder / std::string(name), error, _resources);
    // Bundles are registered under the requested name, so a file renamed from "common" to "base"
    // is refused instead of being listed as "base".
    if (bundle && bundle->Name() != name) {
        error = "bundle file '" + std::string(name) + "' holds the bundle '" + bundle->Name() + "'";
        return nullptr;
    }
    return bundle;
}

// Recursive form of OpenChain. The chain holds the bundles being opened, from the first request
// down, and is shared by reference along the whole recursion.
std::shared_ptr<AssetBundle> AssetBundleCatalog::LoadChain(
    std::string_view name, std::vector<std::string>& chain, std::string& error)
{
    if (auto loaded = GetLoaded(name))
        return loaded;
    // For A needing B and B needing A, the chain is A, B when A comes up again. A is not
    // registered yet, so the lookup above misses it and this test ends the recursion.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        error = "bundle '" + std::string(name) + "' depends on itself";
        return nullptr;
    }
    if (chain.size() >= MaxDependencyDepth) {
        error = "the dependencies of bundle '" + chain.front() + "' nest too deep";
        return nullptr;
    }
    auto bundle = OpenOne(name, error);
    if (!bundle)
        return nullptr;
    chain.emplace_back(name);
    for (const auto& dependency : bundle->Dependencies())
        if (!LoadChain(dependency, chain, error)) {
            // The chain is not popped on failure, because the error travels up through every
            // caller and Load discards the chain.
            bundle->Unload(true);
            return nullptr;
        }
    // Removes the bundle before its siblings are tried. Otherwise one left in the chain would
    // count towards the depth of unrelated branches.
    chain.pop_back();
    // Registered only after all its dependencies, so a failed load leaves no entry for the bundle
    // itself.
    _loaded.emplace(std::string(name), bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundleCatalog::Load(std::string_view name, std::string& error)
{
    std::vector<std::string> chain;
    return LoadChain(name, chain, error);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCatalog::LoadAsync(World& world, std::string name)
{
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // Passing _alive as a weak pointer lets the routine notice the catalog's destruction without
    // prolonging its life. An already loaded bundle also goes through the routine and its waits.
    world.StartCoroutine(
        AssetBundleRequests::FinishChain(world.AsyncSceneFrames(), _alive, this, std::move(name), request));
    return request;
}

std::shared_ptr<AssetBundle> AssetBundleCatalog::GetLoaded(std::string_view name) const
{
    auto it = _loaded.find(name);
    return it == _loaded.end() ? nullptr : it->second;
}

// Names come in the map's sorted order, not in the order of loading.
std::vector<std::string> AssetBundleCatalog::LoadedNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, _] : _loaded)
        names.push_back(name);
    return names;
}

// Bundles that depend on this one stay loaded. Once the entry is erased, the next Load of the name
// opens the file again and gives a new object.
bool AssetBundleCatalog::Unload(std::string_view name, bool unloadAllLoadedObjects)
{
    auto it = _loaded.find(name);
    if (it == _loaded.end())
        return false;
    it->second->Unload(unloadAllLoadedObjects);
    _loaded.erase(it);
    return true;
}

} // namespace ruvo::engine
