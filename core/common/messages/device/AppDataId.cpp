#include "core/common/messages/device/AppDataId.h"

#include "core/wire/Guid.h"

namespace ruvo {

AppDataId::AppDataId()
    : Id(Guid::NewGuid().ToString())
{ }

} // namespace ruvo
