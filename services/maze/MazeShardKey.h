#pragma once

// The maze's rule for its shard commodities, a plain string rule that the economy's key predicates
// and the maze feature share: a shard key starts with "Maze." and ends with ".Shard" (ordinal,
// case-sensitive).

#include <string_view>

namespace ruvo {

struct MazeShardKey {
    static constexpr std::string_view Prefix = "Maze.";
    static constexpr std::string_view Suffix = ".Shard";

    static constexpr bool IsShardKey(std::string_view key) { return key.starts_with(Prefix) && key.ends_with(Suffix); }
};

} // namespace ruvo
