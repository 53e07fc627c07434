/*
 * Holds the wire definitions for a family's chat, help and gift messages, each repeating the
 * number and type that the header declares. That number is the record's key, the value wire::KeyOf
 * returns, so number and type have to change together in both places.
 */
#include "core/clubs/FamilyChatAndHelp.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1254, ClubChatAddMessageRequest);
RUVO_WIRE_DEFINE(1240, RidaRurarEzovezIzizUvodoroVoduruv);
RUVO_WIRE_DEFINE(1256, ClubChatListResponse);
RUVO_WIRE_DEFINE(1257, Response<ClubChatListResponse>);
RUVO_WIRE_DEFINE(542, ClubChatDto);
RUVO_WIRE_DEFINE(543, Response<ClubChatDto>);
RUVO_WIRE_DEFINE(1252, ClubNewsfeedResponse);
RUVO_WIRE_DEFINE(1253, Response<ClubNewsfeedResponse>);
RUVO_WIRE_DEFINE(1243, ZiduVovodOvurUdazeruRiridive);
RUVO_WIRE_DEFINE(1244, Response<ZiduVovodOvurUdazeruRiridive>);
RUVO_WIRE_DEFINE(1247, DuviZuzuvOvovAzevaruVov);
RUVO_WIRE_DEFINE(1248, Response<DuviZuzuvOvovAzevaruVov>);
// The list of help requests is a reply of its own, with key 1249 apart from 1248 for a single one.
RUVO_WIRE_DEFINE(1249, Response<std::vector<std::shared_ptr<DuviZuzuvOvovAzevaruVov>>>);
RUVO_WIRE_DEFINE(1245, ZuzuVovorOzodIzeviduVadarUzizavor);
RUVO_WIRE_DEFINE(1246, Response<ZuzuVovorOzodIzeviduVadarUzizavor>);
RUVO_WIRE_DEFINE(79, ClubGiftPoolManifestResponse);
RUVO_WIRE_DEFINE(80, Response<ClubGiftPoolManifestResponse>);
RUVO_WIRE_DEFINE(74, ClubGiftPoolActivationsResponse);
RUVO_WIRE_DEFINE(75, Response<ClubGiftPoolActivationsResponse>);

} // namespace ruvo
