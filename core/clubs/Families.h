#pragma once

// The bodies and replies of the families (clubs) routes: search, creation and editing,
// membership, join requests and invitations. Replies are carried empty until the club messages
// complete them.

#include "core/clubs/ClubMembershipRoles.h"
#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Whether anyone may join a family or only by approval.
enum class ClubTypes : std::int32_t { Public = 0, Private = 1 };

constexpr auto RuvoWireEnum(ClubTypes)
{
    using enum ClubTypes;
    return wire::MakeEnumTable<ClubTypes>(wire::EnumMode::Strict, {{Public, "Public"}, {Private, "Private"}});
}
RUVO_WIRE_DECLARE(563, ClubTypes);

// What a membership change does.
enum class ClubMembershipUpdates : std::int32_t { None = 0, Promote = 1, Demote = 2, Remove = 3, Join = 4, Leave = 5 };

constexpr auto RuvoWireEnum(ClubMembershipUpdates)
{
    using enum ClubMembershipUpdates;
    return wire::MakeEnumTable<ClubMembershipUpdates>(wire::EnumMode::Strict,
        {{None, "None"}, {Promote, "Promote"}, {Demote, "Demote"}, {Remove, "Remove"}, {Join, "Join"},
            {Leave, "Leave"}});
}
RUVO_WIRE_DECLARE(560, ClubMembershipUpdates);

// A family search; the token continues an earlier result page.
struct SearchClubsRequest : Request {
    std::optional<std::string> Name;
    std::optional<ClubTypes> Type;
    std::optional<std::string> Token;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = SearchClubsRequest;
        return Fields(Field(1, &R::Name), Field(2, &R::Type), Field(3, &R::Token));
    }
};
RUVO_WIRE_DECLARE(538, SearchClubsRequest);

// Creates a family.
struct CreateClubRequest : Request {
    std::optional<std::string> Name;
    ClubTypes Type = ClubTypes::Public;
    std::optional<std::string> Image;
    bool IsPremiumImage = false;
    std::optional<std::string> Description;
    std::optional<std::int32_t> TimeZoneDiffInMins;
    std::optional<std::string> Locale;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = CreateClubRequest;
        return Fields(Field(1, &R::Name), Field(2, &R::Type), Field(3, &R::Image), Field(4, &R::IsPremiumImage),
            Field(5, &R::Description), Field(6, &R::TimeZoneDiffInMins), Field(7, &R::Locale));
    }
};
RUVO_WIRE_DECLARE(537, CreateClubRequest);

// The game's family creation: the shared record with the family's emblem.
struct DireVoveziVazeZedizev : CreateClubRequest {
    std::optional<std::string> EmblemCore;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(CreateClubRequest::WireFields(), Field(101, &DireVoveziVazeZedizev::EmblemCore));
    }
};
RUVO_WIRE_DECLARE(1236, DireVoveziVazeZedizev);

// Changes a family's public data (no time zone and no locale, unlike the creation).
struct UpdateClubRequest : Request {
    std::optional<std::string> Name;
    ClubTypes Type = ClubTypes::Public;
    std::optional<std::string> Image;
    bool IsPremiumImage = false;
    std::optional<std::string> Description;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = UpdateClubRequest;
        return Fields(Field(1, &R::Name), Field(2, &R::Type), Field(3, &R::Image), Field(4, &R::IsPremiumImage),
            Field(5, &R::Description));
    }
};
RUVO_WIRE_DECLARE(540, UpdateClubRequest);

// The game's family update: the shared record with the family's emblem.
struct ZariVudevuRivaDarerad : UpdateClubRequest {
    std::optional<std::string> EmblemCore;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(UpdateClubRequest::WireFields(), Field(101, &ZariVudevuRivaDarerad::EmblemCore));
    }
};
RUVO_WIRE_DECLARE(1237, ZariVudevuRivaDarerad);

// Promotes, demotes, removes or otherwise changes members, or hands the leadership on.
struct UpdateClubMembershipRequest : Request {
    ClubMembershipUpdates Action = ClubMembershipUpdates::None;
    std::optional<std::vector<std::int32_t>> UserIds;
    std::optional<std::int32_t> NewLeaderId;
    std::optional<ClubMembershipRoles> PromotionRole;
    std::optional<ClubMembershipRoles> DemotionRole;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = UpdateClubMembershipRequest;
        return Fields(Field(1, &R::Action), Field(2, &R::UserIds), Field(3, &R::NewLeaderId),
            Field(4, &R::PromotionRole), Field(5, &R::DemotionRole));
    }
};
RUVO_WIRE_DECLARE(539, UpdateClubMembershipRequest);

// One member of a family (completed later).
struct ClubMemberDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(530, ClubMemberDto);
RUVO_WIRE_DECLARE(531, Response<ClubMemberDto>);
RUVO_WIRE_DECLARE(532, Response<std::vector<std::shared_ptr<ClubMemberDto>>>);

// The families feature's server configuration (the game's record) (completed later).
struct VuzaRadizAzuvurIro {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1229, VuzaRadizAzuvurIro);
RUVO_WIRE_DECLARE(1230, Response<VuzaRadizAzuvurIro>);

// A page of families found or recommended (completed later).
struct ZudeVuvuZudIrodaraz {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1231, ZudeVuvuZudIrodaraz);
RUVO_WIRE_DECLARE(1232, Response<ZudeVuvuZudIrodaraz>);

// A family's public record (completed later).
struct DuriVoraRozezuri {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1227, DuriVoraRozezuri);
RUVO_WIRE_DECLARE(1228, Response<DuriVoraRozezuri>);

// A family as the game sees it (completed later).
struct RivoDiroRid {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1215, RivoDiroRid);
RUVO_WIRE_DECLARE(1216, Response<RivoDiroRid>);

// A request to join a family (completed later).
struct ZiruRedoVuzeVizivazIzu {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1221, ZiruRedoVuzeVizivazIzu);
RUVO_WIRE_DECLARE(1222, Response<ZiruRedoVuzeVizivazIzu>);
RUVO_WIRE_DECLARE(1223, Response<std::vector<std::shared_ptr<ZiruRedoVuzeVizivazIzu>>>);

// An invitation into a family (completed later).
struct ZevuRaziRozarovAzo {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1224, ZevuRaziRozarovAzo);
RUVO_WIRE_DECLARE(1225, Response<ZevuRaziRozarovAzo>);
RUVO_WIRE_DECLARE(1226, Response<std::vector<std::shared_ptr<ZevuRaziRozarovAzo>>>);

// The player's own family record with pending requests and invitations (completed later).
struct DazuUserClubResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1238, DazuUserClubResponse);
RUVO_WIRE_DECLARE(1239, Response<DazuUserClubResponse>);

// The players recommended for a family invitation (completed later).
struct VizaDazazEzurudUdavuzuvadidideVaroviva {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1234, VizaDazazEzurudUdavuzuvadidideVaroviva);
RUVO_WIRE_DECLARE(1235, Response<VizaDazazEzurudUdavuzuvadidideVaroviva>);

} // namespace ruvo
