/*
 * Gives the categories from Ones to Chance a cell number equal to their own value;
 * GetGameBoardIndex looks them up in that table and refuses whatever is not in it.
 */
#include "game/rules/RollCategoryExtensions.h"

#include <stdexcept>
#include <string>

namespace ruvo {

const std::map<RollCategory, int>& RollCategoryExtensions::CategoryToIndexMapping()
{
    // Built once, on the first call, and shared by later calls, so the returned reference stays
    // valid until static objects are destroyed at exit.
    static const std::map<RollCategory, int> mapping = [] {
        std::map<RollCategory, int> m;
        for (int value = ToInt(RollCategory::Ones); value <= ToInt(RollCategory::Chance); ++value) {
            m.emplace(static_cast<RollCategory>(value), value);
        }
        return m;
    }();
    return mapping;
}

int RollCategoryExtensions::GetGameBoardIndex(RollCategory category)
{
    const auto& mapping = CategoryToIndexMapping();
    auto found = mapping.find(category);
    if (found == mapping.end()) {
        throw std::out_of_range("Category " + std::to_string(ToInt(category)) + " has no classic score cell");
    }
    return found->second;
}

bool RollCategoryExtensions::IsUpperCategory(RollCategory category)
{
    return ToInt(category) < 6;
}

} // namespace ruvo
