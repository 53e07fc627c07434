/*
 * Defines the wire records of the feast board, column and ingredient.
 */
#include "core/clubs/FamilyFeastGameLayoutDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(681, FamilyFeastIngredientDto);
RUVO_WIRE_DEFINE(670, FamilyFeastColumnDto);
RUVO_WIRE_DEFINE(675, FamilyFeastGameLayoutDto);

} // namespace ruvo
