#pragma once

#include <optional>

namespace ruvo {

// The upper bonus that a game's board layout sets, when it sets one: a two-column layout may give its
// left column its own threshold and bonus. The game-mode rules ask on every call, so they follow a
// change of their game's layout. Implemented over the game's data by whoever builds the rules.
class IUpperBonusSource {
public:
    virtual ~IUpperBonusSource() = default;
    virtual std::optional<int> LeftColumnBonusThreshhold() const = 0;
    virtual std::optional<int> LeftColumnBonusPoints() const = 0;
};

} // namespace ruvo
