/*
 * Looks up a text by name in three places, in order: the active overrides, the built-in board
 * layout, then the embedded table. Overrides live in one process-wide map guarded by a mutex; a
 * ScopedOverride adds its entry on construction and removes it on destruction, so a lookup sees
 * the replacement just while that object lives.
 */
#include "game/model/TextResources.h"

#include <map>
#include <mutex>

namespace ruvo::TextResources {
namespace {

// The default two-column board: the upper section (Ones to Sixes, bonus 35 at 63) on the left, the
// lower section (ThreeOfAKind to Chance) on the right; each cell's id is its category's value plus one.
constexpr std::string_view DefaultGameLayout = R"({
  "ColumnLayout": {
    "LeftColumn": {
      "GameCells": [
        { "GameCellId": 1, "Category": 0, "Multiplier": 1.0 },
        { "GameCellId": 2, "Category": 1, "Multiplier": 1.0 },
        { "GameCellId": 3, "Category": 2, "Multiplier": 1.0 },
        { "GameCellId": 4, "Category": 3, "Multiplier": 1.0 },
        { "GameCellId": 5, "Category": 4, "Multiplier": 1.0 },
        { "GameCellId": 6, "Category": 5, "Multiplier": 1.0 }
      ],
      "Bonus": { "BonusScoreThreshold": 63, "BonusPoints": 35 }
    },
    "RightColumn": {
      "GameCells": [
        { "GameCellId": 7, "Category": 6, "Multiplier": 1.0 },
        { "GameCellId": 8, "Category": 7, "Multiplier": 1.0 },
        { "GameCellId": 9, "Category": 8, "Multiplier": 1.0 },
        { "GameCellId": 10, "Category": 9, "Multiplier": 1.0 },
        { "GameCellId": 11, "Category": 10, "Multiplier": 1.0 },
        { "GameCellId": 12, "Category": 11, "Multiplier": 1.0 },
        { "GameCellId": 13, "Category": 12, "Multiplier": 1.0 }
      ]
    }
  }
})";

struct Overrides {
    std::mutex Lock;
    // A key mapped to no text makes the resource count as missing, unlike an absent key, which
    // lets the search go on. std::less<> allows lookup by string_view without building a string.
    std::map<std::string, std::optional<std::string>, std::less<>> Texts;
};

Overrides& TheOverrides()
{
    // Constructed on first use, so it exists whenever the first override or lookup happens.
    static Overrides overrides;
    return overrides;
}

} // namespace

std::optional<std::string> Load(std::string_view name)
{
    {
        auto& overrides = TheOverrides();
        std::lock_guard lock(overrides.Lock);
        if (auto found = overrides.Texts.find(name); found != overrides.Texts.end()) {
            // The text is copied while the lock is held, so the result stays valid after the
            // override is removed.
            return found->second;
        }
    }
    if (name == "DefaultGameLayout") {
        return std::string(DefaultGameLayout);
    }
    for (std::size_t i = 0; i < detail::EmbeddedResourceCount; ++i) {
        if (detail::EmbeddedResources[i].Name == name) {
            return std::string(detail::EmbeddedResources[i].Text);
        }
    }
    return std::nullopt;
}

ScopedOverride::ScopedOverride(std::string name, std::optional<std::string> text)
    : _name(std::move(name))
{
    auto& overrides = TheOverrides();
    std::lock_guard lock(overrides.Lock);
    overrides.Texts[_name] = std::move(text);
}

ScopedOverride::~ScopedOverride()
{
    auto& overrides = TheOverrides();
    std::lock_guard lock(overrides.Lock);
    // Erasing uncovers the built-in text, not an earlier override: an inner scope of the same name
    // would take the outer one's replacement with it.
    overrides.Texts.erase(_name);
}

} // namespace ruvo::TextResources
