/*
 * Checks creation requests and flattens them into one record that carries the requesting user. A
 * conversion starts from the base's result, which sets the user, start context and message flag,
 * and then copies what its own kind adds. The checks work the same way: they take the base's
 * result and append errors to it. Converting does not run the check, so a caller that needs a
 * valid request has to call IsValid itself.
 */
#include "core/games/DazuGameCreateRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ruvo {
namespace {

// Empty text counts as blank, because all_of is true for an empty range. The lambda takes an
// unsigned char because std::isspace is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::optional<ruvo::StartContext> DazuGameCreateRequest::GetStartContext() const
{
    if (!StartContext) {
        return std::nullopt;
    }
    // The cast checks nothing, so a number without a named start context still comes back as a
    // value, not as nullopt.
    return static_cast<ruvo::StartContext>(*StartContext);
}

bool DazuGameCreateRequest::IsRandomGameRequest() const
{
    // An absent start context compares unequal to Random, so no separate test for presence is
    // needed.
    return IsRandom || GetStartContext() == ruvo::StartContext::Random;
}

DazuGameCreateRequest DazuCreateGameRequestBase::ToDazuGameCreateRequest(std::int32_t userId) const
{
    DazuGameCreateRequest flat;
    flat.AllowDuplicate = true;
    flat.UserId = userId;
    flat.StartContext = StartContext;
    flat.DoNotLoadMessages = DoNotLoadMessages;
    return flat;
}

ValidationResult DazuCreatePvPGameRequest::IsValid() const
{
    ValidationResult result = DazuCreateGameRequestBase::IsValid();
    // Either way of naming the opponent is enough. A name of two spaces with id 7 passes, and the
    // same name without an id is an error. Only the presence of the id is tested, not its value.
    if ((!OpponentName || IsBlank(*OpponentName)) && !OpponentUserId) {
        result.AddError("OpponentName or OpponentUserId is requlred");
    }
    return result;
}

DazuGameCreateRequest DazuCreatePvPGameRequest::ToDazuGameCreateRequest(std::int32_t userId) const
{
    // The qualified name calls the base version directly. Without it the virtual call would come
    // back to this override and never end.
    DazuGameCreateRequest flat = DazuCreateGameRequestBase::ToDazuGameCreateRequest(userId);
    flat.OpponentName = OpponentName;
    flat.OpponentUserId = OpponentUserId;
    flat.RankedContext = RankedContext;
    return flat;
}

ValidationResult DazuCreatePhantomGameRequest::IsValid() const
{
    ValidationResult result = DazuCreateGameRequestBase::IsValid();
    if (!PhantomUserId || PhantomUserId->empty()) {
        result.AddError("PhantomUserId is required for phantom games");
    }
    // A separate test, not an else, so a request with no id and another type collects two errors.
    if (PhantomUserType != ruvo::PhantomUserType::Facebook) {
        result.AddError("Facebook is the only PhantomUserType supported at this time");
    }
    return result;
}

DazuGameCreateRequest DazuCreatePhantomGameRequest::ToDazuGameCreateRequest(std::int32_t userId) const
{
    DazuGameCreateRequest flat = DazuCreateGameRequestBase::ToDazuGameCreateRequest(userId);
    flat.PhantomUserType = PhantomUserType;
    flat.PhantomUserId = PhantomUserId;
    flat.PhantomUserName = PhantomUserName;
    flat.RankedContext = RankedContext;
    return flat;
}

DazuGameCreateRequest DazuCreateRandomGameRequest::ToDazuGameCreateRequest(std::int32_t userId) const
{
    DazuGameCreateRequest flat = DazuCreateGameRequestBase::ToDazuGameCreateRequest(userId);
    // Makes IsRandomGameRequest true for the flat record even when the start context is absent or
    // names another place.
    flat.IsRandom = true;
    flat.FembotLust = FembotLust;
    flat.IsTutorialGame = IsTutorialGame;
    flat.RankedContext = RankedContext;
    return flat;
}

DazuGameCreateRequest DazuCreateRankedGameRequest::ToDazuGameCreateRequest(std::int32_t userId) const
{
    DazuGameCreateRequest flat = DazuCreateGameRequestBase::ToDazuGameCreateRequest(userId);
    flat.ExpectedEntryCommodityKey = ExpectedEntryCommodityKey;
    flat.ExpectedEntryCost = ExpectedEntryCost;
    flat.AllowDuplicate = true;
    // This request has no ranked context of its own, so the fixed text marks the flat record as
    // ranked play.
    flat.RankedContext = RankedPlayRankContext;
    flat.FembotLust = FembotLust;
    return flat;
}

ValidationResult DazuCreateGiftingGameRequest::IsValid() const
{
    ValidationResult result = DazuCreateGameRequestBase::IsValid();
    if (!CommodityKey || CommodityKey->empty()) {
        result.AddError("CommodityKey is required");
    }
    return result;
}

DazuGameCreateRequest DazuCreateGiftingGameRequest::ToDazuGameCreateRequest(std::int32_t userId) const
{
    DazuGameCreateRequest flat = DazuCreateGameRequestBase::ToDazuGameCreateRequest(userId);
    flat.OpponentUserId = OpponentUserId;
    // The key changes its name on the way: CommodityKey of the request is GiftCommodityKey in the
    // flat record.
    flat.GiftCommodityKey = CommodityKey;
    return flat;
}

RUVO_WIRE_DEFINE(715, DazuGameCreateRequest);
RUVO_WIRE_DEFINE(707, DazuCreateGameRequestBase);
RUVO_WIRE_DEFINE(709, DazuCreatePvPGameRequest);
RUVO_WIRE_DEFINE(708, DazuCreatePhantomGameRequest);
RUVO_WIRE_DEFINE(711, DazuCreateRandomGameRequest);
RUVO_WIRE_DEFINE(712, DazuCreateRankedGameRequest);
RUVO_WIRE_DEFINE(778, DazuCreateGiftingGameRequest);

} // namespace ruvo
