#pragma once

// What the shell's headers and tab bar use of gacha and scratchers: the standard gachas with their token and cost,
// the tokens held, the icon of a gacha's token, and the second-generation scratchers owned. Found in the service
// locator; until gacha is built nothing is registered and the counts read 0. Main thread.

#include "core/economy/ChanceRewards.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IGachaManager {
public:
    // The name of the property change announced when the tokens held change.
    static constexpr const char* NumGachaTokensOwnedProperty = "NumGachaTokensOwned";

    virtual ~IGachaManager() = default;
    // The gachas that are not family gachas; none when there are no gachas.
    virtual std::optional<std::vector<std::shared_ptr<GachaDto>>> StandardGatchas() const = 0;
    // Tokens held of a commodity key (0 for a key not held).
    virtual std::int32_t NumCommodityTokensOwned(const std::string& commodityKey) const = 0;
    // The quantity of the gacha's exchange cost, at least 1 (1 without a cost).
    virtual std::int32_t GachaExchangeCost(const GachaDto& gacha) const
    {
        return gacha.ExchangeCost && gacha.ExchangeCost->Quantity > 1 ? std::int32_t(gacha.ExchangeCost->Quantity) : 1;
    }
    // Loads the icon of the gacha whose token is the commodity key; the handler gets none when there is none.
    virtual void GetGachaIconFromCommodityKey(
        const std::string& /*commodityKey*/, std::function<void(std::shared_ptr<uikit::Sprite>)> handler)
    {
        handler(nullptr);
    }
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

// The gacha machine screen, while it is loaded: the gacha it shows.
class IGachaScreen {
public:
    virtual ~IGachaScreen() = default;
    virtual std::shared_ptr<GachaDto> FocusedGacha() const = 0;
};

// The second scratcher generation became ready; raised by the scratchers service once it is built.
struct ScratchersV2ReadyEvent { };

class IScratchersV2Manager {
public:
    virtual ~IScratchersV2Manager() = default;
    // Common scratchers owned.
    virtual std::int32_t ScratchersCount() const = 0;
    // ScratchersCountChanged: the handler runs whenever the count changes; the token unsubscribes.
    virtual std::uint64_t SubscribeScratchersCountChanged(std::function<void()> /*handler*/) { return 0; }
    virtual void UnsubscribeScratchersCountChanged(std::uint64_t /*token*/) { }
    // Scratchers owned of a type (ScratcherV2Type: Common 0, Super 1, Mega 2, Event 3, Unknown 4, REZ 5); the common
    // count for Common, 0 for the others until the scratchers are built.
    virtual std::int32_t ScratchersCountOfType(std::int32_t type) const { return type == 0 ? ScratchersCount() : 0; }
    // A redeem is under way: a scratcher cannot be presented now.
    virtual bool RedeemingInProgress() const { return false; }
    // The count the scratcher screen starts from.
    virtual void SetInitialScratcherCount(std::int32_t /*count*/) { }
    // Opens the scratcher store when no common scratcher is owned, otherwise presents one.
    virtual void PresentScratcherOrStore(bool fromToaster, std::optional<std::int32_t> scratcherType, bool checkFtue)
        = 0;
    // Reloads the player's scratchers from the server (the reward reveal asks after granting them).
    virtual void GetCurrentScratchers() { }
    // The same with the answer: the prize-box type ids of the player's scratchers, or none when the request failed.
    // The answer comes on the main thread; a service that cannot ask answers none.
    virtual void GetCurrentScratchers(std::function<void(std::optional<std::vector<std::string>>)> callback)
    {
        if (callback)
            callback(std::nullopt);
    }
    // Presents the scratchers with these instance ids, unless a redeem is under way.
    virtual void PresentScratcherByIds(const std::vector<std::string>& /*instanceIds*/, bool /*checkFtue*/) { }
    // SingleScratcherRedeemed and MultipleScratchersRedeemed: the handler runs after one or several scratchers were
    // redeemed; the token unsubscribes.
    virtual std::uint64_t SubscribeScratchersRedeemed(std::function<void()> /*handler*/) { return 0; }
    virtual void UnsubscribeScratchersRedeemed(std::uint64_t /*token*/) { }
};

// Scratchers reached the player (Count: how many); raised by the scratchers service when a grant names them.
struct ScratcherObtainedEvent {
    std::int32_t Count = 0;
};

// A feature screen shows a gacha (its header counts that gacha's tokens and its countdown).
struct GachaItemEvent {
    std::shared_ptr<GachaDto> currentGachaDto;
};

} // namespace ruvo::ui
