#pragma once

// The player's cosmetic items as the dice trays read them: the catalogue, the unlocked items with their copies, the
// equipped set and the shiny-dice configuration, with the look-ups of each. What fills them (the vanity routes and
// screens) is not built yet: until then the catalogue is empty and every type shows its classic item. Registered in
// the locator as itself and as the games manager's IVanityItemManager while it lives. Main thread only.

#include "core/economy/EquippedVanityItems.h"
#include "core/economy/VanityItems.h"
#include "features/vanity/VanityGameboards.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class VanityItemManager final : public engine::Component, public IVanityItemManager {
public:
    // The classic die: shown when no vanity die is equipped, never in the unlocked list.
    static const VanityItem& ClassicDie();
    static constexpr int InvalidVanityDazuSpriteSize = 8;

    // The classic item of each type that has one (frames and gameboards have their own classic keys).
    static std::optional<VanityItem> ClassicItem(VanityItemType type);

    // The equipped item of the type, or the classic item of the type when none is equipped.
    std::optional<VanityItem> GetEquippedVanityItem(VanityItemType type) const override;
    // The vanity routes that refetch the items are not built yet: a warning, and the held items stay.
    void UpdateVanityItems() override;
    // The player's unlocked item of that type and key (with its copies); none for an empty or classic key.
    std::optional<VanityItem> GetUnlockedVanityItem(VanityItemType type, const std::string& key) const;
    // The catalogue's item of that type and key; none for an empty key, a classic key or type None.
    std::optional<VanityItem> GetVanityItem(VanityItemType type, const std::string& key) const;
    // The item's shiny configuration, none when the configuration list has none for its key.
    std::shared_ptr<VanityDazuConfigDto> GetVanityConfig(const VanityItem& item) const;
    // The tier of the highest index whose CopiesRequired the quantity reaches; none when none does.
    static std::shared_ptr<VanityDazuTierDto> GetCurrentTier(const VanityDazuConfigDto* config, int quantity);
    // The shiny configuration is not being awaited and the image asset list is ready.
    bool IsShinyItemsInfoReady() const { return !_awaitingShinyConfig && _imageAssetsReady; }

    // The classic keys of the commodity icons: the classic die, and the default frame and gameboard (also under the
    // classic keys above).
    static bool IsClassicVanityDazu(const std::string& key);
    static bool IsClassicVanityFrame(const std::string& key);
    static bool IsClassicVanityGameboard(const std::string& key);
    // The catalogue is replaced at once, never rebuilt in the background, so it is always loaded.
    bool HasFinishedLoadingItems() const { return true; }
    // Every gameboard of the catalogue, in its order; one object per key for the manager's life, so that the skin
    // state the commodity asset manager keeps on it stays with it.
    std::vector<std::shared_ptr<VanityGameboardSkin>> GetAllVanityGameboards();
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;
    // The icon of a vanity item: the large thumbnail of its downloadable content through the texture manager; none
    // for a classic item or an item without content (the built-in vanity pictures are not drawn yet).
    void LoadVanityItemSpriteFromCommodityKey(const void* requester, const std::string& key, SpriteHandler handler);
    // The frame of a player's equipped items: the equipped frame's icon, else (no frame equipped, a classic frame, or
    // a frame without content) the classic frame's built-in picture.
    void LoadVanityFrameSprite(
        const void* requester, const std::shared_ptr<EquippedVanityItems>& equipped, SpriteHandler handler);
    // The current theme's default gameboard icon; none while themes bring none.
    void GetDefaultVanityGameboardIcon(SpriteHandler handler);

    // What the vanity routes deliver (each replaces what was there).
    void SetCatalogue(std::vector<VanityItem> items);
    void SetUnlockedItems(std::vector<VanityItem> items);
    void SetEquipped(VanityItemType type, std::optional<std::string> commodityKey);
    void SetShinyConfigs(std::vector<std::shared_ptr<VanityDazuConfigDto>> configs);
    void SetShinyInfoState(bool awaitingShinyConfig, bool imageAssetsReady);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsClassicKey(const std::string& key);

    std::vector<VanityItem> _catalogue;
    std::vector<VanityItem> _unlocked;
    std::map<VanityItemType, std::string> _equipped;
    std::map<std::string, std::shared_ptr<VanityDazuConfigDto>> _shinyConfigs;
    std::map<std::string, std::shared_ptr<VanityGameboardSkin>> _gameboards;
    bool _awaitingShinyConfig = false;
    bool _imageAssetsReady = true;
};

} // namespace ruvo::ui
