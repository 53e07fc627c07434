/*
 * Loads textures and sprites from the network, from the data folder or from raw bytes, and hands
 * them to a callback. The GetSprite and GetTextureAsync forms that take an address end in one
 * GetTexture coroutine, which waits for a running fetch of the same address, then tries the memory
 * cache, the disk cache and the network in that order. TextureRequest carries out a single
 * transfer and decodes its bytes. _textureNames leads from a live texture back to its name and
 * readability, which is how a texture is released by pointer. Awake creates the disk cache, so it
 * has to run before the first request.
 */
#include "ui/theming/TextureManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "platform/media/JpegCodec.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/ReceiveBuffer.h"
#include "platform/ui/Png.h"
#include "platform/ui/Texture.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/content/DiskLRUCache.h"
#include "services/core/IOUtility.h"
#include "services/network/NetworkService.h"
#include "services/network/TimeOutYieldInstruction.h"
#include "services/sdk/PellidorPlatform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

namespace ruvo::ui {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TextureManager");
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first because std::equal reads as many characters of text as prefix has.
    // The casts are needed because std::tolower is undefined for negative char values.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

constexpr std::string_view FileScheme = "file://";
// Used when NetworkTimeoutSeconds is zero or negative, so that a download still has an end.
constexpr float FallbackTimeoutSeconds = 30;

bool IsNetworkUrl(std::string_view url)
{
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// A "file://" path is read only when it lies inside the application's data folder, links resolved, so an address
// from the server cannot make the client read any other file.
std::optional<fs::path> ConfinedFile(std::string_view url)
{
    if (!StartsWithNoCase(url, FileScheme))
        return std::nullopt;
    std::error_code error;
    // Both paths are resolved the same way before they are compared, and weakly_canonical also
    // accepts a path whose last parts do not exist.
    const auto root = fs::weakly_canonical(fs::path(IOUtility::PersistentDataPath()), error);
    if (error || root.empty())
        return std::nullopt;
    const auto path = fs::weakly_canonical(fs::path(std::string(url.substr(FileScheme.size()))), error);
    if (error)
        return std::nullopt;
    // Compares whole path parts and not characters. With the root /data/app, /data/app/a.png gives
    // "a.png" and passes, while /data/application/a.png gives "../application/a.png" and is
    // refused, although its text begins with the root's.
    const auto relative = path.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return path;
}

bool IsAllowedSource(std::string_view url)
{
    return IsNetworkUrl(url) || ConfinedFile(url).has_value();
}

void WarnRefused(const std::string& url)
{
    Log()->Warn("Refusing to load texture from " + url + ": only http, https and files of the data folder are read");
}

// PNG or JPEG by signature; anything else, or an image larger than the manager accepts, is none.
TextureManager::Texture Decode(std::span<const std::uint8_t> bytes, const std::string& usedUrl, const std::string& name)
{
    constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G'};
    std::optional<media::RgbaImage> image;
    // Stays as the message when neither signature matches; a decoder that runs replaces it with
    // its own.
    std::string error = "not a PNG or JPEG image";
    // Four bytes only choose the decoder. Data that is damaged after them fails inside the decoder
    // and ends in the same warning below.
    if (bytes.size() >= 4 && std::equal(std::begin(pngSignature), std::end(pngSignature), bytes.begin())) {
        auto decoded = uikit::Png::Decode(bytes);
        image = std::move(decoded.value);
        error = decoded.error;
    } else if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        auto decoded = media::DecodeJpeg(bytes);
        image = std::move(decoded.value);
        error = decoded.error;
    }
    if (!image) {
        Log()->Warn("Failed to parse texture into an image from " + usedUrl + ": " + error);
        return nullptr;
    }
    // One side over the limit is enough to refuse, and a side exactly at the limit is accepted.
    if (image->width > TextureManager::MaxImageSide || image->height > TextureManager::MaxImageSide) {
        Log()->Warn("Refusing an image of " + std::to_string(image->width) + "x" + std::to_string(image->height)
            + " pixels from " + usedUrl);
        return nullptr;
    }
    auto texture = std::make_shared<uikit::Texture2D>(std::move(*image), name);
    // Only warns. The texture is still returned, and ValidTexture decides later whether it may
    // enter the caches.
    if (texture->Width() == TextureManager::InvalidTextureSize
        && texture->Height() == TextureManager::InvalidTextureSize)
        Log()->Warn("Failed to build valid texture from " + usedUrl);
    return texture;
}

// Holds an address in the in-flight set for as long as its fetch runs, and frees it when the fetch ends in any
// way, a routine stopped with its object included.
class InFlightEntry {
public:
    InFlightEntry(const std::shared_ptr<std::set<std::string>>& set, std::string url)
        : _set(set)
        , _url(std::move(url))
    {
        // Uses the member, because the parameter url has already been moved from.
        set->insert(_url);
    }
    ~InFlightEntry() { Free(); }
    InFlightEntry(const InFlightEntry&) = delete;
    InFlightEntry& operator=(const InFlightEntry&) = delete;
    void Free()
    {
        // The set may be gone already when a stopped routine is destroyed after the manager, hence
        // the weak pointer.
        if (auto set = _set.lock())
            set->erase(_url);
        // Makes a second call do nothing. After an early Free another routine may have inserted
        // the same address, and the destructor must not erase that routine's entry.
        _set.reset();
    }

private:
    std::weak_ptr<std::set<std::string>> _set;
    std::string _url;
};

} // namespace

// One download: from the network, or from a file of the disk cache or the data folder.
class TextureManager::TextureRequest {
public:
    TextureRequest(std::string requestedUrl, std::string usedUrl, bool isFromCache, bool readable,
        std::vector<std::pair<std::string, std::string>> headers)
        : _requestedUrl(std::move(requestedUrl))
        , _isFromCache(isFromCache)
        , _usedUrl(std::move(usedUrl))
        , _imageRequestHeaders(std::move(headers))
        , _readableTexture(readable)
    { }
    ~TextureRequest() { Dispose(); }
    TextureRequest(const TextureRequest&) = delete;
    TextureRequest& operator=(const TextureRequest&) = delete;

    // Also true before Perform has run, since it only means that no error was stored, so ask it
    // after the await.
    bool Succeeded() const { return _error.empty(); }
    const std::string& Error() const { return _error; }
    bool IsFromCache() const { return _isFromCache; }
    const std::string& UsedUrl() const { return _usedUrl; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

    // Decoded on first read.
    const Texture& GetTexture()
    {
        // The flag and not a null texture marks the attempt, so bytes that fail to decode are
        // tried and logged once.
        if (!_decoded) {
            _decoded = true;
            if (!_bytes.empty())
                _texture = Decode(_bytes, _usedUrl, _requestedUrl);
        }
        return _texture;
    }
    // Decodes if that has not happened yet. One side equal to InvalidTextureSize is enough to fail
    // here, whereas Decode warns only when both are.
    bool ValidTexture()
    {
        const auto& texture = GetTexture();
        return Succeeded() && texture && texture->Width() != InvalidTextureSize
            && texture->Height() != InvalidTextureSize;
    }

    // Failures end up as text in _error. A good reply with an empty body leaves both _error and
    // _bytes empty: Succeeded is true then, but ValidTexture is false. A file is read at once,
    // without suspending.
    engine::Routine Perform()
    {
        if (StartsWithNoCase(_usedUrl, FileScheme)) {
            ReadFile();
            co_return;
        }
        auto* transport = CommonServiceFactory::GetServiceIfExists<net::IHttpTransport>();
        if (!transport) {
            _error = "no HTTP transport is registered";
            co_return;
        }
        net::HttpRequestMessage message;
        message.Method = "GET";
        message.Url = _usedUrl;
        message.Headers = _imageRequestHeaders;
        // Shared with the callback, so a reply that arrives after this routine is gone still has
        // somewhere to go. An empty optional means that no reply came.
        auto reply = std::make_shared<std::optional<net::HttpReply>>();
        auto onDone = [reply](net::HttpReply received) { *reply = std::move(received); };
        _receiver = std::make_shared<net::BoundedReceiveBuffer>(MaxImageBytes);
        // The curl client is given the receiver itself, so the size limit applies while data
        // arrives. Another transport is given only the callback, and its body is appended further
        // down.
        if (auto* curl = dynamic_cast<net::CurlHttpClient*>(transport))
            _call = curl->Start(std::move(message), _receiver, std::move(onDone));
        else
            _call = transport->Send(std::move(message), std::move(onDone));
        const float seconds = NetworkService::NetworkTimeoutSeconds > 0 ? NetworkService::NetworkTimeoutSeconds
                                                                        : FallbackTimeoutSeconds;
        // Kept in a variable so that it can be asked after the await whether time ran out or the
        // call ended without a reply.
        auto wait = std::make_shared<TimeOutYieldInstruction>(_call, seconds, false);
        co_await *wait;
        if (!*reply) {
            _error = wait->TimedOut() ? "timed out" : "cancelled";
            co_return;
        }
        auto& received = **reply;
        if (received.NetworkError) {
            _error = received.ErrorText.empty() ? "network error" : received.ErrorText;
            co_return;
        }
        // Only 200 to 299 counts as an image; a 304 or a 404 ends here as an error.
        if (received.StatusCode < 200 || received.StatusCode > 299) {
            _error = "HTTP status " + std::to_string(received.StatusCode);
            co_return;
        }
        // A body that comes with the reply passes through the same MaxImageBytes limit as streamed
        // data.
        if (!received.Body.empty() && !_receiver->Append(received.Body)) {
            _error = std::string(net::ReplyTooLargeError);
            co_return;
        }
        _bytes = _receiver->Take();
    }

    // Stores the downloaded bytes under the requested address, unless they came from a file.
    void PopulateDiskCache(DiskLRUCache* cache) const
    {
        if (!cache || _isFromCache || StartsWithNoCase(_requestedUrl, FileScheme) || _bytes.empty())
            return;
        // The key is the address GetTexture looks up, already normalized, so the next request for
        // it finds these bytes.
        cache->Put(_requestedUrl, _bytes);
    }

    void Dispose()
    {
        // Dispose also runs from the destructor, so a routine destroyed in the middle of a
        // download aborts its call.
        if (_call && !_call->IsDone())
            _call->Abort();
        _call.reset();
        _texture.reset();
    }

private:
    void ReadFile()
    {
        // The path of a disk cache hit has not been through IsAllowedSource, so the data folder
        // rule is applied to it here.
        const auto path = ConfinedFile(_usedUrl);
        if (!path) {
            _error = "the file is outside the data folder";
            return;
        }
        std::error_code error;
        const auto size = fs::file_size(*path, error);
        if (error) {
            _error = "cannot read the file: " + error.message();
            return;
        }
        // Tested before the buffer is allocated, so an oversized file costs no memory.
        if (size > MaxImageBytes) {
            _error = "the file is larger than " + std::to_string(MaxImageBytes) + " bytes";
            return;
        }
        std::ifstream in(*path, std::ios::binary);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            _error = "cannot read the file";
            return;
        }
        // Reading zero bytes from an empty file succeeds, so this case needs its own error.
        if (bytes.empty()) {
            _error = "the file is empty";
            return;
        }
        // Assigned last, so a failed read leaves _bytes empty.
        _bytes = std::move(bytes);
    }

    std::string _requestedUrl;
    bool _isFromCache = false;
    std::string _usedUrl;
    std::vector<std::pair<std::string, std::string>> _imageRequestHeaders;
    bool _readableTexture = false;
    Texture _texture;
    bool _decoded = false;
    std::string _error;
    std::vector<std::uint8_t> _bytes;
    std::shared_ptr<net::BoundedReceiveBuffer> _receiver;
    std::shared_ptr<net::IHttpCall> _call;
};

TextureManager::TextureManager() = default;
TextureManager::~TextureManager() = default;

void TextureManager::Awake()
{
    _diskCache = std::make_unique<DiskLRUCache>(std::string(DiskCacheName));
    // The empty owner makes a pointer that does not own the manager: the registry never deletes
    // it, and OnDestroy has to take the entry out before the object goes.
    CommonServiceFactory::Register<TextureManager>(std::shared_ptr<TextureManager>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<ITextureManager>(std::shared_ptr<ITextureManager>(std::shared_ptr<void>(), this));
    // A disk cache that cannot start counts as empty, so that no request waits for it.
    try {
        _diskCache->Start();
    } catch (const std::exception& e) {
        _diskCacheFailed = true;
        Log()->Error(
            std::string("The disk cache of textures failed to start; images are not kept on disk: ") + e.what());
    }
    // Keeps the name table in step with the memory cache: a texture the cache drops is no longer
    // found by Find.
    _textureCache.OnDestroyingObject
        = [this](const std::string&, const Texture& texture) { _textureNames.erase(texture.get()); };
}

void TextureManager::Start()
{
    StartCoroutine(SaveDiskCacheChanges());
}

void TextureManager::OnDestroy()
{
    // Compared with this first, so a manager registered later is not removed by an older one being
    // destroyed.
    if (CommonServiceFactory::GetServiceIfExists<TextureManager>() == this)
        CommonServiceFactory::Unregister<TextureManager>();
    if (CommonServiceFactory::GetServiceIfExists<ITextureManager>() == this)
        CommonServiceFactory::Unregister<ITextureManager>();
}

engine::Routine TextureManager::SaveDiskCacheChanges()
{
    // A failed start ends the wait as well, or the routine would wait for a cache that never
    // becomes ready.
    co_await engine::WaitUntil([this] { return _diskCacheFailed || _diskCache->IsReady(); });
    if (_diskCacheFailed)
        co_return;
    for (;;) {
        // Counts real time, so saving goes on while game time is paused or slowed.
        co_await engine::WaitForSecondsRealtime {DiskCacheSaveIntervalSeconds};
        _diskCache->SaveChanges();
    }
}

bool TextureManager::WaitsForDiskCache() const
{
    return !_diskCacheFailed && !_diskCache->IsReady();
}

// Escapes only '>', so "a>b" becomes "a%3Eb". A second pass changes nothing, which matters because
// a refetch sends an already normalized address through GetTexture again.
std::string TextureManager::NormalizeUrl(const std::string& url)
{
    std::string normalized;
    normalized.reserve(url.size());
    for (const char c : url)
        if (c == '>')
            normalized += "%3E";
        else
            normalized += c;
    return normalized;
}

void TextureManager::GetSpriteAsync(Requester requester, std::string url, SpriteHandler handler, bool readable)
{
    StartCoroutine(GetSprite(requester, std::move(url), std::move(handler), readable));
}

engine::Routine TextureManager::GetSprite(Requester requester, std::string url, SpriteHandler handler, bool readable)
{
    co_await GetSprite(requester, std::move(url), std::move(handler), uikit::Vector4 {}, readable);
}

engine::Routine TextureManager::GetSprite(
    Requester requester, std::string url, SpriteHandler handler, uikit::Vector4 slicedBorders)
{
    co_await GetSprite(requester, std::move(url), std::move(handler), slicedBorders, false);
}

engine::Routine TextureManager::GetSprite(
    Requester requester, std::string url, SpriteHandler handler, uikit::Vector4 borders, bool readable)
{
    TextureHandler toSprite;
    // An empty handler stays empty, so that GetTexture reports it. Wrapped in the lambda it would
    // look valid and throw when called.
    if (handler)
        toSprite = [handler = std::move(handler), borders](
                       Texture texture) { handler(texture ? BuildSprite(texture, borders) : nullptr); };
    // Started on the manager's object, so that the fetch outlives a caller that stops waiting.
    const auto fetch = StartCoroutine(GetTexture(requester, std::move(url), std::move(toSprite), readable, true));
    // Awaited directly: a lambda capturing the handle in the co_await would break under GCC 12 (see the coroutine
    // rule in the architecture notes).
    co_await fetch;
}

void TextureManager::GetTextureAsync(Requester requester, std::string url, TextureHandler handler, bool readable)
{
    StartCoroutine(GetTexture(requester, std::move(url), std::move(handler), readable, true));
}

engine::Routine TextureManager::PopulateDiskCache(std::string url, TextureHandler handler)
{
    // GetTexture refuses an empty handler, and here a caller may leave it out. A given handler
    // receives null after a plain download, because the bytes go to disk undecoded; only a memory
    // hit passes a texture.
    if (!handler)
        handler = [](Texture) {};
    co_await GetTexture(this, std::move(url), std::move(handler), false, false);
}

void TextureManager::PopulateDiskCacheAsync(std::string url, TextureHandler handler)
{
    StartCoroutine(PopulateDiskCache(std::move(url), std::move(handler)));
}

// The handler is called once, with null on failure, except when it is missing or the manager is
// destroyed during a wait. Each co_await is followed by a test of self before a member is touched,
// and new waits need the same.
engine::Routine TextureManager::GetTexture(
    Requester requester, std::string url, TextureHandler handler, bool readable, bool populateMemoryCache)
{
    if (!handler) {
        Log()->Error("Attempt to GetTexture without handler");
        co_return;
    }
    if (url.empty() || url == FileScheme) {
        Log()->Warn("Attempt to load texture from empty Url - ignoring");
        handler(nullptr);
        co_return;
    }
    if (url.find("InlineIcons") != std::string::npos)
        readable = true;
    url = NormalizeUrl(url);

    const engine::Handle<TextureManager> self(this);
    const auto inFlight = _requestsInFlight;
    // A second request for an address waits here and then usually finds the first one's texture in
    // memory. Nothing suspends between the last test and the InFlightEntry below, so two waiting
    // routines cannot both go on.
    while (inFlight->contains(url)) {
        co_await engine::WaitForNextFrame {};
        if (!self)
            co_return;
    }
    InFlightEntry entry(inFlight, url);

    Texture result;
    bool resultReadable = false;
    // The entry is freed before the handler runs, so a handler that asks for the same address
    // again is not held up by this routine. The handler comes last because it may release the
    // texture or change the manager.
    const auto complete = [&] {
        if (result)
            Record(result, url, resultReadable);
        entry.Free();
        handler(result);
    };

    // A hit that is not readable does not satisfy a readable request, and the fetch goes on.
    // result keeps the hit meanwhile, so if the download fails the handler still gets the cached
    // texture instead of null.
    if (const auto hit = _textureCache.Get(requester, url)) {
        result = *hit;
        resultReadable = IsReadable(result);
        if (!readable || resultReadable) {
            // A readable texture asked for without readability gives up its CPU-side copy for good.
            resultReadable = resultReadable && readable;
            complete();
            co_return;
        }
    }

    if (!IsAllowedSource(url)) {
        WarnRefused(url);
        complete();
        co_return;
    }

    if (WaitsForDiskCache()) {
        // self is tested first because WaitsForDiskCache reads members. The timeout keeps a slow
        // disk cache from holding back the image for good.
        co_await engine::WaitUntil([&] { return !self || !WaitsForDiskCache(); }, DiskCacheStartTimeoutSeconds);
        if (!self)
            co_return;
        if (WaitsForDiskCache())
            Log()->Warn("The disk cache of textures is not ready; " + url + " is fetched without it");
    }
    std::string usedUrl = url;
    bool isFromCache = false;
    if (!url.starts_with("file") && !_diskCacheFailed && _diskCache->IsReady())
        if (auto path = _diskCache->Get(url)) {
            usedUrl = std::string(FileScheme) + *path;
            isFromCache = true;
        }

    TextureRequest request(url, usedUrl, isFromCache, readable, _imageRequestHeaders);
    co_await request.Perform();
    if (!self)
        co_return;

    // A cached file that cannot be used is replaced from the network; the fresh fetch calls the handler.
    const auto refetch = [&](const std::string& error) {
        // Has to come before the new fetch, which would otherwise find the same bad file and
        // repeat without end. After it the fetch goes to the network, where a failure is final.
        _diskCache->Evict(url);
        ReportCacheFailure(url, error);
        entry.Free();
        // The handler is moved away here, so the caller of refetch must return at once and not
        // call complete.
        StartCoroutine(GetTexture(requester, url, std::move(handler), readable, populateMemoryCache));
    };

    if (!request.Succeeded()) {
        Log()->Warn("Failed to download texture :" + request.UsedUrl() + ": " + request.Error());
        if (request.IsFromCache()) {
            refetch(request.Error());
            co_return;
        }
        complete();
        co_return;
    }

    // The bytes are stored without a look at them, so a reply that is no image shows up only when
    // a later request reads it from disk and replaces it.
    if (!populateMemoryCache) {
        request.PopulateDiskCache(_diskCacheFailed ? nullptr : _diskCache.get());
        complete();
        co_return;
    }

    if (request.ValidTexture()) {
        const auto& texture = request.GetTexture();
        _textureCache.Set(requester, url, texture);
        // Reached only after the bytes decoded to a valid texture. On a disk hit it does nothing,
        // as the bytes came from there.
        request.PopulateDiskCache(_diskCacheFailed ? nullptr : _diskCache.get());
        result = texture;
        resultReadable = readable;
        complete();
        co_return;
    }
    if (request.IsFromCache()) {
        refetch("the cached file is not a valid image");
        co_return;
    }
    // Handed out as it decoded, but unrecorded: it is no texture of the caches and goes with its last holder.
    entry.Free();
    handler(request.GetTexture());
}

// Goes past both caches and the in-flight set, so two calls download twice. On failure the handler
// is not called at all, unlike in GetTexture, and a caller learns of the end by awaiting the
// routine.
engine::Routine TextureManager::DownloadReadableTemporaryTexture(std::string url, TextureHandler handler)
{
    url = NormalizeUrl(url);
    if (!IsAllowedSource(url)) {
        WarnRefused(url);
        co_return;
    }
    TextureRequest request(url, url, false, true, _imageRequestHeaders);
    co_await request.Perform();
    if (!request.Succeeded()) {
        Log()->Warn("Failed to download texture " + url + ": " + request.Error());
        co_return;
    }
    // The manager lets go of the texture as soon as the handler returns.
    if (handler && request.GetTexture())
        handler(request.GetTexture());
}

// Runs to the end before it returns, handler included. The name is the key: if it is in memory
// already, the bytes are ignored and the earlier texture is handed out with its recorded
// readability. Bytes that do not decode give the handler null and leave nothing recorded.
void TextureManager::GetTextureAsync(Requester requester, std::span<const std::uint8_t> bytes, const std::string& name,
    const TextureHandler& handler, bool makeReadable)
{
    Texture texture;
    bool readable = makeReadable;
    if (const auto hit = _textureCache.Get(requester, name)) {
        texture = *hit;
        readable = IsReadable(texture);
    } else if ((texture = Decode(bytes, name, name))) {
        _textureCache.Set(requester, name, texture);
    }
    if (texture)
        Record(texture, name, readable);
    if (handler)
        handler(texture);
}

void TextureManager::GetSpriteAsync(Requester requester, std::span<const std::uint8_t> bytes, const std::string& name,
    const SpriteHandler& handler, bool makeReadable)
{
    // Capturing handler by reference works only because GetTextureAsync calls the lambda before it
    // returns.
    GetTextureAsync(
        requester, bytes, name,
        [&handler](Texture texture) {
            if (handler)
                handler(texture ? BuildSprite(texture) : nullptr);
        },
        makeReadable);
}

void TextureManager::ReleaseSprite(Requester requester, SpritePtr& sprite)
{
    if (!sprite)
        return;
    if (sprite->Texture())
        ReleaseTexture(requester, sprite->Texture());
    // Clears the caller's pointer even if the texture was unknown, so a second call with it
    // releases nothing twice.
    sprite.reset();
}

void TextureManager::ReleaseTexture(Requester requester, const Texture& texture)
{
    if (const auto* known = Find(texture)) {
        // Copied because Release can make the cache drop the texture, which erases the entry known
        // points to.
        const auto name = known->Name;
        _textureCache.Release(requester, name);
    }
}

void TextureManager::ReleaseTexture(Requester requester, const std::string& name)
{
    if (!name.empty() && _textureCache.Contains(name))
        _textureCache.Release(requester, name);
}

void TextureManager::ReleaseTextures(Requester requester, const std::vector<std::string>& names)
{
    for (const auto& name : names)
        ReleaseTexture(requester, name);
}

// Makes a new sprite on each call, so two requests for one address share the texture but not the
// sprite. The rectangle covers the whole texture, {0, 0, 64, 32} for one of 64x32, with the pivot
// in the middle.
TextureManager::SpritePtr TextureManager::BuildSprite(const Texture& texture, uikit::Vector4 borders)
{
    if (!texture)
        return nullptr;
    return uikit::Sprite::Create(texture,
        uikit::Rect {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f},
        100, borders, texture->Name());
}

// Answers from the name table and not from the memory cache, so it holds for textures that went
// through Record.
bool TextureManager::IsTextureCached(const Texture& texture) const
{
    return Find(texture) != nullptr;
}

bool TextureManager::IsSpriteCached(const SpritePtr& sprite) const
{
    return sprite && sprite->Texture() && IsTextureCached(sprite->Texture());
}

// An unknown texture counts as not readable, which makes GetTexture fetch again when readability
// is asked for.
bool TextureManager::IsReadable(const Texture& texture) const
{
    const auto* known = Find(texture);
    return known && known->Readable;
}

// The result points into the table, so do not keep it across a Record or a Release.
const TextureManager::KnownTexture* TextureManager::Find(const Texture& texture) const
{
    if (!texture)
        return nullptr;
    const auto found = _textureNames.find(texture.get());
    // An entry whose texture is gone may share the address of a newer one: only a live match counts.
    if (found == _textureNames.end() || found->second.Texture.lock() != texture)
        return nullptr;
    return &found->second;
}

void TextureManager::Record(const Texture& texture, const std::string& name, bool readable)
{
    // Expired entries are swept on each call, so the table does not grow with textures that are
    // gone. It holds weak pointers and keeps no texture alive.
    std::erase_if(_textureNames, [](const auto& entry) { return entry.second.Texture.expired(); });
    _textureNames[texture.get()] = KnownTexture {texture, name, readable};
}

void TextureManager::ReportCacheFailure(const std::string& url, const std::string& error)
{
    auto* platform = GetWorld().FindObjectOfType<PellidorPlatform>(true);
    // Reporting is optional: without the bridge a warning is logged and the refetch goes on.
    if (!platform) {
        Log()->Warn(
            "No analytics bridge is running; " + std::string(CacheFailureEvent) + " for " + url + " is not reported");
        return;
    }
    platform->TrackCustomEvent(
        std::string(CacheFailureEvent), analytics::AnalyticsParameters {{"url", url}, {"error", error}}, false);
}

void TextureManager::GetSprite(const std::string& url, const void* requester, bool readable,
    std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded)
{
    GetSpriteAsync(requester, url, std::move(onLoaded), readable);
}

void TextureManager::ReleaseSprite(const std::shared_ptr<uikit::Sprite>& sprite, const void* requester)
{
    // The caller's pointer is const here, so a copy is released and cleared, and the caller has to
    // drop its own.
    auto held = sprite;
    ReleaseSprite(requester, held);
}

} // namespace ruvo::ui
