#pragma once

// What the end-of-turn promo cards use of the suggested-users service: today's match-of-the-day player (announced
// as "MatchOfTheDayUser" when it changes), the suggested players that are not promoted, and the request that
// creates the match-of-the-day game. The suggested-users manager implements it and registers under this type;
// until it exists the cards ask for it as a seam and offer nobody. Main thread.

#include "core/games/GameGetResponse.h"
#include "core/games/StartContext.h"
#include "core/social/SuggestedUser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class ISuggestedUsersManager {
public:
    using GameReply = std::function<void(const std::shared_ptr<GameGetResponse>&)>;

    virtual ~ISuggestedUsersManager() = default;
    virtual std::shared_ptr<SuggestedUser> MatchOfTheDayUser() const = 0;
    virtual std::vector<std::shared_ptr<SuggestedUser>> NonPromotedUsers() const = 0;
    // Creates the match-of-the-day game; the reply gets the created game, or none when it failed.
    virtual void StartMatchOfTheDayGame(GameReply reply, StartContext startContext) = 0;
    // Property changes of the manager; the token unsubscribes.
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) = 0;
    virtual void UnsubscribePropertyChanged(std::uint64_t token) = 0;
};

} // namespace ruvo::ui
