#pragma once

// CommoditySpriteHelper: the icon sprite of any commodity key for a picture (not a text). A singleton of the start-up
// registry, in the locator as itself. It sorts the key into a SpriteType, mostly by the key's category in the commodity
// manifest, and hands the request to the owner of that kind of art: the built-in pictures, the card collections, the
// vanity content, the gacha, the commodity asset manager, the maze, the tree climb, the family emblems and the
// timed consumables; every other commodity gets the icon image whose address its manifest entry carries. The answer
// comes through the callback, usually on a later frame; some misses (a card key without a card, a vanity key without
// content, a commodity missing from the manifest, a maze or tree-climb key it does not know) never answer. Requests
// made before the helper has initialised (the content and the manifest are in) wait for it.
//
// The static GetCommoditySprite is the screens' short form: through the registered helper when there is one, else
// the built-in picture on the next frame (a key without one gets no answer). Main thread.

#include "features/economy/commodities/ICommodityAssetManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "services/core/IDomainEventHandler.h"
#include "services/features/FeatureEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class IConsumablesManager;
class IEmblemManager;

enum class SpriteType : std::int32_t {
    Static = 0,
    REZ = 1,
    Vanity = 2,
    VanityGameboard = 3,
    VanityGameboardDefault = 4,
    TournamentXTicket = 5,
    DMSTickets = 6,
    FamilyFeastTickets = 7,
    SurvivorTickets = 8,
    VictoryRushTickets = 9,
    EventGachaToken = 10,
    EventCurrency = 11,
    Maze = 12,
    TreeClimb = 13,
    EmblemCore = 14,
    TimedConsumable = 15,
    Error = 16,
    Null = 17,
};

class CommoditySpriteHelper : public engine::Component {
public:
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;

    // Starts FetchSprite on this component and returns at once. The requester is handed to the image loaders,
    // which count their references per requester.
    void GetCommoditySprite(const void* requester, const std::optional<std::string>& commodityKey,
        SpriteHandler refreshSpriteCallback, bool getLargeSprite, EventCurrencyIconSize eventCurrencySize,
        std::int32_t quantity, bool useAltDazuTexture);
    engine::Routine FetchSprite(const void* requester, std::optional<std::string> commodityKey,
        SpriteHandler refreshSpriteCallback, bool isLarge, EventCurrencyIconSize eventCurrencySize,
        std::int32_t quantity, bool useAltDazuTexture);

    static SpriteType DetermineSpriteType(const std::optional<std::string>& commodityKey);
    static SpriteType DetermineSpriteTypeWithoutCategory(const std::string& commodityKey);
    // The built-in commodity pictures (scratchers and a few fixed keys).
    static bool IsStaticImage(const std::string& commodityKey);
    // Re-reads the two feature-gated owners (the timed consumables and the family emblems).
    void FetchFeatureGatedManagers();
    bool HasInitialised() const { return _hasInitialised; }

    static void GetCommoditySprite(const std::optional<std::string>& commodityKey, SpriteHandler handler,
        bool useLargeSprite, EventCurrencyIconSize size, std::int32_t quantity, bool useAltGachaDazuTexture);
    // The built-in icon at once, none for a key without one.
    static std::shared_ptr<uikit::Sprite> BuiltInSprite(
        const std::string& commodityKey, bool useLargeSprite, std::int32_t quantity);

protected:
    void Start() override;
    void OnDestroy() override;
    // The downloadable content service is registered and has its manifest (a test's helper stands in for it).
    virtual bool IsContentReady() const;

private:
    engine::Routine Initialise();
    void FetchVanitySprite(const void* requester, const std::string& commodityKey, SpriteHandler callback, bool isLarge,
        bool useAltDazuTexture);
    void FetchManifestIcon(
        const void* requester, const std::string& commodityKey, SpriteHandler callback, bool isLarge);

    bool _hasInitialised = false;
    IConsumablesManager* _consumablesManager = nullptr;
    IEmblemManager* _emblemManager = nullptr;
    std::shared_ptr<GenericHandler<FeaturesUpdatedEvent>> _featuresUpdated;
};

} // namespace ruvo::ui
