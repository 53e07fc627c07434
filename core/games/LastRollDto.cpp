/*
 * Builds a last-roll record by copying a scored category member by member, once a null source is
 * refused, and defines its wire form.
 */
#include "core/games/LastRollDto.h"

#include <stdexcept>

namespace ruvo {

LastRollDto::LastRollDto(const RollCategoryWithPoints* value)
{
    if (value == nullptr) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'value')");
    }
    Category = value->Category;
    Points = value->Points;
    Ruvo = value->Ruvo;
    ActiveBuffIds = value->ActiveBuffIds;
    GameEmoteCommodityKey = value->GameEmoteCommodityKey;
}

RUVO_WIRE_DEFINE(731, LastRollDto);

} // namespace ruvo
