/*
 * Recognises the six upper categories, either by their one-character code or by their numeric id.
 */
#include "game/rules/DazuCategory.h"

namespace ruvo {

bool DazuCategory::IsUpperCategory(std::string_view c)
{
    return c.size() == 1 && c[0] >= '1' && c[0] <= '6';
}

bool DazuCategory::IsUpperCategory(int categoryId)
{
    return static_cast<unsigned>(categoryId) < static_cast<unsigned>(NumberUpperCategories);
}

} // namespace ruvo
