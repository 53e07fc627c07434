#pragma once

// What the reward screens use of the Ruvo Master card collections: the card table (to know which granted rewards
// replaced a card), whether the card reward flow runs, the icon of a card, the preview request, and the flow that
// shows awarded cards and cosmetics on screens of their own. The card collections register IREZCollectionManager and
// IRezAndVanityRewardFlow in the service locator once they are built; until then no card is known, no icon loads and
// a reveal's cards and cosmetics are not shown one by one (the reveal warns and goes on). Main thread.

#include "core/progression/RewardModel.h"
#include "features/rewards/ItemRewardedTheme.h"
#include "platform/ui/Texture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct DWStageCompletedData;

// A card the server replaced: the card's id and the reward granted in its place.
struct RezReplacementReward {
    RezReplacementReward(std::string rezId, std::shared_ptr<RewardModel> reward)
        : Commodity(std::move(rezId))
        , Reward(std::move(reward))
    { }
    std::string Commodity;
    std::shared_ptr<RewardModel> Reward;
};

// A request for the player's card albums has ended, whether it succeeded or not (the store's card listings re-check
// whether they may still be shown). Raised by the card collections once they are built.
struct REZUserAlbumsRefreshedEvent { };

// Asks for the preview of a Ruvo Master card.
struct ShowRezPreviewEvent {
    explicit ShowRezPreviewEvent(std::string commodityKey)
        : CommodityKey(std::move(commodityKey))
    { }
    std::string CommodityKey;
};

// What the commodity icons need of a card: its two picture addresses and the names of the bundles that hold them
// (the identifier's text form for the icon, its high-resolution form for the full picture).
struct RezCardArt {
    std::optional<std::string> RezIconImgUri;
    std::optional<std::string> RezFullImgUri;
    std::string BundleName;
    std::string HighresBundleName;
};

class IREZCollectionManager {
public:
    using IconHandler = std::function<void(std::shared_ptr<uikit::Sprite> icon, float scale)>;
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;

    virtual ~IREZCollectionManager() = default;

    // The card id of a commodity key: the part after its last "." (the whole key without one).
    static std::string GetRezIdFromCommodityKey(const std::string& commodityKey)
    {
        const auto dot = commodityKey.rfind('.');
        return dot == std::string::npos ? commodityKey : commodityKey.substr(dot + 1);
    }
    static bool IsCommodityREZCard(const std::optional<std::string>& commodityKey)
    {
        return commodityKey && !commodityKey->empty() && commodityKey->find("REZ.Card") != std::string::npos;
    }

    // Whether the card table (none before the collections have loaded) holds the card id.
    virtual bool CollectionCardDtoDictHolds(const std::string& cardId) const = 0;
    // The card reward flow (the sequence of card-awarded screens) is running.
    virtual bool IsRewardFlowActive() const = 0;
    // Answers once with the card's icon and scale; with no icon and scale 1 for an empty or unknown key.
    virtual void LoadREZIconFromCommodityKeyWithScale(const std::string& commodityKey, IconHandler handler) = 0;
    // The CardId of the card of that album whose master is named so (the analytics reads it); none for an empty
    // album id or name, or an album it does not hold.
    virtual std::optional<std::string> GetCardIdFromREZName(
        const std::string& albumId, const std::string& name) const = 0;
    // The art of the card whose id ends the commodity key; none without such a card or without its identifier.
    virtual std::optional<RezCardArt> GetCardArtFromCommodityKey(const std::string& /*commodityKey*/) const
    {
        return std::nullopt;
    }
    // Loads a card picture: the named asset of the named bundle while card bundles are on, else the address; the
    // handler gets the sprite or none.
    virtual void LoadREZSprite(const void* /*requester*/, const std::optional<std::string>& /*imageUri*/,
        const std::string& /*bundleName*/, const std::string& /*assetName*/, SpriteHandler handler, bool /*readable*/)
    {
        if (handler)
            handler(nullptr);
    }
};

// The flow that shows awarded cards and cosmetics one screen after the other.
class IRezAndVanityRewardFlow {
public:
    virtual ~IRezAndVanityRewardFlow() = default;
    // Waits while the inventory or the cosmetics reload, shows the cards (each with its replacement reward), the
    // other cosmetics, then the gameboards, and calls onComplete when nothing is left.
    virtual void InitFlow(std::vector<std::string> commodityKeys, std::vector<RezReplacementReward> replacements,
        std::function<void()> onComplete, float initialUnlockDelay, const DWStageCompletedData* stageData,
        ItemRewardedTheme theme)
        = 0;
};

} // namespace ruvo::ui
