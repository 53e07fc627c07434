#pragma once

// TextureManager: the one way the client turns an image address into a texture or a sprite. It keeps one texture
// per address in memory while at least one requester holds it (a requester holds a texture once, however often it
// asks), keeps downloaded files in the disk cache "v6" so that a later run reads them locally, and lets one fetch
// per address run at a time (later requests wait frame by frame and then find the texture in memory).
//
// Sources: http and https addresses, and "file://" paths inside the application's data folder (the disk cache,
// downloadable content); any other address is refused. Bodies are bounded (MaxImageBytes) before they are
// collected and images larger than MaxImageSide on either side are refused after decoding (the decoders bound what
// they allocate). A cached file that no longer reads or decodes is evicted and fetched again from the network; the
// handler hears only the final result and the failure is reported once as "texture_cache_failure".
//
// Every handler is called once, on the main thread, except when the fetch is abandoned (its routine stopped with
// the object that ran it): then the handler is not called and the address leaves the in-flight set, so later
// requests for it do not wait for ever. An image that decodes but is not valid (8 pixels wide or high) is handed
// out unrecorded: it is neither cached nor known to the manager, and goes with its last holder.
//
// A component of the long-lived singletons object; in the service locator as TextureManager and ITextureManager
// from Awake. Main thread only; the disk cache does its file work on the background worker.

#include "core/common/RefCountedObjectCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "ui/theming/ITextureManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {
class DiskLRUCache;
} // namespace ruvo

namespace ruvo::uikit {
class Texture2D;
} // namespace ruvo::uikit

namespace ruvo::ui {

class TextureManager final : public engine::Component, public ITextureManager {
public:
    using Texture = std::shared_ptr<uikit::Texture2D>;
    using SpritePtr = std::shared_ptr<uikit::Sprite>;
    using TextureHandler = std::function<void(Texture)>;
    using SpriteHandler = std::function<void(SpritePtr)>;
    using Requester = const void*;

    static constexpr int InvalidTextureSize = 8;
    static constexpr std::string_view DiskCacheName = "v6";
    static constexpr std::string_view CacheFailureEvent = "texture_cache_failure";
    static constexpr double DiskCacheSaveIntervalSeconds = 2;
    // The largest encoded image collected and the largest side of a decoded one.
    static inline std::size_t MaxImageBytes = 16U * 1024U * 1024U;
    static inline int MaxImageSide = 4096;
    // How long a request waits for the disk cache to start before it goes without it.
    static inline double DiskCacheStartTimeoutSeconds = 10;

    TextureManager();
    ~TextureManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Requests by address. The Async forms run on the manager's object; the routines may be run by the caller.
    void GetSpriteAsync(Requester requester, std::string url, SpriteHandler handler, bool readable = false);
    engine::Routine GetSprite(Requester requester, std::string url, SpriteHandler handler, bool readable = false);
    engine::Routine GetSprite(
        Requester requester, std::string url, SpriteHandler handler, uikit::Vector4 slicedBorders);
    void GetTextureAsync(Requester requester, std::string url, TextureHandler handler, bool readable = false);
    engine::Routine GetTexture(
        Requester requester, std::string url, TextureHandler handler, bool readable, bool populateMemoryCache);
    // Prefetch: leaves the file in the disk cache and nothing in memory; the handler receives none.
    engine::Routine PopulateDiskCache(std::string url, TextureHandler handler);
    void PopulateDiskCacheAsync(std::string url, TextureHandler handler);
    // A readable download past both caches; the handler runs only on success.
    engine::Routine DownloadReadableTemporaryTexture(std::string url, TextureHandler handler);

    // Encoded bytes already in memory, under a name; the handler runs before the call returns (none when the
    // bytes are not an image the manager reads).
    void GetTextureAsync(Requester requester, std::span<const std::uint8_t> bytes, const std::string& name,
        const TextureHandler& handler, bool makeReadable = false);
    void GetSpriteAsync(Requester requester, std::span<const std::uint8_t> bytes, const std::string& name,
        const SpriteHandler& handler, bool makeReadable = false);

    // Releases the sprite's texture for the requester (when the manager handed it out) and clears the variable.
    void ReleaseSprite(Requester requester, SpritePtr& sprite);
    void ReleaseTexture(Requester requester, const Texture& texture);
    void ReleaseTexture(Requester requester, const std::string& name);
    void ReleaseTextures(Requester requester, const std::vector<std::string>& names);

    static SpritePtr BuildSprite(const Texture& texture, uikit::Vector4 borders = {});
    bool IsTextureCached(const Texture& texture) const;
    bool IsSpriteCached(const SpritePtr& sprite) const;
    // Whether a texture the manager handed out keeps a CPU-side copy for readers.
    bool IsReadable(const Texture& texture) const;

    RefCountedObjectCache<Texture>& TextureCache() { return _textureCache; }
    DiskLRUCache& DiskCache() { return *_diskCache; }
    // The address as the caches know it.
    static std::string NormalizeUrl(const std::string& url);

    // ITextureManager
    void GetSprite(const std::string& url, const void* requester, bool readable,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override;
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>& sprite, const void* requester) override;
    void GetSpriteFromBytes(std::span<const std::uint8_t> bytes, const std::string& name, const void* requester,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        GetSpriteAsync(requester, bytes, name, onLoaded);
    }
    void PrefetchToDiskCache(const std::string& url) override
    {
        PopulateDiskCacheAsync(url, [](const Texture&) {});
    }

    class TextureRequest;

private:
    struct KnownTexture {
        std::weak_ptr<uikit::Texture2D> Texture;
        std::string Name;
        bool Readable = false;
    };
    engine::Routine GetSprite(
        Requester requester, std::string url, SpriteHandler handler, uikit::Vector4 borders, bool readable);
    const KnownTexture* Find(const Texture& texture) const;
    void Record(const Texture& texture, const std::string& name, bool readable);
    bool WaitsForDiskCache() const;
    void ReportCacheFailure(const std::string& url, const std::string& error);
    engine::Routine SaveDiskCacheChanges();

    std::shared_ptr<std::set<std::string>> _requestsInFlight = std::make_shared<std::set<std::string>>();
    RefCountedObjectCache<Texture> _textureCache;
    std::map<const uikit::Texture2D*, KnownTexture> _textureNames;
    std::vector<std::pair<std::string, std::string>> _imageRequestHeaders {{"Accept", "image/png,image/jpeg"}};
    std::unique_ptr<DiskLRUCache> _diskCache;
    bool _diskCacheFailed = false;
};

} // namespace ruvo::ui
