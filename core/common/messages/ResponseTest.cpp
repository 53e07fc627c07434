#include "core/common/messages/Response.h"

#include "core/common/errors/Errors.h"
#include "core/common/messages/Error.h"
#include "core/common/messages/HeartbeatResponse.h"
#include "core/common/messages/ResponseVersion.h"
#include "core/common/messages/StringResponse.h"
#include "core/common/messages/UnauthorizedResponse.h"
#include "core/wire/Record.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

// --- Envelope ---------------------------------------------------------------------------------

TEST(Response, SuccessEncodesAsFieldTwoAlone)
{
    EXPECT_EQ(BytesOf(Response<>::Success()), (Bytes {0x10, 0x01}));
    EXPECT_TRUE(Response<>::Success().Succeeded());
}

TEST(Response, FailureEncodesTheErrorThenFieldTwoFalse)
{
    const Response<> failure = Response<>::Failure(Errors::General::Unauthorized());
    EXPECT_EQ(failure.Error, Errors::General::Unauthorized());
    EXPECT_FALSE(failure.IsSuccess);
    EXPECT_FALSE(failure.Succeeded());
    // Field 1 {1: -4 (ten bytes), 2: 403, 3: "Unauthorized"}, then field 2 false.
    const Bytes expected = {0x0A, 0x1C, 0x08, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x10, 0x93,
        0x03, 0x1A, 0x0C, 'U', 'n', 'a', 'u', 't', 'h', 'o', 'r', 'i', 'z', 'e', 'd', 0x10, 0x00};
    EXPECT_EQ(BytesOf(failure), expected);
}

TEST(Response, ReplyWithoutFieldTwoReadsAsSuccessButCarriedErrorIsNotSucceeded)
{
    struct Case {
        const char* name;
        Bytes bytes;
        bool isSuccess;
        bool hasError;
    };
    const Case cases[] = {
        {"no field at all", {}, true, false},
        {"only a trace", {0x1A, 0x01, 't'}, true, false},
        {"error without field 2", {0x0A, 0x04, 0x08, 0x07, 0x10, 0x64}, true, true},
        {"empty error without field 2", {0x0A, 0x00}, true, true},
        {"field 2 false, no error", {0x10, 0x00}, false, false},
    };
    for (const Case& c : cases) {
        const auto response = ValueOf<Response<>>(c.bytes);
        EXPECT_EQ(response.IsSuccess, c.isSuccess) << c.name;
        EXPECT_EQ(response.Error != nullptr, c.hasError) << c.name;
        EXPECT_EQ(response.Succeeded(), c.isSuccess && !c.hasError) << c.name;
        // What was read is what is written back.
        if (c.isSuccess && !c.hasError)
            continue;
        EXPECT_EQ(ValueOf<Response<>>(BytesOf(response)).IsSuccess, c.isSuccess) << c.name;
    }
    const auto response = ValueOf<Response<>>({0x0A, 0x04, 0x08, 0x07, 0x10, 0x64});
    EXPECT_EQ(response.Error->ErrorCode, 7);
    EXPECT_EQ(response.Error->StatusCode, 100);
}

TEST(Response, TypedEnvelopeCarriesDataAfterTheBaseFields)
{
    auto data = std::make_shared<StringResponse>();
    data->Value = "hi";
    Response<StringResponse> response = Response<>::Success<StringResponse>(data);
    response.DataHash = "h";
    response.Trace = "t";
    // 2: true; 3: "t"; 101: {1: "hi"}; 102: "h".
    const Bytes expected = {0x10, 0x01, 0x1A, 0x01, 't', 0xAA, 0x06, 0x04, 0x0A, 0x02, 'h', 'i', 0xB2, 0x06, 0x01, 'h'};
    EXPECT_EQ(BytesOf(response), expected);

    const auto read = ValueOf<Response<StringResponse>>(expected);
    ASSERT_TRUE(read.Data);
    EXPECT_EQ(read.Data->Value, "hi");
    EXPECT_EQ(read.DataHash, "h");
    EXPECT_EQ(read.Trace, "t");
    EXPECT_TRUE(read.Succeeded());
    const std::shared_ptr<StringResponse>& converted = read;
    EXPECT_EQ(converted, read.Data);
}

TEST(Response, TypedFailureHasNoData)
{
    const auto failure = Response<>::Failure<StringResponse>(Errors::General::NetworkingError());
    EXPECT_FALSE(failure.IsSuccess);
    EXPECT_FALSE(failure.Data);
    EXPECT_EQ(failure.Error, Errors::General::NetworkingError());
}

TEST(Response, ReadingIntoAHeldCatalogueEntryLeavesTheEntryUnchanged)
{
    const Bytes bytes = {0x0A, 0x02, 0x08, 0x05};
    wire::ProtoReader reader(bytes);
    auto held = Response<>::Failure(Errors::General::Maintenance());
    wire::ReadTopLevel(reader, held);
    ASSERT_TRUE(reader.Ok());
    EXPECT_EQ(held.Error->ErrorCode, 5);
    EXPECT_EQ(held.Error->Message, "The service is currently under maintenance. Please try again later.");
    EXPECT_NE(held.Error, Errors::General::Maintenance());
    EXPECT_EQ(Errors::General::Maintenance()->ErrorCode, -10);
}

TEST(Response, ListDataIsOneFieldPerElementAppendedOnRead)
{
    Response<std::vector<StringResponse>> response;
    response.Data = std::vector<StringResponse> {{"a"}, {}};
    const Bytes bytes = BytesOf(response);
    EXPECT_EQ(bytes, (Bytes {0x10, 0x01, 0xAA, 0x06, 0x03, 0x0A, 0x01, 'a', 0xAA, 0x06, 0x00}));
    const auto read = ValueOf<Response<std::vector<StringResponse>>>(bytes);
    ASSERT_TRUE(read.Data);
    ASSERT_EQ(read.Data->size(), 2u);
    EXPECT_EQ((*read.Data)[0].Value, "a");
    EXPECT_FALSE((*read.Data)[1].Value);
}

TEST(Response, TextFormShowsErrorAndData)
{
    EXPECT_EQ(Response<StringResponse>().ToString(), "[Response Error= Data=]");
    const auto failure = Response<>::Failure<StringResponse>(Errors::General::InternalServerError());
    EXPECT_EQ(failure.ToString(), "[Response Error=-1: Internal server error Data=]");
    const Response<StringResponse> success(std::make_shared<StringResponse>());
    EXPECT_EQ(success.ToString(), "[Response Error= Data=ruvo::StringResponse]");
}

// --- Error on the wire ------------------------------------------------------------------------

TEST(ErrorWire, ZeroCodeAndStatusAreStillWritten)
{
    EXPECT_EQ(BytesOf(Error()), (Bytes {0x08, 0x00, 0x10, 0x00}));
    const auto read = ValueOf<std::shared_ptr<Error>>({0x08, 0xE7, 0x07, 0x10, 0xE7, 0x07});
    EXPECT_EQ(read->ErrorCode, 999);
    EXPECT_EQ(read->StatusCode, 999);
    EXPECT_EQ(BytesOf(*read), (Bytes {0x08, 0xE7, 0x07, 0x10, 0xE7, 0x07}));
}

TEST(ErrorWire, FacebookErrorWritesItsFieldFirst)
{
    FacebookError error;
    error.ErrorCode = 8000;
    error.StatusCode = 400;
    error.FacebookErrorCode = 190;
    const Bytes expected = {0xA2, 0x06, 0x03, 0x08, 0xBE, 0x01, 0x08, 0xC0, 0x3E, 0x10, 0x90, 0x03};
    EXPECT_EQ(BytesOf(std::shared_ptr<Error>(std::make_shared<FacebookError>(error))), expected);
}

TEST(ErrorWire, FacebookFieldAfterTheBaseFieldsStillReadsAsAFacebookError)
{
    // 1: 8001; 2: 403; 3: "m"; 4: "s"; then 100: {1: 7}.
    const Bytes bytes
        = {0x08, 0xC1, 0x3E, 0x10, 0x93, 0x03, 0x1A, 0x01, 'm', 0x22, 0x01, 's', 0xA2, 0x06, 0x02, 0x08, 0x07};
    const auto read = ValueOf<std::shared_ptr<Error>>(bytes);
    const auto* facebook = dynamic_cast<const FacebookError*>(read.get());
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(facebook->ErrorCode, 8001);
    EXPECT_EQ(facebook->StatusCode, 403);
    EXPECT_EQ(facebook->Message, "m");
    EXPECT_EQ(facebook->StackTrace, "s");
    EXPECT_EQ(facebook->FacebookErrorCode, 7);
    EXPECT_EQ(facebook->ToString(), "8001: m\ns");

    // Inside an envelope too.
    Bytes envelope = {0x0A, static_cast<std::uint8_t>(bytes.size())};
    envelope.insert(envelope.end(), bytes.begin(), bytes.end());
    const auto response = ValueOf<Response<>>(envelope);
    EXPECT_NE(dynamic_cast<const FacebookError*>(response.Error.get()), nullptr);
}

TEST(ErrorWire, AnErrorOfAnUnknownSubclassIsRefused)
{
    class OtherError : public Error { };
    const OtherError other;
    EXPECT_EQ(WriteWire(static_cast<const Error&>(other)).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
}

TEST(ErrorWire, ErrorMapRefusesMissingAndRepeatedKeys)
{
    struct Holder {
        std::optional<ErrorMap> Errors;
        static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Holder::Errors)); }
    };
    Holder holder;
    holder.Errors = ErrorMap {{"q", Errors::General::EntityNotFound()}};
    const Bytes bytes = BytesOf(holder);
    const auto read = ValueOf<Holder>(bytes);
    ASSERT_TRUE(read.Errors);
    EXPECT_EQ(read.Errors->at("q")->ErrorCode, -3);

    Bytes repeated = bytes;
    repeated.insert(repeated.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(ReadWire<Holder>(repeated).Error.Kind, wire::WireErrorKind::DuplicateKey);
    EXPECT_EQ(ReadWire<Holder>(Bytes {0x0A, 0x04, 0x12, 0x02, 0x08, 0x01}).Error.Kind, wire::WireErrorKind::NullKey);
}

// --- Records beside the envelope ---------------------------------------------------------------

TEST(UnauthorizedResponse, ReadsTheBanAndRefusesAnUnknownType)
{
    const auto permanent = ValueOf<UnauthorizedResponse>({0x08, 0x01});
    EXPECT_EQ(permanent.Type, UnauthorizedRequestType::UserIsBanned);
    EXPECT_FALSE(permanent.ExpiresOn);
    EXPECT_EQ(ReadWire<UnauthorizedResponse>(Bytes {0x08, 0x03}).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<UnauthorizedRequestType>(Bytes {0x08, 0x03}).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(WriteWire(UnauthorizedResponse {static_cast<UnauthorizedRequestType>(3), std::nullopt}).Error.Kind,
        wire::WireErrorKind::UnknownEnumValue);

    UnauthorizedResponse temporary {UnauthorizedRequestType::DeviceIsBanned, DateTime(2024, 1, 2, 0, 0, 0)};
    const auto read = ValueOf<UnauthorizedResponse>(BytesOf(temporary));
    EXPECT_EQ(read.Type, UnauthorizedRequestType::DeviceIsBanned);
    EXPECT_EQ(read.ExpiresOn, temporary.ExpiresOn);
}

TEST(UnauthorizedResponse, BanChoosesTheSessionsEntry)
{
    const DateTime until(2024, 1, 2);
    using T = UnauthorizedRequestType;
    EXPECT_EQ(BanError({T::UserIsBanned, until}), Errors::Sessions::UserIsTemporarilyBannedFromGame());
    EXPECT_EQ(BanError({T::UserIsBanned, std::nullopt}), Errors::Sessions::UserIsPermanentlyBannedFromGame());
    EXPECT_EQ(BanError({T::DeviceIsBanned, until}), Errors::Sessions::DeviceIsTemporarilyBannedFromGame());
    EXPECT_EQ(BanError({T::DeviceIsBanned, std::nullopt}), Errors::Sessions::DeviceIsPermanentlyBannedFromGame());
    EXPECT_EQ(BanError({T::Generic, until}), nullptr);
}

TEST(ResponseVersion, WithoutValueIsAnEmptyMessage)
{
    EXPECT_TRUE(BytesOf(ResponseVersion {}).empty());
    EXPECT_FALSE(ValueOf<ResponseVersion>({}).Value);
    EXPECT_EQ(ValueOf<ResponseVersion>(BytesOf(ResponseVersion {"v7"})).Value, "v7");
}

TEST(HeartbeatResponse, WritesTimeAlwaysAndTextsWhenPresent)
{
    HeartbeatResponse heartbeat;
    heartbeat.Time = DateTime::UnixEpoch();
    heartbeat.Version = "1.2";
    // 1: the epoch (an empty nested date-time); 3: "1.2".
    const Bytes expected = {0x0A, 0x00, 0x1A, 0x03, '1', '.', '2'};
    EXPECT_EQ(BytesOf(heartbeat), expected);
    const auto read = ValueOf<HeartbeatResponse>(expected);
    EXPECT_EQ(read.Time, DateTime::UnixEpoch());
    EXPECT_FALSE(read.MachineName);
    EXPECT_EQ(read.Version, "1.2");
}

TEST(Response, EnvelopeTypesHaveTheirKeys)
{
    EXPECT_EQ(wire::KeyOf<Error>, 26);
    EXPECT_EQ(wire::KeyOf<FacebookError>, 26);
    EXPECT_EQ(wire::KeyOf<Response<>>, 90);
    EXPECT_EQ(wire::KeyOf<Response<StringResponse>>, 98);
    EXPECT_EQ(wire::KeyOf<Response<UnauthorizedResponse>>, 558);
    EXPECT_EQ(wire::KeyOf<Response<HeartbeatResponse>>, 88);
    EXPECT_EQ(wire::KeyOf<UnauthorizedRequestType>, 567);
    EXPECT_EQ(wire::KeyOf<ResponseVersion>, 570);
    EXPECT_EQ((wire::KeyOf<KeyValuePair<std::string, ErrorPtr>>), 1292);
}

} // namespace
} // namespace ruvo
