#pragma once

// A score sheet as one line of text, for the development tools that compare sheets: the cells in board
// order separated by ",", an open cell (any negative value) as "-"; no sheet is empty text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

inline std::string ScoreSheetText(const std::optional<std::vector<std::int32_t>>& sheet)
{
    std::string text;
    if (!sheet)
        return text;
    for (std::size_t i = 0; i < sheet->size(); ++i)
        text += (i ? "," : "") + ((*sheet)[i] < 0 ? std::string("-") : std::to_string((*sheet)[i]));
    return text;
}

} // namespace ruvo
