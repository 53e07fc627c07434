#pragma once

// Commodity artwork from downloadable content: dice skins (a bundle named after the skin's commodity key holding the
// two face atlases "unselectedAtlas" and "selectedAtlas" as PNG text assets, or the item's twelve face pictures),
// vanity item thumbnails with built-in placeholders, the seventeen textures of a gacha machine, event-currency icons
// in five sizes (falling back to the crown's) and Ruvo Master card icons. Two loads of one skin run one after the
// other, gacha loads one at a time. It also downloads the skins of the catalogue's vanity gameboards in the
// background, one at a time (a screen about to show one moves it to the front), publishes the download under way
// ("VGDownloadedProperty" at every progress report) and keeps the skins in use in a small memory cache, the oldest
// evicted first. Main thread only; every answer comes through its handler, usually later.

#include "core/content/GetContentResponse.h"
#include "features/economy/commodities/ICommodityAssetManager.h"
#include "features/gacha/GachaTextures.h"
#include "features/vanity/VanityGameboards.h"
#include "game/gameboard/CurrentVanityGameboardDownload.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEvents.h"
#include "services/core/PropertyNotifyingComponent.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {
class GameData;
class IAssetBundleManager;
struct DownloadRawContentProgressEvent;
struct DownloadableContentReadyEvent;
} // namespace ruvo

namespace ruvo::ui {

class ITextureManager;

class CommodityAssetManager : public PropertyNotifyingComponent, public ICommodityAssetManager {
public:
    using ItemPtr = std::shared_ptr<ContentItem>;
    using FileNameHandler = std::function<void(std::optional<std::string>)>;

    static constexpr const char* UnselectedAtlasName = "unselectedAtlas";
    static constexpr const char* SelectedAtlasName = "selectedAtlas";
    static constexpr const char* ClassicDazuKey = "Classic.FakeVanityDazu";
    static constexpr const char* InlinePrefix = "InlineIcons>";
    static constexpr const char* EventCurrencyFallbackKey = "EventCurrencyCrown";
    static constexpr int FaceCount = 6;

    void GetDazuSkinTexture(const std::string& skin, bool opponentDazu, DazuSkinHandler handler) override;
    void GetDazuSkinSprite(const std::string& skin, bool opponentDazu, SpriteSetHandler handler) override;
    void GetDazuSkinSpriteAtIndex(
        const std::string& skin, int faceIndex, bool isSelected, SpriteHandler handler) override;
    void ReleaseDazuTextures(bool /*opponent*/) { }

    void StartGetDazuThumbnailSprite(const std::string& commodityKey, SpriteHandler handler);
    void StartGetVanityFrameThumbnailSprite(const std::string& commodityKey, SpriteHandler handler);
    void StartGetTokenThumbnailSprite(const std::string& commodityKey, SpriteHandler handler);
    void GetVanityItemThumbnailSprite(
        const std::string& commodityKey, std::shared_ptr<uikit::Sprite> placeholder, SpriteHandler handler) override;
    // The first of the large, medium and small addresses that is set and not empty; empty otherwise.
    static std::string GetValidThumbnailUrl(const ContentItem* item);

    void GetGachaTexture(const void* requester, const std::string& contentItemName, GachaSetHandler handler) override;
    // Loads one texture of the item into its set (at once when it is already there), then calls back.
    void GetGachaTexture(
        const void* requester, const ItemPtr& item, GachaTextureIndex index, std::function<void()> done);
    void GetGachaTextureSingle(
        const std::string& contentItemName, GachaTextureIndex index, SpriteHandler handler) override;

    void GetEventCurrencyIcon(
        const std::string& commodityKey, EventCurrencyIconSize size, SpriteHandler handler) override;
    static std::string GetEventCurrencyFileName(EventCurrencyIconSize size);
    // The five sizes of an event currency's icon, XS first; none for a currency without its item.
    void GetCommunityEventCurrency(const std::string& commodityKey,
        std::function<void(std::optional<std::vector<std::shared_ptr<uikit::Texture2D>>>)> handler);

    void GetDazuMasterSprite(const std::string& commodityKey, SpriteHandler handler) override;
    // The built-in resource of that name as a texture (a PNG text asset), at once; none when it is no picture.
    std::shared_ptr<uikit::Texture2D> GetShinyParticleTexture(const std::string& id);

    // ---- vanity gameboard skins
    using GameboardPtr = std::shared_ptr<VanityGameboardSkin>;
    static constexpr const char* kVanityGameboardCommoditySuffix = ".VanityGameboard";
    static constexpr const char* kVanityGameboardSkinDataPrefix = "GameboardSkin_";
    static constexpr const char* kVanityGameboardDownloadProperty = "VGDownloadedProperty";
    static constexpr const char* kVanityGameboardBundleFile = "AssetBundle";
    static constexpr double kBytesPerMB = 1000000.0;

    // The key in lower case: the content item and bundle of the gameboard.
    static std::string GetVanityGameboardAssetBundleName(const std::string& commodityKey);
    // "GameboardSkin_" and the key with every ".VanityGameboard" removed.
    static std::string GetSkinDataAssetName(const std::string& commodityKey);
    // Moves the gameboard's download next in line (remembered for the first queue before any run reached one).
    void PrioritiseVanityGameboardAssetsDownload(const GameboardPtr& gameboard);
    // Loads the skin into the memory cache once it is downloaded (a Harvest game loads every asset of the bundle)
    // and then calls back; a gameboard already listed loads nothing more and is answered when its load is done.
    void LoadVanityGameboardAssetsIntoCache(
        const GameData* gameData, const GameboardPtr& gameboard, std::function<void()> loadComplete);
    // The same with the game's kind already known: a Harvest game loads every asset of the bundle.
    void LoadVanityGameboardAssetsIntoCache(
        bool isHarvest, const GameboardPtr& gameboard, std::function<void()> loadComplete);
    bool GameboardDownloadsStarted() const { return _gameboardDownloadsStarted; }
    void SetGameboardDownloadsStarted(bool started) { _gameboardDownloadsStarted = started; }
    bool HasDownloadedGameboardsBefore() const { return _downloadGameboardsProcessCount > 0; }
    const ruvo::CurrentVanityGameboardDownload& CurrentVanityGameboardDownload() const
    {
        return _currentVanityGameboardDownload;
    }
    bool IsDownloadingGameboards() const { return _isInitializingGameboards; }
    int VanityGameboardCacheCapacity() const { return _vanityGameboardCacheCapacity; }
    const std::vector<GameboardPtr>& DownloadQueue() const { return _vanityGameboardDownloadList; }
    const std::vector<GameboardPtr>& CachedVanityGameboardSkins() const { return _cachedVanityGameboardSkins; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // What the gameboard queue reads of the rest (the vanity catalogue, the device and the feature; a test stands in).
    virtual std::vector<GameboardPtr> AllVanityGameboards() const;
    virtual bool HasFinishedLoadingVanityItems() const;
    virtual bool IsLowMemoryDevice() const;
    // Whether "VanityGameboards" is on now; the callback gets the answer after the feature list's first refresh.
    virtual bool HasVanityGameboardsFeature(std::function<void(bool)> afterRefresh) const;

    // The downloadable content as this manager reads it (the content service; a test stands in).
    virtual bool IsContentReady() const;
    virtual ItemPtr GetContentItem(const std::string& name) const;
    virtual void GetContentFilename(
        const ItemPtr& item, const std::string& path, FileNameHandler handler, bool loadSynchronously);
    virtual bool HasContentFilename(const ItemPtr& item, const std::string& path) const;

private:
    engine::Routine LoadDazuSkin(std::string skin, std::function<void(std::shared_ptr<DazuSkin>, SkinSource)> handler);
    engine::Routine LoadDazuSkinSprites(std::string skin, SpriteSetHandler handler);
    engine::Routine LoadGachaTextures(const void* requester, std::string name, GachaSetHandler handler);
    engine::Routine LoadGachaTextureSingle(std::string name, GachaTextureIndex index, SpriteHandler handler);
    engine::Routine LoadCommunityEventCurrency(
        std::string key, std::function<void(std::optional<std::vector<std::shared_ptr<uikit::Texture2D>>>)> handler);
    void LoadFileSprite(const void* requester, const ItemPtr& item, const std::string& file, SpriteHandler handler);
    static ITextureManager* Textures();

    engine::Routine InitialiseVanityGameboardCache();
    engine::Routine DownloadAllVanityGameboardAssets();
    engine::Routine StartLoadingVanityGameboardAssets();
    void SetupVanityGameboardAssetsDownloadOrder();
    void StartNewVanityGameboardDownload(const GameboardPtr& gameboard, const ItemPtr& item);
    engine::Routine WaitForDownloadThenCacheVanityGameboardAssets(
        bool loadAll, GameboardPtr gameboard, std::function<void()> loadComplete);
    engine::Routine AnswerWhenCached(GameboardPtr gameboard, std::function<void()> loadComplete);
    void LoadVanityGameboard(bool loadAll, const GameboardPtr& gameboard, std::function<void()> loadComplete);
    void OnDownloadProgress(const DownloadRawContentProgressEvent& progress);

    int _vanityGameboardCacheCapacity = 3;
    std::vector<GameboardPtr> _cachedVanityGameboardSkins;
    bool _vanityGameboardCacheCreated = false;
    std::vector<GameboardPtr> _vanityGameboardDownloadList;
    std::vector<GameboardPtr> _vanityGameboardNotDownloadedList;
    int _downloadGameboardsProcessCount = 0;
    bool _isInitializingGameboards = false;
    bool _gameboardDownloadsStarted = false;
    GameboardPtr _initialDownloadPriority;
    ruvo::CurrentVanityGameboardDownload _currentVanityGameboardDownload;
    std::shared_ptr<GenericHandler<DownloadRawContentProgressEvent>> _progressHandler;
    std::shared_ptr<GenericHandler<DownloadableContentReadyEvent>> _contentReadyHandler;

    std::set<std::string> _loadingSkins;
    std::map<const ContentItem*, std::pair<ItemPtr, std::vector<std::shared_ptr<uikit::Sprite>>>> _gachaSkins;
    bool _isGettingGachaTexture = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
