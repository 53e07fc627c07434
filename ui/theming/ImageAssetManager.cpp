/*
 * Loads the configured image lists and serves sprite and texture requests from them. Awake starts
 * one coroutine that waits for permission, queues a request per kind and counts the replies down;
 * the last reply raises the ready flag. Each valid GetSprite or GetTexture call starts its own
 * Serve coroutine, which waits for that flag, looks the key up and passes the address to the
 * texture manager. The two calls differ only in the closures they give to Serve.
 */
#include "ui/theming/ImageAssetManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/content/ImageAssetResponse.h"
#include "services/account/AuthenticationManager.h"
#include "services/app/AppConfig.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/theming/TextureManager.h"

#include <array>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ImageAssetManager");
}

// Sets both the order of the list requests and the number of replies awaited. A new kind has to be
// added here and in NameOf; left out here, its list is not requested and its lookups find nothing.
constexpr std::array AllAssetTypes {ImageAssetManager::AssetTypes::SuperDazu,
    ImageAssetManager::AssetTypes::VanityGameboards, ImageAssetManager::AssetTypes::Store};

} // namespace

// The name becomes part of the list request and of the warnings. A value without a case gives its
// number as text, so 7 gives "7".
std::string ImageAssetManager::NameOf(AssetTypes type)
{
    switch (type) {
    case AssetTypes::SuperDazu:
        return "SuperDazu";
    case AssetTypes::VanityGameboards:
        return "VanityGameboards";
    case AssetTypes::Store:
        return "Store";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

void ImageAssetManager::Awake()
{
    // Must come before the coroutine starts, which copies it into the count of pending replies.
    _numberOfAssetTypes = static_cast<int>(AllAssetTypes.size());
    // The pointer has an empty owner, so the locator refers to this component without owning it
    // and will not delete it. That is why OnDestroy has to take the entry out.
    CommonServiceFactory::Register<ImageAssetManager>(
        std::shared_ptr<ImageAssetManager>(std::shared_ptr<void>(), this));
    StartCoroutine(LoadImageAssetDtos());
}

void ImageAssetManager::Start()
{
    _textureManager = CommonServiceFactory::GetServiceIfExists<TextureManager>();
}

// Replies can still arrive after the component is gone. They hold their own copy of the _alive
// pointer, and clearing the flag tells them not to touch this object.
void ImageAssetManager::OnDestroy()
{
    *_alive = false;
    // Another instance may have registered since; its entry is left in place.
    if (CommonServiceFactory::GetServiceIfExists<ImageAssetManager>() == this)
        CommonServiceFactory::Unregister<ImageAssetManager>();
}

TextureManager* ImageAssetManager::Textures()
{
    // Looked up again when the texture manager came up after this one started.
    if (!_textureManager)
        _textureManager = CommonServiceFactory::GetServiceIfExists<TextureManager>();
    return _textureManager;
}

engine::Routine ImageAssetManager::LoadImageAssetDtos()
{
    co_await engine::WaitUntil([] {
        if (CanLoadLists)
            return CanLoadLists();
        const auto* authentication = AuthenticationManager::Instance();
        return AppConfig::IsOrvantaServicesInitialized && authentication && authentication->IsReadyToPlay();
    });
    // Set before the first request is queued, so that an early reply cannot bring the count to
    // zero while others are still to be sent.
    _pendingRequests = _numberOfAssetTypes;
    DuriRazorevAvireveDezuzev routes;
    for (const auto type : AllAssetTypes)
        NetworkService::QueueNetworkRequest(routes.GetImageAssetConfig(
            NameOf(type), [this, alive = _alive, type](const Response<ImageAssetResponse>& reply) {
                // Has to come before any use of a member, since this may already be destroyed.
                if (!*alive)
                    return;
                // A failed or empty reply adds nothing but still counts below, so one bad list
                // cannot keep the other kinds waiting.
                if (reply.Succeeded() && reply.Data && reply.Data->ImageAssets) {
                    auto& assets = _assetTypeImageDtoDictionaries[type];
                    // A key listed twice keeps its first entry.
                    for (const auto& asset : *reply.Data->ImageAssets)
                        if (asset && asset->Key)
                            assets.try_emplace(*asset->Key, asset);
                }
                // With three kinds the count goes 3, 2, 1, 0, and the third reply releases the
                // waiting Serve coroutines, whatever the order of arrival.
                if (--_pendingRequests == 0)
                    _imageAssetDtosReady = true;
            }));
}

// An entry without an address counts as not configured. The returned pointer belongs to the
// dictionaries, so it is for use within this manager's lifetime only.
const ImageAssetDto* ImageAssetManager::Find(AssetTypes assetType, const std::string& key) const
{
    if (const auto kind = _assetTypeImageDtoDictionaries.find(assetType); kind != _assetTypeImageDtoDictionaries.end())
        if (const auto asset = kind->second.find(key); asset != kind->second.end() && asset->second->Url)
            return asset->second.get();
    Log()->Warn("No Image Asset is configured with AssetType: {0}, and Key: {1}.", NameOf(assetType), key);
    return nullptr;
}

// The handler is checked first, so a call lacking both handler and key logs only the handler
// warning.
bool ImageAssetManager::IsValidRequest(bool hasHandler, const std::string& key, std::string_view operation)
{
    if (!hasHandler) {
        Log()->Warn("Do not pass a null sprite handler to ImageAssetManager." + std::string(operation));
        return false;
    }
    if (key.empty()) {
        Log()->Warn("Do not pass a null string to ImageAssetManager." + std::string(operation));
        return false;
    }
    return true;
}

void ImageAssetManager::GetSprite(AssetTypes assetType, const std::string& key, SpriteHandler spriteHandler)
{
    if (!IsValidRequest(spriteHandler != nullptr, key, "GetSprite")) {
        // A refused call still answers its handler, with none and before GetSprite returns, so a
        // caller waiting for a result is not left hanging.
        if (spriteHandler)
            spriteHandler(nullptr);
        return;
    }
    // Both closures hold their own copy of the handler, because the coroutine may outlive this
    // call. Serve runs just one of them.
    StartCoroutine(Serve(
        assetType, key,
        [spriteHandler](TextureManager& textures, Requester requester, const std::string& url) {
            textures.GetSpriteAsync(requester, url, spriteHandler, true);
        },
        [spriteHandler] { spriteHandler(nullptr); }));
}

void ImageAssetManager::GetTexture(AssetTypes assetType, const std::string& key, TextureHandler textureHandler)
{
    if (!IsValidRequest(textureHandler != nullptr, key, "GetTexture")) {
        if (textureHandler)
            textureHandler(nullptr);
        return;
    }
    StartCoroutine(Serve(
        assetType, key,
        [textureHandler](TextureManager& textures, Requester requester, const std::string& url) {
            textures.GetTextureAsync(requester, url, textureHandler, true);
        },
        [textureHandler] { textureHandler(nullptr); }));
}

// The key and the closures are taken by value: the coroutine resumes after the caller has
// returned, when references to the caller's objects would dangle.
engine::Routine ImageAssetManager::Serve(AssetTypes assetType, std::string key,
    std::function<void(TextureManager&, Requester, const std::string&)> fetch, std::function<void()> none)
{
    co_await engine::WaitUntil([this] { return _imageAssetDtosReady; });
    // Looked up only after the wait, since before it a configured key could still be missing.
    const auto* asset = Find(assetType, key);
    if (!asset) {
        none();
        co_return;
    }
    auto* textures = Textures();
    if (!textures) {
        Log()->Warn("No texture manager is registered; the image asset " + key + " cannot be loaded");
        none();
        co_return;
    }
    fetch(*textures, this, *asset->Url);
}

} // namespace ruvo::ui
