/*
 * Gives each new AppDataId a random GUID and defines its wire support.
 */
#include "core/common/messages/device/AppDataId.h"

#include "core/wire/Guid.h"

namespace ruvo {

AppDataId::AppDataId()
    : Id(Guid::NewGuid().ToString())
{ }

RUVO_WIRE_DEFINE(573, AppDataId);

} // namespace ruvo
