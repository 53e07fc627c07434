/*
 * Defines the wire entries for the families enums, request bodies and replies. Each line repeats
 * the number and type of a declaration in Families.h, and the two must stay equal.
 */
#include "core/clubs/Families.h"

namespace ruvo {

RUVO_WIRE_DEFINE(563, ClubTypes);
RUVO_WIRE_DEFINE(560, ClubMembershipUpdates);
RUVO_WIRE_DEFINE(538, SearchClubsRequest);
RUVO_WIRE_DEFINE(537, CreateClubRequest);
// Carries CreateClubRequest's fields 1 to 7 inline, then its emblem as 101, so fields added to the
// shared record must keep clear of 101.
RUVO_WIRE_DEFINE(1236, DireVoveziVazeZedizev);
RUVO_WIRE_DEFINE(540, UpdateClubRequest);
RUVO_WIRE_DEFINE(1237, ZariVudevuRivaDarerad);
RUVO_WIRE_DEFINE(539, UpdateClubMembershipRequest);
RUVO_WIRE_DEFINE(530, ClubMemberDto);
RUVO_WIRE_DEFINE(531, Response<ClubMemberDto>);
// A list reply is a type of its own: 530 is the member, 531 a reply with one, 532 a reply with a
// vector of them.
RUVO_WIRE_DEFINE(532, Response<std::vector<std::shared_ptr<ClubMemberDto>>>);
RUVO_WIRE_DEFINE(1229, VuzaRadizAzuvurIro);
RUVO_WIRE_DEFINE(1230, Response<VuzaRadizAzuvurIro>);
RUVO_WIRE_DEFINE(1231, ZudeVuvuZudIrodaraz);
RUVO_WIRE_DEFINE(1232, Response<ZudeVuvuZudIrodaraz>);
RUVO_WIRE_DEFINE(1227, DuriVoraRozezuri);
RUVO_WIRE_DEFINE(1228, Response<DuriVoraRozezuri>);
RUVO_WIRE_DEFINE(1215, RivoDiroRid);
RUVO_WIRE_DEFINE(1216, Response<RivoDiroRid>);
RUVO_WIRE_DEFINE(1221, ZiruRedoVuzeVizivazIzu);
RUVO_WIRE_DEFINE(1222, Response<ZiruRedoVuzeVizivazIzu>);
RUVO_WIRE_DEFINE(1223, Response<std::vector<std::shared_ptr<ZiruRedoVuzeVizivazIzu>>>);
RUVO_WIRE_DEFINE(1224, ZevuRaziRozarovAzo);
RUVO_WIRE_DEFINE(1225, Response<ZevuRaziRozarovAzo>);
RUVO_WIRE_DEFINE(1226, Response<std::vector<std::shared_ptr<ZevuRaziRozarovAzo>>>);
RUVO_WIRE_DEFINE(1238, DazuUserClubResponse);
RUVO_WIRE_DEFINE(1239, Response<DazuUserClubResponse>);
RUVO_WIRE_DEFINE(1234, VizaDazazEzurudUdavuzuvadidideVaroviva);
RUVO_WIRE_DEFINE(1235, Response<VizaDazazEzurudUdavuzuvadidideVaroviva>);

} // namespace ruvo
