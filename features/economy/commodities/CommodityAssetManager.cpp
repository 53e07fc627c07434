/*
 * Answers requests for commodity pictures through handlers, turning a commodity key into a content
 * item, then a file or address, then a sprite or texture. The longer requests run as coroutines
 * that wait for the content service, start their loads and count the answers until the set is
 * complete. Dice skin routines share a set of keys in progress and gacha routines share one flag,
 * so a request can wait for another. Several requests without content fall back on built-in
 * pictures, while others answer with none or do not answer.
 */
#include "features/economy/commodities/CommodityAssetManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/economy/commodities/CommodityConstantStrings.h"
#include "features/presentation/DazuSkin.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Png.h"
#include "platform/ui/Texture.h"
#include "services/content/AssetBundleManager.h"
#include "services/content/DownloadableContentService.h"
#include "services/network/RawContentDownload.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("CommodityAssetManager");
}

// Gives null both for a missing asset and for bytes that are not a readable PNG, so callers have
// one failure to test. The name becomes the texture's name.
std::shared_ptr<uikit::Texture2D> Decode(const std::shared_ptr<engine::TextAsset>& asset, const std::string& name)
{
    if (!asset)
        return nullptr;
    auto image = uikit::Png::Decode(asset->Bytes());
    if (!image)
        return nullptr;
    return std::make_shared<uikit::Texture2D>(std::move(*image.value), name);
}

// The face picture of a skin's item: "die_unselected_1.png" ... "die_selected_6.png".
std::string FaceFile(int face, bool selected)
{
    return std::string("die_") + (selected ? "selected_" : "unselected_") + std::to_string(face) + ".png";
}

std::vector<std::shared_ptr<uikit::Sprite>> BuiltInSkin()
{
    if (auto* images = CommonServiceFactory::GetServiceIfExists<StaticImages>())
        return images->DefaultDazuSkinSprite;
    return CommonServiceFactory::GetService<StaticImages>().DefaultDazuSkinSprite;
}

// Releases a key of a guard set when the routine that took it ends, however it ends.
struct HeldKey {
    // The set is held by reference and must outlive the guard, while the key is a copy of its own.
    std::set<std::string>& Keys;
    std::string Key;
    ~HeldKey() { Keys.erase(Key); }
};
// The guard only clears the flag. The routine has to set it to true itself, and only after waiting
// for the previous holder, or it would clear a flag that belongs to another routine.
struct HeldFlag {
    bool& Flag;
    ~HeldFlag() { Flag = false; }
};

} // namespace

// The registered pointer has an empty owner, so it counts no references and dropping it never
// deletes the component. Nothing keeps the component alive for the locator either, which is why
// OnDestroy has to take the registration back.
void CommodityAssetManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<ICommodityAssetManager>(
        std::shared_ptr<ICommodityAssetManager>(std::shared_ptr<void>(), this));
}

void CommodityAssetManager::OnDestroy()
{
    *_alive = false;
    if (_progressHandler)
        DomainEvents::UnregisterDomainEventHandler<DownloadRawContentProgressEvent>(*_progressHandler);
    if (_contentReadyHandler)
        DomainEvents::UnregisterDomainEventHandler<DownloadableContentReadyEvent>(*_contentReadyHandler);
    // Unregisters only while the locator still points at this component, so the registration of
    // another manager that took its place is kept.
    if (CommonServiceFactory::GetServiceIfExists<ICommodityAssetManager>() == this)
        CommonServiceFactory::Unregister<ICommodityAssetManager>();
}

// ---- content access

bool CommodityAssetManager::IsContentReady() const
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    return content && content->IsContentReady();
}

// An empty name or an absent content service gives null, the same answer callers handle for an
// item that is not listed.
CommodityAssetManager::ItemPtr CommodityAssetManager::GetContentItem(const std::string& name) const
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    return content && !name.empty() ? content->GetContentManifestItem(name, false) : nullptr;
}

// Without a service or an item the handler is called at once with no file name. It is called
// unchecked, so it must not be empty.
void CommodityAssetManager::GetContentFilename(
    const ItemPtr& item, const std::string& path, FileNameHandler handler, bool loadSynchronously)
{
    auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    if (!content || !item) {
        handler(std::nullopt);
        return;
    }
    content->GetContentFilename(item, path, std::move(handler), loadSynchronously, false);
}

bool CommodityAssetManager::HasContentFilename(const ItemPtr& item, const std::string& path) const
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    return content && item && content->HasContentFilename(item, path);
}

ITextureManager* CommodityAssetManager::Textures()
{
    return CommonServiceFactory::GetSeam<ITextureManager>();
}

// Asks the item for the file and loads it as a sprite for the requester; the handler gets the sprite or none.
void CommodityAssetManager::LoadFileSprite(
    const void* requester, const ItemPtr& item, const std::string& file, SpriteHandler handler)
{
    // A missing item or service also reaches the callback, as an empty file name, and so ends in
    // handler(nullptr). Callers that count answers rely on this, because an answer left out would
    // keep them waiting.
    GetContentFilename(
        item, file,
        [requester, handler = std::move(handler)](std::optional<std::string> fileName) {
            // The texture manager is looked up when the file name arrives, which may be later than
            // the request.
            auto* textures = Textures();
            if (!fileName || !textures) {
                handler(nullptr);
                return;
            }
            textures->GetSprite("file://" + *fileName, requester, false, handler);
        },
        false);
}

// ---- dice skins

void CommodityAssetManager::GetDazuSkinTexture(const std::string& skin, bool /*opponentDazu*/, DazuSkinHandler handler)
{
    // The skin's source is dropped here, as this handler takes only the skin. The check for an
    // empty handler sits inside, so the load runs either way.
    StartCoroutine(LoadDazuSkin(skin, [handler = std::move(handler)](std::shared_ptr<DazuSkin> loaded, SkinSource) {
        if (handler)
            handler(std::move(loaded));
    }));
}

// Loads the unselected and selected atlases of a skin from the bundle named by its key. The
// classic key, an invalid bundle name, a key without a content item or an absent bundle manager
// gives the default skin, marked as StaticImages.
engine::Routine CommodityAssetManager::LoadDazuSkin(
    std::string skin, std::function<void(std::shared_ptr<DazuSkin>, SkinSource)> handler)
{
    // The waiting condition reads the key through a pointer to the coroutine's own parameter,
    // which lives in its frame while it is suspended.
    const std::string* key = &skin;
    // The set is shared with LoadDazuSkinSprites, so a request for atlases also waits for a sprite
    // request of the same skin. Different skins do not wait for each other.
    if (_loadingSkins.contains(skin)) {
        const auto loading = [this, key] { return _loadingSkins.contains(*key); };
        co_await engine::WaitWhile(loading);
    }
    _loadingSkins.insert(skin);
    // Taken only after the wait and the insert, because an earlier guard would erase the key of
    // the request being waited for. Its destructor also covers the early co_return below.
    HeldKey held {_loadingSkins, skin};

    if (!IsContentReady()) {
        const auto ready = [this] { return IsContentReady(); };
        co_await engine::WaitUntil(ready);
    }
    auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>();
    // The key names a bundle file: one that could leave the bundle folder is no skin.
    const bool listed = skin != ClassicDazuKey && engine::IsValidBundleName(skin) && GetContentItem(skin);
    if (!listed || !bundles) {
        if (handler)
            handler(DazuSkin::GetDefault(), SkinSource::StaticImages);
        co_return;
    }

    auto loaded = std::make_shared<DazuSkin>();
    // Counts the two atlases still to come. It is shared with the callbacks, so it stays valid for
    // as long as one of them is held.
    auto pending = std::make_shared<int>(2);
    // When bundles load from streaming assets, a missing selected atlas is logged as a warning
    // instead of an error. A missing unselected atlas is an error in both cases.
    const bool fromOwnFolder = AssetBundleManager::LoadAssetBundlesFromStreamingAssets;
    // Starts one atlas load. The slot is a pointer to member that tells which field of the new
    // skin to fill, so both atlases share this code. The inner callback captures by value because
    // it can run after this lambda has returned.
    const auto load
        = [&](const char* atlas, std::shared_ptr<uikit::Texture2D> DazuSkin::*slot, const char* error, bool warnOnly) {
              bundles->LoadAsset<engine::TextAsset>(
                  skin, std::string(atlas),
                  [loaded, pending, slot, skin, error, atlas, warnOnly](std::shared_ptr<engine::TextAsset> asset) {
                      (*loaded).*slot = Decode(asset, skin + "." + atlas);
                      if (!((*loaded).*slot)) {
                          if (warnOnly)
                              Log()->Warn(error + skin);
                          else
                              Log()->Error(error + skin);
                      }
                      // Counts down on failure too. A failed atlas leaves its field null and the
                      // skin is still handed over, so a handler must expect a null atlas.
                      --*pending;
                  },
                  engine::AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
          };
    load(UnselectedAtlasName, &DazuSkin::UnselectedAtlas, "Error loading unselected dice skin for: ", false);
    load(SelectedAtlasName, &DazuSkin::SelectedAtlas, "Error loading selected dice skin for: ", fromOwnFolder);
    const int* left = pending.get();
    // If both answers came during the calls above, the count is already 0 and the routine goes on
    // without suspending.
    if (*left > 0) {
        const auto allLoaded = [left] { return *left <= 0; };
        co_await engine::WaitUntil(allLoaded);
    }
    if (handler)
        handler(std::move(loaded), SkinSource::TextureManager);
}

void CommodityAssetManager::GetDazuSkinSprite(const std::string& skin, bool /*opponentDazu*/, SpriteSetHandler handler)
{
    StartCoroutine(LoadDazuSkinSprites(skin, std::move(handler)));
}

// Answers with two sprites per face, the unselected faces first and then the selected ones. The
// classic key or a key without a content item gives the built-in set instead.
engine::Routine CommodityAssetManager::LoadDazuSkinSprites(std::string skin, SpriteSetHandler handler)
{
    const std::string* key = &skin;
    if (_loadingSkins.contains(skin)) {
        const auto loading = [this, key] { return _loadingSkins.contains(*key); };
        co_await engine::WaitWhile(loading);
    }
    _loadingSkins.insert(skin);
    HeldKey held {_loadingSkins, skin};

    if (!IsContentReady()) {
        const auto ready = [this] { return IsContentReady(); };
        co_await engine::WaitUntil(ready);
    }
    // The classic key skips the lookup, so it gets the built-in set even if a content item has
    // that name.
    const auto item = skin == ClassicDazuKey ? nullptr : GetContentItem(skin);
    if (!item) {
        if (handler)
            handler(BuiltInSkin(), SkinSource::StaticImages);
        co_return;
    }
    // The vector has its full size from the start, so each callback writes to its own slot and the
    // order of the answers does not matter.
    auto sprites = std::make_shared<std::vector<std::shared_ptr<uikit::Sprite>>>(2 * FaceCount);
    auto answered = std::make_shared<int>(0);
    for (int entry = 0; entry < 2 * FaceCount; ++entry) {
        // With six faces, entry 2 is unselected face 3 and entry 8 is selected face 3, since 8 % 6
        // + 1 = 3, which asks for "die_selected_3.png".
        const bool selected = entry >= FaceCount;
        LoadFileSprite(this, item, FaceFile(entry % FaceCount + 1, selected),
            [sprites, answered, entry](std::shared_ptr<uikit::Sprite> sprite) {
                (*sprites)[static_cast<std::size_t>(entry)] = std::move(sprite);
                ++*answered;
            });
    }
    const int* count = answered.get();
    if (*count < 2 * FaceCount) {
        const auto all = [count] { return *count >= 2 * FaceCount; };
        co_await engine::WaitUntil(all);
    }
    if (handler)
        handler(*sprites, SkinSource::TextureManager);
}

// Gives one face without loading the whole set. It does not wait for content: for a skin that has
// no content item at this moment the handler is not called.
void CommodityAssetManager::GetDazuSkinSpriteAtIndex(
    const std::string& skin, int faceIndex, bool isSelected, SpriteHandler handler)
{
    // A face outside 1 to 6 would index past the built-in set (or ask for a file no skin has): it is none.
    const bool validFace = faceIndex >= 1 && faceIndex <= FaceCount;
    if (skin != ClassicDazuKey) {
        const auto item = GetContentItem(skin);
        if (!item)
            return;
        if (!validFace) {
            if (handler)
                handler(nullptr);
            return;
        }
        LoadFileSprite(this, item, FaceFile(faceIndex, isSelected), [handler](std::shared_ptr<uikit::Sprite> sprite) {
            if (handler)
                handler(std::move(sprite));
        });
        return;
    }
    if (!handler || !CommonServiceFactory::ServiceExists<StaticImages>())
        return;
    const auto set = BuiltInSkin();
    // Follows the order of the full set: face 4 gives entry 3 unselected and 4 - 1 + 6 = 9
    // selected.
    const auto entry = static_cast<std::size_t>(faceIndex - 1 + (isSelected ? FaceCount : 0));
    // Both tests are needed. Selected face 0 would give entry 5, which is inside the set but
    // belongs to unselected face 6, and a valid face can still lie past the end of a shorter set.
    handler(validFace && entry < set.size() ? set[entry] : nullptr);
}

// ---- vanity thumbnails

void CommodityAssetManager::StartGetDazuThumbnailSprite(const std::string& commodityKey, SpriteHandler handler)
{
    // The placeholder is read before the lookup starts, so StaticImages is used even when the item
    // has a thumbnail of its own. The two methods below work the same way.
    GetVanityItemThumbnailSprite(
        commodityKey, CommonServiceFactory::GetService<StaticImages>().DefaultDieSprite, std::move(handler));
}

void CommodityAssetManager::StartGetVanityFrameThumbnailSprite(const std::string& commodityKey, SpriteHandler handler)
{
    GetVanityItemThumbnailSprite(
        commodityKey, CommonServiceFactory::GetService<StaticImages>().DefaultVanityFrameSprite, std::move(handler));
}

void CommodityAssetManager::StartGetTokenThumbnailSprite(const std::string& commodityKey, SpriteHandler handler)
{
    GetVanityItemThumbnailSprite(
        commodityKey, CommonServiceFactory::GetService<StaticImages>().VanityDazuGachaToken, std::move(handler));
}

// Takes the first address that is present and not empty, from large to small. An item with an
// empty large address and a filled medium one gives the medium; with none of the three the result
// is empty.
std::string CommodityAssetManager::GetValidThumbnailUrl(const ContentItem* item)
{
    if (!item)
        return {};
    for (const auto* url : {&item->ThumbnailLargeUrl, &item->ThumbnailMediumUrl, &item->ThumbnailSmallUrl})
        if (*url && !(*url)->empty())
            return **url;
    return {};
}

void CommodityAssetManager::GetVanityItemThumbnailSprite(
    const std::string& commodityKey, std::shared_ptr<uikit::Sprite> placeholder, SpriteHandler handler)
{
    const auto item = GetContentItem(commodityKey);
    const auto url = GetValidThumbnailUrl(item.get());
    auto* textures = Textures();
    if (url.empty() || !textures) {
        if (handler)
            handler(std::move(placeholder));
        return;
    }
    textures->GetSprite(url, this, false,
        [placeholder = std::move(placeholder), handler = std::move(handler)](std::shared_ptr<uikit::Sprite> sprite) {
            // A failed download ends with the same placeholder as an item without an address.
            if (handler)
                handler(sprite ? std::move(sprite) : placeholder);
        });
}

// ---- gacha machines

void CommodityAssetManager::GetGachaTexture(
    const void* requester, const std::string& contentItemName, GachaSetHandler handler)
{
    StartCoroutine(LoadGachaTextures(requester, contentItemName, std::move(handler)));
}

// Loads one texture into the item's cached set and calls done when that attempt is over. The
// sprite is not passed on, so callers read it from _gachaSkins.
void CommodityAssetManager::GetGachaTexture(
    const void* requester, const ItemPtr& item, GachaTextureIndex index, std::function<void()> done)
{
    const auto at = static_cast<std::size_t>(index);
    // A negative index becomes a very large number in the cast, so this one comparison rejects
    // both ends of the range.
    if (!item || at >= GachaTextureCount) {
        if (done)
            done();
        return;
    }
    // A new entry starts with an empty item pointer, so the comparison below fails and the set
    // gets its full size before a slot is read. Storing the item also keeps it alive, so its
    // address, which is the map key, cannot be reused by another item.
    auto& set = _gachaSkins[item.get()];
    if (set.first != item) // a new item object: its textures load again into a new set
        set = {item, std::vector<std::shared_ptr<uikit::Sprite>>(GachaTextureCount)};
    // Only a loaded sprite counts as cached. A slot left null by a failed load is tried again on
    // the next request.
    if (set.second[at]) {
        if (done)
            done();
        return;
    }
    const ContentItem* slot = item.get();
    std::weak_ptr<bool> alive = _alive;
    LoadFileSprite(requester, item, std::string(GachaTextureLookUp[at]),
        [this, alive, slot, at, done = std::move(done)](std::shared_ptr<uikit::Sprite> sprite) {
            if (!alive.expired())
                if (const auto found = _gachaSkins.find(slot); found != _gachaSkins.end())
                    found->second.second[at] = std::move(sprite);
            if (done)
                done();
        });
}

// Fills the item's whole set and hands it over once every slot has been answered. Slots that
// failed stay null in the set, whereas a missing item gives no set.
engine::Routine CommodityAssetManager::LoadGachaTextures(
    const void* requester, std::string name, GachaSetHandler handler)
{
    // One flag covers all gacha requests, including those for a single texture, so a request waits
    // even when the other one is for a different machine.
    if (_isGettingGachaTexture) {
        const auto busy = [this] { return _isGettingGachaTexture; };
        co_await engine::WaitWhile(busy);
    }
    _isGettingGachaTexture = true;
    HeldFlag gate {_isGettingGachaTexture};
    if (!IsContentReady()) {
        const auto ready = [this] { return IsContentReady(); };
        co_await engine::WaitUntil(ready);
    }
    const auto item = GetContentItem(name);
    if (!item) {
        if (handler)
            handler(std::nullopt);
        co_return;
    }
    auto answered = std::make_shared<std::size_t>(0);
    // A cached slot calls done at once, so a set that is already complete reaches the count inside
    // this loop and needs no wait.
    for (std::size_t index = 0; index < GachaTextureCount; ++index)
        GetGachaTexture(requester, item, static_cast<GachaTextureIndex>(index), [answered] { ++*answered; });
    const std::size_t* count = answered.get();
    if (*count < GachaTextureCount) {
        const auto all = [count] { return *count >= GachaTextureCount; };
        co_await engine::WaitUntil(all);
    }
    if (handler)
        handler(_gachaSkins[item.get()].second);
}

void CommodityAssetManager::GetGachaTextureSingle(
    const std::string& contentItemName, GachaTextureIndex index, SpriteHandler handler)
{
    StartCoroutine(LoadGachaTextureSingle(contentItemName, index, std::move(handler)));
}

// Loads one texture straight from its file, neither reading nor filling the cached set. A missing
// item gives the first built-in dice sprite, while an index out of range on an existing item gives
// none.
engine::Routine CommodityAssetManager::LoadGachaTextureSingle(
    std::string name, GachaTextureIndex index, SpriteHandler handler)
{
    if (_isGettingGachaTexture) {
        const auto busy = [this] { return _isGettingGachaTexture; };
        co_await engine::WaitWhile(busy);
    }
    _isGettingGachaTexture = true;
    HeldFlag gate {_isGettingGachaTexture};
    if (!IsContentReady()) {
        const auto ready = [this] { return IsContentReady(); };
        co_await engine::WaitUntil(ready);
    }
    const auto item = GetContentItem(name);
    const auto at = static_cast<std::size_t>(index);
    std::shared_ptr<uikit::Sprite> answer;
    if (item && at < GachaTextureCount) {
        // The outer optional tells "not answered yet" from "answered with no sprite". Waiting on
        // the sprite pointer alone would never end after a failed load.
        auto result = std::make_shared<std::optional<std::shared_ptr<uikit::Sprite>>>();
        LoadFileSprite(this, item, std::string(GachaTextureLookUp[at]),
            [result](std::shared_ptr<uikit::Sprite> sprite) { *result = std::move(sprite); });
        const auto* got = result.get();
        if (!got->has_value()) {
            const auto arrived = [got] { return got->has_value(); };
            co_await engine::WaitUntil(arrived);
        }
        answer = **result;
    } else if (!item) {
        const auto set = BuiltInSkin();
        answer = set.empty() ? nullptr : set.front();
    }
    if (handler)
        handler(std::move(answer));
}

// ---- event currencies

std::string CommodityAssetManager::GetEventCurrencyFileName(EventCurrencyIconSize size)
{
    // A size outside the table gives an empty name instead of reading past its end.
    const auto at = static_cast<std::size_t>(size);
    return at < CommodityConstantStrings::CurrencyImageStrings.size()
        ? std::string(CommodityConstantStrings::CurrencyImageStrings[at])
        : std::string();
}

void CommodityAssetManager::GetEventCurrencyIcon(
    const std::string& commodityKey, EventCurrencyIconSize size, SpriteHandler handler)
{
    auto item = GetContentItem(InlinePrefix + commodityKey);
    // The fallback key is tried only when it was not the key just looked up, so a missing fallback
    // is not searched for twice.
    if (!item && commodityKey != EventCurrencyFallbackKey)
        item = GetContentItem(std::string(InlinePrefix) + EventCurrencyFallbackKey);
    if (!item) {
        if (handler)
            handler(nullptr);
        return;
    }
    GetContentFilename(
        item, GetEventCurrencyFileName(size),
        [this, handler = std::move(handler)](std::optional<std::string> fileName) {
            auto* textures = Textures();
            if (!fileName || !textures) {
                Log()->Warn("Failed to find event currency image ");
                // The handler is not called when the file or the sprite fails, unlike the missing
                // item above, which answers with null. Callers should not wait for an answer here.
                return;
            }
            textures->GetSprite(
                "file://" + *fileName, this, false, [handler, file = *fileName](std::shared_ptr<uikit::Sprite> sprite) {
                    if (!sprite) {
                        Log()->Warn("Failed to build texture for event currency from " + file);
                        return;
                    }
                    if (handler)
                        handler(std::move(sprite));
                });
        },
        false);
}

void CommodityAssetManager::GetCommunityEventCurrency(const std::string& commodityKey,
    std::function<void(std::optional<std::vector<std::shared_ptr<uikit::Texture2D>>>)> handler)
{
    StartCoroutine(LoadCommunityEventCurrency(commodityKey, std::move(handler)));
}

// Collects the textures of five icon sizes and hands them over together, indexed by size. A
// missing item gives no list, while a single failed size leaves null in its slot.
engine::Routine CommodityAssetManager::LoadCommunityEventCurrency(
    std::string key, std::function<void(std::optional<std::vector<std::shared_ptr<uikit::Texture2D>>>)> handler)
{
    if (!IsContentReady()) {
        const auto ready = [this] { return IsContentReady(); };
        co_await engine::WaitUntil(ready);
    }
    const auto item = GetContentItem(InlinePrefix + key);
    if (!item) {
        if (handler)
            handler(std::nullopt);
        co_return;
    }
    constexpr std::size_t Sizes = 5;
    auto textures = std::make_shared<std::vector<std::shared_ptr<uikit::Texture2D>>>(Sizes);
    auto counted = std::make_shared<std::size_t>(0);
    for (std::size_t size = 0; size < Sizes; ++size) {
        GetContentFilename(
            item, GetEventCurrencyFileName(static_cast<EventCurrencyIconSize>(size)),
            [this, textures, counted, size](std::optional<std::string> fileName) {
                auto* loader = Textures();
                if (!fileName || !loader) {
                    Log()->Warn("Failed to find community event currency image ");
                    // A failure has to be counted too, or the wait for all five answers would not
                    // end.
                    ++*counted;
                    return;
                }
                loader->GetSprite("file://" + *fileName, this, true,
                    [textures, counted, size, file = *fileName](std::shared_ptr<uikit::Sprite> sprite) {
                        if (!sprite)
                            Log()->Warn("Failed to build texture for event currency from " + file);
                        (*textures)[size] = sprite ? sprite->Texture() : nullptr;
                        ++*counted;
                    });
            },
            false);
    }
    const std::size_t* count = counted.get();
    if (*count < Sizes) {
        const auto all = [count] { return *count >= Sizes; };
        co_await engine::WaitUntil(all);
    }
    // The finished textures are held back while the bundle manager reports a critical section. The
    // hook may be unbound, and calling it is only valid after this check.
    if (AssetBundleManager::IsCriticalSection.IsBound()) {
        const auto critical = [] { return AssetBundleManager::IsCriticalSection(); };
        co_await engine::WaitWhile(critical);
    }
    if (handler)
        handler(*textures);
}

// ---- shiny particles

std::shared_ptr<uikit::Texture2D> CommodityAssetManager::GetShinyParticleTexture(const std::string& id)
{
    // Loads at once from the built-in resources, without the content service or a handler. The id
    // is both the resource path and the texture's name, and a missing or unreadable resource gives
    // null.
    return Decode(GetWorld().GetResources().Load<engine::TextAsset>(id), id);
}

// ---- Ruvo Master cards

void CommodityAssetManager::GetDazuMasterSprite(const std::string& commodityKey, SpriteHandler handler)
{
    // Without registered card collections, or without art for the key, the method returns and the
    // handler is not called.
    auto* collections = CommonServiceFactory::GetSeam<IREZCollectionManager>();
    if (!collections)
        return;
    const auto art = collections->GetCardArtFromCommodityKey(commodityKey);
    if (!art)
        return;
    // Asks for the small icon, so the icon's address goes with BundleName and not with the
    // high-resolution bundle.
    collections->LoadREZSprite(this, art->RezIconImgUri, art->BundleName, "RezIconImgUri", std::move(handler), false);
}

} // namespace ruvo::ui
