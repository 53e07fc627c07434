/*
 * Finds the picture of a commodity key by sorting the key into a sprite type and asking the source
 * that serves this type: built-in art, the texture manager, an asset bundle or a feature's
 * manager. A request runs as a coroutine that first waits for Initialise to finish, then switches
 * on the type and passes the caller's handler to the source. Some branches end without calling the
 * handler when a manager or manifest entry is absent, so a caller must not wait for an answer. The
 * static form uses the registered helper, or built-in art alone when there is none.
 */
#include "features/economy/commodities/CommoditySpriteHelper.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/commodities/ContentItemExtensions.h"
#include "features/economy/consumables/IConsumablesManager.h"
#include "features/families/IEmblemManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/treeclimb/ITreeClimbManager.h"
#include "features/vanity/VanityItemManager.h"
#include "platform/engine/Asset.h"
#include "platform/ui/Png.h"
#include "services/content/AssetBundleManager.h"
#include "services/content/DownloadableContentService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/CommodityService.h"
#include "services/features/FeatureEvents.h"
#include "services/maze/MazeShardKey.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <map>

namespace ruvo::ui {

namespace {

// The sizes that BuiltInSprite asks of the sprite sheets; the large one is twice the normal one.
constexpr int NormalIconPixels = 128;
constexpr int LargeIconPixels = 256;
// The asset's name within a vanity item's bundle. It is loaded as raw bytes and decoded as a PNG
// in FetchVanitySprite.
constexpr const char* PerspectiveViewAsset = "perspective_view";

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("CommoditySpriteHelper");
}

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

// Null stands for a missing service as well as for a manifest that has not arrived, which is why
// Initialise can poll it.
std::shared_ptr<GameCommodityService::Manifest> Manifest()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<GameCommodityService>();
    return service ? service->CommodityManifest() : nullptr;
}

// Both parameters are taken by value: the routine outlives the call that started it, and
// references would dangle after the wait. The handler is called unchecked, so the caller must pass
// a filled one.
engine::Routine AnswerNextFrame(std::shared_ptr<uikit::Sprite> sprite, CommoditySpriteHelper::SpriteHandler handler)
{
    co_await engine::WaitForNextFrame {};
    handler(std::move(sprite));
}

// Lets a request come without a handler on these paths, since calling an empty std::function
// throws.
void Answer(const CommoditySpriteHelper::SpriteHandler& handler, std::shared_ptr<uikit::Sprite> sprite)
{
    if (handler)
        handler(std::move(sprite));
}

// Removes the first occurrence of the part.
std::string RemoveFirst(std::string text, std::string_view part)
{
    if (const auto at = text.find(part); at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

} // namespace

// ---- classification

bool CommoditySpriteHelper::IsStaticImage(const std::string& commodityKey)
{
    // Either source is enough, because BuiltInSprite can draw on both: the sprite map first, then
    // StaticImages.
    if (StaticImages::IsBuiltInCommodityKey(commodityKey))
        return true;
    // The rest of the client's built-in art: the pictures drawn for the commodity sprite map.
    return CommodityStringHelper::SpriteMapContainsCommodityKey(commodityKey);
}

SpriteType CommoditySpriteHelper::DetermineSpriteType(const std::optional<std::string>& commodityKey)
{
    // A missing or empty key is a type of its own, so it is answered with null but not logged as
    // an unknown commodity.
    if (!commodityKey || commodityKey->empty())
        return SpriteType::Null;
    // Built on the first call and shared afterwards. Categories may share a type when their
    // pictures come from the same source, as FamilyFeastTickets and FamilyGamesTickets do.
    static const std::map<std::string, SpriteType, std::less<>> byCategory {
        {"DazuMasterCards", SpriteType::REZ},
        {"VanityDazu", SpriteType::Vanity},
        {"VanityFrames", SpriteType::Vanity},
        {"VanityGameboards", SpriteType::VanityGameboard},
        {"TournamentXTickets", SpriteType::TournamentXTicket},
        {"DMSTickets", SpriteType::DMSTickets},
        {"FamilyFeastTickets", SpriteType::FamilyFeastTickets},
        {"FamilyGamesTickets", SpriteType::FamilyFeastTickets},
        {"SurvivorTickets", SpriteType::SurvivorTickets},
        {"VictoryRushTickets", SpriteType::VictoryRushTickets},
        {"GachaTokens", SpriteType::EventGachaToken},
        {"EventCurrency", SpriteType::EventCurrency},
        {"TreeClimb", SpriteType::TreeClimb},
        {"ClubEmblemCores", SpriteType::EmblemCore},
        {"Buffs", SpriteType::TimedConsumable},
    };
    const auto category = CommodityStringHelper::GetCategoryKey(commodityKey).value_or("");
    const auto found = byCategory.find(category);
    // A key without a category, or with one that the table lacks, is judged by the whole key
    // instead.
    if (found == byCategory.end())
        return DetermineSpriteTypeWithoutCategory(*commodityKey);
    // The gacha token of the vanity dice is a built-in picture.
    if (found->second == SpriteType::EventGachaToken && *commodityKey == "VanityDazu.GachaTokn")
        return SpriteType::Static;
    return found->second;
}

SpriteType CommoditySpriteHelper::DetermineSpriteTypeWithoutCategory(const std::string& commodityKey)
{
    // The order decides for keys that fit more than one test: a maze commodity goes to the maze
    // manager even if it also has a built-in picture.
    if (CommodityDefinitions::IsMazeCommodity(commodityKey))
        return SpriteType::Maze;
    // Classic dice and frames have built-in art and join the static type, while a classic
    // gameboard gets a separate type because its icon comes from the vanity manager.
    if (IsStaticImage(commodityKey) || VanityItemManager::IsClassicVanityDazu(commodityKey)
        || VanityItemManager::IsClassicVanityFrame(commodityKey))
        return SpriteType::Static;
    if (VanityItemManager::IsClassicVanityGameboard(commodityKey))
        return SpriteType::VanityGameboardDefault;
    return SpriteType::Error;
}

// ---- life

void CommoditySpriteHelper::Start()
{
    // An aliasing shared pointer with an empty owner owns nothing, so the locator cannot delete a
    // component that belongs to its game object. The price is that the entry does not keep the
    // helper alive, and OnDestroy has to remove it.
    CommonServiceFactory::Register<CommoditySpriteHelper>(
        std::shared_ptr<CommoditySpriteHelper>(std::shared_ptr<void>(), this));
    // The helper is already registered while this still runs, so finding it in the locator does
    // not mean it is ready; HasInitialised tells the two states apart.
    StartCoroutine(Initialise());
    // The handler captures this component, so the token must be kept until OnDestroy takes the
    // handler off the bus.
    _featuresUpdated = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatedEvent>(
        std::function<void(const FeaturesUpdatedEvent&)>(
            [this](const FeaturesUpdatedEvent&) { FetchFeatureGatedManagers(); }));
}

void CommoditySpriteHelper::OnDestroy()
{
    // The helper lives as long as the process; a test's helper leaves the bus and the locator with its object.
    if (_featuresUpdated)
        DomainEvents::UnregisterDomainEventHandler<FeaturesUpdatedEvent>(*_featuresUpdated);
    _featuresUpdated.reset();
    // Removes the entry only if it is this helper, so that another one registered since then stays
    // in place.
    if (CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>() == this)
        CommonServiceFactory::Unregister<CommoditySpriteHelper>();
}

void CommoditySpriteHelper::FetchFeatureGatedManagers()
{
    // These two are kept between requests, unlike the other managers, which are looked up when
    // needed. Either becomes null if its manager is not registered at this moment, and stays so
    // until the next features update.
    _consumablesManager = CommonServiceFactory::GetServiceIfExists<IConsumablesManager>();
    _emblemManager = CommonServiceFactory::GetServiceIfExists<IEmblemManager>();
}

engine::Routine CommoditySpriteHelper::Initialise()
{
    // Done before the first wait, so the two managers are picked up even if no features event ever
    // comes.
    FetchFeatureGatedManagers();
    // The waits follow one another: the service, then its manifest, then the downloadable content.
    // If one never comes true, the helper stays uninitialised and its requests stay suspended.
    const auto commoditiesExist = [] { return CommonServiceFactory::ServiceExists<GameCommodityService>(); };
    co_await engine::WaitUntil(commoditiesExist);
    const auto manifestLoaded = [] { return Manifest() != nullptr; };
    co_await engine::WaitUntil(manifestLoaded);
    const auto contentReady = [this] { return IsContentReady(); };
    co_await engine::WaitUntil(contentReady);
    // Releases the requests that are waiting in FetchSprite.
    _hasInitialised = true;
}

bool CommoditySpriteHelper::IsContentReady() const
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    // A missing content service counts as not ready, so Initialise keeps waiting for it.
    return content && content->IsContentReady();
}

// ---- requests

void CommoditySpriteHelper::GetCommoditySprite(const void* requester, const std::optional<std::string>& commodityKey,
    SpriteHandler refreshSpriteCallback, bool getLargeSprite, EventCurrencyIconSize eventCurrencySize,
    std::int32_t quantity, bool useAltDazuTexture)
{
    StartCoroutine(FetchSprite(requester, commodityKey, std::move(refreshSpriteCallback), getLargeSprite,
        eventCurrencySize, quantity, useAltDazuTexture));
}

// The key and the handler are held by value because the routine may be suspended long after the
// caller's arguments are gone. The requester is only passed on as an identity and is not
// dereferenced here.
engine::Routine CommoditySpriteHelper::FetchSprite(const void* requester, std::optional<std::string> commodityKey,
    SpriteHandler callback, bool isLarge, EventCurrencyIconSize eventCurrencySize, std::int32_t quantity,
    bool useAltDazuTexture)
{
    // Built-in pictures wait here as well, since their sprite key is resolved with the manifest.
    if (!_hasInitialised) {
        const auto initialised = [this] { return _hasInitialised; };
        co_await engine::WaitUntil(initialised);
    }
    const std::string key = commodityKey.value_or("");
    switch (DetermineSpriteType(commodityKey)) {
    case SpriteType::Static:
        // Of all the branches, only this one makes use of the quantity.
        Answer(callback, BuiltInSprite(key, isLarge, quantity));
        break;
    case SpriteType::REZ: {
        auto* cards = CommonServiceFactory::GetSeam<IREZCollectionManager>();
        // Without the collection manager or a card for the key, the request ends and the handler
        // is not called.
        const auto card = cards ? cards->GetCardArtFromCommodityKey(key) : std::nullopt;
        if (!card)
            break;
        // Address and bundle name change together: the full image belongs to the high-resolution
        // bundle, the icon to the normal one.
        if (isLarge)
            cards->LoadREZSprite(
                requester, card->RezFullImgUri, card->HighresBundleName, "RezFullImgUri", callback, false);
        else
            cards->LoadREZSprite(requester, card->RezIconImgUri, card->BundleName, "RezIconImgUri", callback, false);
        break;
    }
    case SpriteType::Vanity:
        FetchVanitySprite(requester, key, callback, isLarge, useAltDazuTexture);
        break;
    case SpriteType::VanityGameboard: {
        auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
        if (!vanity)
            break;
        // The catalogue may still be loading. The manager is looked up again in the predicate and
        // after the wait, because the first pointer may no longer hold by then; a manager that has
        // gone ends the wait instead of blocking it forever.
        if (!vanity->HasFinishedLoadingItems()) {
            const auto loaded = [] {
                const auto* items = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
                return !items || items->HasFinishedLoadingItems();
            };
            co_await engine::WaitUntil(loaded);
        }
        if (auto* items = CommonServiceFactory::GetServiceIfExists<VanityItemManager>())
            items->LoadVanityItemSpriteFromCommodityKey(requester, key, callback);
        break;
    }
    case SpriteType::VanityGameboardDefault:
        // The key is not passed on, so all classic gameboards get the same default icon.
        if (auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>())
            vanity->GetDefaultVanityGameboardIcon(callback);
        break;
    case SpriteType::TournamentXTicket:
    case SpriteType::DMSTickets:
    case SpriteType::FamilyFeastTickets:
    case SpriteType::SurvivorTickets:
    case SpriteType::VictoryRushTickets:
        // The ticket types share one path, because their icon addresses stand in the commodity
        // manifest itself.
        FetchManifestIcon(requester, key, callback, isLarge);
        break;
    case SpriteType::EventGachaToken:
        if (auto* gacha = CommonServiceFactory::GetSeam<IGachaManager>())
            gacha->GetGachaIconFromCommodityKey(key, callback);
        break;
    case SpriteType::EventCurrency:
        // The size here comes from eventCurrencySize; the large flag has no effect on an event
        // currency.
        if (auto* assets = CommonServiceFactory::GetSeam<ICommodityAssetManager>())
            assets->GetEventCurrencyIcon(key, eventCurrencySize, callback);
        break;
    case SpriteType::Maze: {
        auto* maze = CommonServiceFactory::GetSeam<IMazeManager>();
        if (MazeShardKey::IsShardKey(key)) {
            // A shard key wraps the key of a regular commodity. With prefix P and suffix S, P +
            // "BonusRoll" + S becomes "BonusRoll".
            const auto regular = RemoveFirst(RemoveFirst(key, MazeShardKey::Prefix), MazeShardKey::Suffix);
            // The regular key starts a new request and is classified afresh, so a shard gets the
            // picture of its commodity from whatever source serves that. The large flag is kept,
            // the quantity is not.
            StartCoroutine(FetchSprite(requester, regular, callback, isLarge, EventCurrencyIconSize::XL, 0, false));
        } else if (maze && key == "Maze.Currency") {
            // The callback is copied into the lambda, because the skin may arrive after this
            // routine has ended. A null skin is answered with a null sprite.
            maze->LoadSkinImageMainMenu([callback](std::shared_ptr<const MazeSkinGlobal> skin) {
                Answer(callback, skin ? skin->MazeCurrencyIcon : nullptr);
            });
        } else if (maze && key.find("PrizeBox.") != std::string::npos) {
            // Matches the text anywhere in the key, so the prize boxes share one picture from the
            // skin.
            maze->LoadSkinImageMainMenu([callback](std::shared_ptr<const MazeSkinGlobal> skin) {
                Answer(callback, skin ? skin->PrizeBoxSprite : nullptr);
            });
        }
        break;
    }
    case SpriteType::TreeClimb:
        // Only this exact key has a picture here; any other key of the type ends without an
        // answer.
        if (key == "TreeClimbCurrency")
            if (auto* climb = CommonServiceFactory::GetSeam<ITreeClimbManager>())
                Answer(callback, climb->CurrencyIconImage());
        break;
    case SpriteType::EmblemCore:
        // Without the emblem manager the handler still gets its answer, a null sprite; the timed
        // consumables below do the same.
        if (_emblemManager)
            _emblemManager->GetLowResImage(EmblemComponent::Core, key, callback);
        else
            Answer(callback, nullptr);
        break;
    case SpriteType::TimedConsumable:
        if (_consumablesManager)
            _consumablesManager->GetTimedConsumableCommodityImage(
                key, isLarge ? BuffImageType::Large : BuffImageType::Small, callback);
        else
            Answer(callback, nullptr);
        break;
    case SpriteType::Error:
        // Unlike an empty key, an unknown one is logged before it is answered with null, which
        // helps to find commodities that no source covers.
        Log()->Info("There was no sprite found for the commodity key:" + key);
        Answer(callback, nullptr);
        break;
    case SpriteType::Null:
        Answer(callback, nullptr);
        break;
    }
}

void CommoditySpriteHelper::FetchVanitySprite(
    const void* requester, const std::string& commodityKey, SpriteHandler callback, bool isLarge, bool useAlt)
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    const auto item = content ? content->GetContentManifestItem(commodityKey, false) : nullptr;
    // Both kinds of picture need the key in the content manifest. The alternative one uses the
    // item for nothing else, yet it also ends here, without an answer, when the item is missing.
    if (!item)
        return;
    // The alternative picture has a single size, so isLarge plays no part in this branch.
    if (useAlt) {
        auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>();
        if (!bundles) {
            Answer(callback, nullptr);
            return;
        }
        // The commodity key doubles as the bundle name. The lambda holds copies of the key and the
        // callback, since the bundle may load after this method has returned.
        bundles->LoadAsset<engine::TextAsset>(
            commodityKey, std::string(PerspectiveViewAsset),
            [callback, commodityKey](std::shared_ptr<engine::TextAsset> asset) {
                // A missing asset yields a default-made result of the decoder's own return type,
                // so that the next check handles a missing and an undecodable picture alike.
                auto image = asset ? uikit::Png::Decode(asset->Bytes()) : decltype(uikit::Png::Decode({})) {};
                if (!image || !image.value) {
                    Answer(callback, nullptr);
                    return;
                }
                auto texture = std::make_shared<uikit::Texture2D>(std::move(*image.value), commodityKey);
                // The sprite covers the whole texture with its pivot in the middle: an image of
                // 256 by 128 gives the rectangle 0, 0, 256, 128.
                const uikit::Rect whole {
                    0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
                Answer(callback, uikit::Sprite::Create(texture, whole, {0.5F, 0.5F}));
            },
            engine::AssetBundleLoadStrategy::LoadWithSubAssets, false, true);
        return;
    }
    // The large address decides for both sizes whether the item has a thumbnail to offer.
    if (!item->ThumbnailLargeUrl)
        return;
    // A normal request starts from the medium thumbnail, a large one from the large thumbnail;
    // each helper is given that preferred address together with the item.
    const auto address = isLarge
        ? ContentItemExtensions::GetThumbnailOrLargestAvailable(*item, item->ThumbnailLargeUrl)
        : ContentItemExtensions::GetThumbnailOrSmallestAvailable(*item, item->ThumbnailMediumUrl);
    auto* textures = CommonServiceFactory::GetSeam<ITextureManager>();
    if (!textures || !address) {
        Answer(callback, nullptr);
        return;
    }
    textures->GetSprite(*address, requester, false, std::move(callback));
}

void CommoditySpriteHelper::FetchManifestIcon(
    const void* requester, const std::string& commodityKey, SpriteHandler callback, bool isLarge)
{
    const auto manifest = Manifest();
    const auto commodity = manifest ? manifest->GetCommodity(commodityKey) : nullptr;
    // A key that the manifest does not know ends without an answer, whereas a missing texture
    // manager or address is answered with null.
    if (!commodity)
        return;
    const auto& address = isLarge ? commodity->IconImageLargeUrl : commodity->IconImageUrl;
    auto* textures = CommonServiceFactory::GetSeam<ITextureManager>();
    if (!textures) {
        Answer(callback, nullptr);
        return;
    }
    // An icon without an address is a failed load, answered as one.
    if (!address || address->empty()) {
        Answer(callback, nullptr);
        return;
    }
    textures->GetSprite(*address, requester, false, std::move(callback));
}

// ---- the short form and the built-in pictures

std::shared_ptr<uikit::Sprite> CommoditySpriteHelper::BuiltInSprite(
    const std::string& commodityKey, bool useLargeSprite, std::int32_t quantity)
{
    // "DiamondDazu" resolves to a sprite such as "Diamonds_Reward", which is then looked up in the
    // map and asked for at 128 pixels, or 256 when large. Keys outside the map go to StaticImages,
    // the only one of the two that takes the quantity into account.
    const auto spriteKey = CommodityStringHelper::GetSpriteKey(commodityKey, std::nullopt, Manifest());
    const auto found = CommodityStringHelper::Sprites().find(spriteKey);
    if (found != CommodityStringHelper::Sprites().end())
        return CommoditySpriteSheets::ImageSprite(found->second, useLargeSprite ? LargeIconPixels : NormalIconPixels);
    return CommonServiceFactory::GetService<StaticImages>().CommodityImageSprite(
        commodityKey, useLargeSprite, false, quantity);
}

void CommoditySpriteHelper::GetCommoditySprite(const std::optional<std::string>& commodityKey, SpriteHandler handler,
    bool useLargeSprite, EventCurrencyIconSize size, std::int32_t quantity, bool useAltGachaDazuTexture)
{
    // A missing key ends silently in this form, while the member form answers it with null.
    if (!commodityKey || commodityKey->empty() || !handler)
        return;
    if (auto* helper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>()) {
        // This form has no requester to name, so null is passed on to the sources in its place.
        helper->GetCommoditySprite(
            nullptr, commodityKey, std::move(handler), useLargeSprite, size, quantity, useAltGachaDazuTexture);
        return;
    }
    // Without a helper only built-in art can be had; a key that has none ends without an answer.
    auto sprite = BuiltInSprite(*commodityKey, useLargeSprite, quantity);
    if (!sprite)
        return;
    // The sprite is already at hand, but the answer waits for the next frame so that the handler
    // does not run inside this call. The routine needs the application's host because a static
    // method has no component to run it on.
    TandriApplication::StartApplicationCoroutine(
        AnswerNextFrame(std::move(sprite), std::move(handler)), "CommoditySpriteHelper.GetCommoditySprite");
}

} // namespace ruvo::ui
