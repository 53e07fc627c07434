/*
 * Defines the buff records, their response wrappers and the catalogue's map entry for the wire,
 * each under the key that its declaration in the header gives.
 */
#include "core/progression/Buffs.h"

namespace ruvo {

RUVO_WIRE_DEFINE(547, BuffDto);
RUVO_WIRE_DEFINE(548, Response<BuffDto>);
RUVO_WIRE_DEFINE(1308, KeyValuePair<std::string, std::shared_ptr<BuffDto>>);
RUVO_WIRE_DEFINE(549, BuffsManifest);
RUVO_WIRE_DEFINE(550, Response<BuffsManifest>);
RUVO_WIRE_DEFINE(551, UserBuffDto);
RUVO_WIRE_DEFINE(552, Response<UserBuffDto>);
RUVO_WIRE_DEFINE(553, Response<std::vector<std::shared_ptr<UserBuffDto>>>);
RUVO_WIRE_DEFINE(554, UserBuffResponse);
RUVO_WIRE_DEFINE(555, Response<UserBuffResponse>);

} // namespace ruvo
