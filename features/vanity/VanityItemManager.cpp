/*
 * Answers look-ups over item lists, equipped keys and shiny configurations that the setters fill,
 * and finds the sprites that belong to them. Classic items come from fixed keys rather than from
 * the lists, and the sprite loading treats those keys as having no downloadable content. A frame
 * request picks its key first, passes it to the general sprite loading and adds the classic
 * picture as fallback. The two locator entries made in Awake point at the component without owning
 * it, so both are withdrawn in OnDestroy.
 */
#include "features/vanity/VanityItemManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/content/DownloadableContentService.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

const std::string ClassicDieKey = "Classic.FakeVanityDazu";
const std::string ClassicFrameKey = "Classic.FakeVanityFrame";
const std::string ClassicGameboardKey = "Classic.FakeVanityGameboard";

// Type and key must both match, and the first match wins. The result is a copy, so it stays valid
// after a setter replaces the list.
std::optional<VanityItem> Find(const std::vector<VanityItem>& items, VanityItemType type, const std::string& key)
{
    const auto found = std::find_if(items.begin(), items.end(),
        [&](const VanityItem& item) { return item.VanityType == type && item.CommodityKey == key; });
    return found == items.end() ? std::nullopt : std::optional<VanityItem>(*found);
}

} // namespace

void VanityItemManager::UpdateVanityItems()
{
    LogManager::Instance()
        .GetLogger("VanityItemManager")
        ->Warn("The vanity items cannot be fetched again yet: their routes are not built, the held items stay");
}

const VanityItem& VanityItemManager::ClassicDie()
{
    static const VanityItem classic {ClassicDieKey, VanityItemType::VanityDazu, 1};
    return classic;
}

std::optional<VanityItem> VanityItemManager::ClassicItem(VanityItemType type)
{
    switch (type) {
    case VanityItemType::VanityDazu:
        return ClassicDie();
    case VanityItemType::VanityFrames:
        return VanityItem {ClassicFrameKey, type, 1};
    case VanityItemType::VanityGameboards:
        return VanityItem {ClassicGameboardKey, type, 1};
    case VanityItemType::None:
        break;
    }
    return std::nullopt;
}

bool VanityItemManager::IsClassicKey(const std::string& key)
{
    // Covers only the three fixed keys above. "VanityFrame.default" and "VanityGameboard.default"
    // count as classic in the public checks but pass through here as ordinary keys.
    return key == ClassicDieKey || key == ClassicFrameKey || key == ClassicGameboardKey;
}

bool VanityItemManager::IsClassicVanityDazu(const std::string& key)
{
    return key == ClassicDieKey;
}

bool VanityItemManager::IsClassicVanityFrame(const std::string& key)
{
    return key == "VanityFrame.default" || key == ClassicFrameKey;
}

bool VanityItemManager::IsClassicVanityGameboard(const std::string& key)
{
    return key == "VanityGameboard.default" || key == ClassicGameboardKey;
}

void VanityItemManager::LoadVanityItemSpriteFromCommodityKey(
    const void* requester, const std::string& key, SpriteHandler handler)
{
    const auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    const auto item = content && !IsClassicKey(key) ? content->GetContentManifestItem(key, false) : nullptr;
    // A missing content service, a classic key, a missing manifest item and a missing thumbnail
    // all leave this null, so the single branch below answers for each of them.
    auto* textures = item && item->ThumbnailLargeUrl ? CommonServiceFactory::GetSeam<ITextureManager>() : nullptr;
    if (!textures) {
        // The handler runs here before the call returns, so a caller must be ready for an
        // immediate answer.
        if (handler)
            handler(nullptr);
        return;
    }
    textures->GetSprite(*item->ThumbnailLargeUrl, requester, false, std::move(handler));
}

void VanityItemManager::LoadVanityFrameSprite(
    const void* requester, const std::shared_ptr<EquippedVanityItems>& equipped, SpriteHandler handler)
{
    if (!handler)
        return;
    // Captures nothing, so its copy in the callback below can outlive this call. The picture is
    // looked up when the fallback is needed, not when the request is made.
    const auto classic = [] {
        const auto* images = CommonServiceFactory::GetServiceIfExists<StaticImages>();
        return images ? images->DefaultVanityFrameSprite : nullptr;
    };
    std::string key;
    // The set, its map, the entry and the entry's value can each be absent; any gap leaves the key
    // empty and leads to the classic frame.
    if (equipped && equipped->Items)
        if (const auto found = equipped->Items->find("VanityFrames"); found != equipped->Items->end() && found->second)
            key = *found->second;
    if (key.empty() || IsClassicKey(key)) {
        handler(classic());
        return;
    }
    // Wrapping the handler catches a null sprite whether it arrives at once or later, and puts the
    // classic frame in its place.
    LoadVanityItemSpriteFromCommodityKey(
        requester, key, [handler = std::move(handler), classic](std::shared_ptr<uikit::Sprite> sprite) {
            handler(sprite ? std::move(sprite) : classic());
        });
}

void VanityItemManager::GetDefaultVanityGameboardIcon(SpriteHandler handler)
{
    if (handler)
        handler(nullptr);
}

void VanityItemManager::Awake()
{
    // The component owns itself; the locator only points at it.
    const std::shared_ptr<VanityItemManager> self(std::shared_ptr<void>(), this);
    CommonServiceFactory::Register<VanityItemManager>(self);
    CommonServiceFactory::Register<IVanityItemManager>(std::shared_ptr<IVanityItemManager>(self));
}

void VanityItemManager::OnDestroy()
{
    // Each entry is compared separately, because either type may have been registered anew by
    // another object whose entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<VanityItemManager>() == this)
        CommonServiceFactory::Unregister<VanityItemManager>();
    if (CommonServiceFactory::GetServiceIfExists<IVanityItemManager>() == this)
        CommonServiceFactory::Unregister<IVanityItemManager>();
}

std::optional<VanityItem> VanityItemManager::GetEquippedVanityItem(VanityItemType type) const
{
    const auto equipped = _equipped.find(type);
    if (equipped != _equipped.end() && !equipped->second.empty() && !IsClassicKey(equipped->second)) {
        // The unlocked entry comes first because it carries the player's copies, then the
        // catalogue's. A key found in neither still yields an item built from the key alone, so an
        // equipped item does not turn into the classic one while the lists are empty.
        if (auto item = Find(_unlocked, type, equipped->second))
            return item;
        if (auto item = Find(_catalogue, type, equipped->second))
            return item;
        return VanityItem {equipped->second, type, 1};
    }
    return ClassicItem(type);
}

std::optional<VanityItem> VanityItemManager::GetUnlockedVanityItem(VanityItemType type, const std::string& key) const
{
    if (key.empty() || IsClassicKey(key))
        return std::nullopt;
    return Find(_unlocked, type, key);
}

std::optional<VanityItem> VanityItemManager::GetVanityItem(VanityItemType type, const std::string& key) const
{
    if (key.empty() || IsClassicKey(key) || type == VanityItemType::None)
        return std::nullopt;
    return Find(_catalogue, type, key);
}

std::shared_ptr<VanityDazuConfigDto> VanityItemManager::GetVanityConfig(const VanityItem& item) const
{
    const auto found = _shinyConfigs.find(item.CommodityKey);
    return found == _shinyConfigs.end() ? nullptr : found->second;
}

std::shared_ptr<VanityDazuTierDto> VanityItemManager::GetCurrentTier(const VanityDazuConfigDto* config, int quantity)
{
    if (!config || !config->Tiers)
        return nullptr;
    std::shared_ptr<VanityDazuTierDto> current;
    // The last tier in list order that the quantity reaches wins. With tiers needing 1, 3 and 5
    // copies, a quantity of 4 takes the first, then the second, and keeps it. This relies on
    // ascending order: listed as 5 then 1, a quantity of 6 would end on the tier needing 1.
    for (const auto& tier : *config->Tiers)
        if (tier && quantity >= tier->CopiesRequired)
            current = tier;
    return current;
}

void VanityItemManager::SetCatalogue(std::vector<VanityItem> items)
{
    _catalogue = std::move(items);
}

void VanityItemManager::SetUnlockedItems(std::vector<VanityItem> items)
{
    _unlocked = std::move(items);
}

void VanityItemManager::SetEquipped(VanityItemType type, std::optional<std::string> commodityKey)
{
    // Without a key the entry is erased. An empty string is stored, but GetEquippedVanityItem
    // treats it as nothing equipped.
    if (commodityKey)
        _equipped[type] = std::move(*commodityKey);
    else
        _equipped.erase(type);
}

void VanityItemManager::SetShinyConfigs(std::vector<std::shared_ptr<VanityDazuConfigDto>> configs)
{
    _shinyConfigs.clear();
    for (auto& config : configs)
        if (config && config->Id)
            _shinyConfigs[*config->Id] = std::move(config);
}

void VanityItemManager::SetShinyInfoState(bool awaitingShinyConfig, bool imageAssetsReady)
{
    _awaitingShinyConfig = awaitingShinyConfig;
    _imageAssetsReady = imageAssetsReady;
}

std::vector<std::shared_ptr<VanityGameboardSkin>> VanityItemManager::GetAllVanityGameboards()
{
    std::vector<std::shared_ptr<VanityGameboardSkin>> gameboards;
    for (const auto& item : _catalogue) {
        if (item.VanityType != VanityItemType::VanityGameboards)
            continue;
        // The index creates an empty slot the first time a key is seen, and later calls find the
        // same object. Slots stay when SetCatalogue drops an item, so a gameboard that returns
        // gets its former skin state back.
        auto& gameboard = _gameboards[item.CommodityKey];
        if (!gameboard)
            gameboard = std::make_shared<VanityGameboardSkin>(item.CommodityKey);
        gameboards.push_back(gameboard);
    }
    return gameboards;
}

} // namespace ruvo::ui
