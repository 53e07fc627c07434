#include "core/common/messages/BatchedRequest.h"

#include "core/common/errors/Errors.h"
#include "core/common/messages/BatchedResponse.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(BatchedRequest, BodyBytesTravelOneFieldPerByte)
{
    BatchedRequest request;
    request.Method = HttpMethod::Post;
    request.Content = ByteList {0x08, 0x96};
    // 2: Post; 3: 0x08; 3: 0x96 (two-byte varint).
    EXPECT_EQ(BytesOf(request), (Bytes {0x10, 0x02, 0x18, 0x08, 0x18, 0x96, 0x01}));

    // Packed: one length-delimited field 3 holding both varints.
    const auto packed = ValueOf<BatchedRequest>({0x1A, 0x03, 0x08, 0x96, 0x01});
    ASSERT_TRUE(packed.Content);
    EXPECT_EQ(*packed.Content, (ByteList {0x08, 0x96}));

    // Packed and unpacked runs append to one list.
    const auto mixed = ValueOf<BatchedRequest>({0x18, 0x01, 0x1A, 0x02, 0x02, 0x03, 0x18, 0x04});
    EXPECT_EQ(*mixed.Content, (ByteList {1, 2, 3, 4}));
}

TEST(BatchedRequest, EmptyAndAbsentBodiesAreTheSameOnTheWire)
{
    BatchedRequest empty;
    empty.Content = ByteList {};
    const Bytes bytes = BytesOf(empty);
    // Get is still written, as 0.
    EXPECT_EQ(bytes, (Bytes {0x10, 0x00}));
    EXPECT_FALSE(ValueOf<BatchedRequest>(bytes).Content);
    EXPECT_EQ(BytesOf(BatchedRequest {}), bytes);
}

TEST(BatchedRequest, AnElementThatIsNoByteFailsTheRead)
{
    EXPECT_EQ(ReadWire<BatchedRequest>(Bytes {0x18, 0x80, 0x02}).Error.Kind, wire::WireErrorKind::Overflow);
    EXPECT_EQ(ReadWire<BatchedRequest>(Bytes {0x1A, 0x02, 0x80, 0x02}).Error.Kind, wire::WireErrorKind::Overflow);
}

TEST(BatchedRequest, RoundTripsRouteAndMaps)
{
    BatchedRequest request;
    request.MethodName = "games/turn";
    request.Method = HttpMethod::Put;
    request.Content = ByteList {0x00, 0x7F, 0xFF};
    request.Headers = InsertionOrderedMap<std::string, std::string> {{"X-Orvanta-Encrypted", "true"}};
    request.QueryParams = InsertionOrderedMap<std::string, std::string> {{"b", ""}, {"a", "1"}};
    const Bytes bytes = BytesOf(request);
    const auto read = ValueOf<BatchedRequest>(bytes);
    EXPECT_EQ(read.MethodName, request.MethodName);
    EXPECT_EQ(read.Method, HttpMethod::Put);
    EXPECT_EQ(read.Content, request.Content);
    EXPECT_EQ(read.Headers, request.Headers);
    EXPECT_EQ(read.QueryParams, request.QueryParams);
    EXPECT_EQ(BytesOf(read), bytes);

    // A header entry without a key, or a key given twice, fails the whole read.
    EXPECT_EQ(ReadWire<BatchedRequest>(Bytes {0x22, 0x03, 0x12, 0x01, 'v'}).Error.Kind, wire::WireErrorKind::NullKey);
    const Bytes entry = {0x22, 0x03, 0x0A, 0x01, 'k'};
    Bytes twice = entry;
    twice.insert(twice.end(), entry.begin(), entry.end());
    EXPECT_EQ(ReadWire<BatchedRequest>(twice).Error.Kind, wire::WireErrorKind::DuplicateKey);
}

TEST(BatchedRequest, MethodOutsideTheEnumerationFailsBothWays)
{
    BatchedRequest request;
    request.Method = static_cast<HttpMethod>(6);
    Bytes out;
    wire::ProtoWriter writer(out);
    wire::WriteTopLevel(writer, request);
    EXPECT_EQ(writer.Error().Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<BatchedRequest>(Bytes {0x10, 0x06}).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(wire::EnumToString(HttpMethod::Delete), "Delete");
    // Written by itself: field 1.
    EXPECT_EQ(BytesOf(HttpMethod::Patch), (Bytes {0x08, 0x05}));
}

TEST(BatchedRequest, BatchBodyIsATopLevelListOfEntries)
{
    BatchedRequest first;
    first.MethodName = "a";
    BatchedRequest second;
    second.Method = HttpMethod::Post;
    second.Content = ByteList {0x01};
    const std::vector<BatchedRequest> body = {first, second};
    const Bytes expected = {0x0A, 0x05, 0x0A, 0x01, 'a', 0x10, 0x00, 0x0A, 0x04, 0x10, 0x02, 0x18, 0x01};
    EXPECT_EQ(BytesOf(body), expected);
    const auto read = ValueOf<std::vector<BatchedRequest>>(expected);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].MethodName, "a");
    EXPECT_EQ(read[1].Content, second.Content);
}

TEST(BatchedResponse, CarriesOneReplyBodyPerCallInOrder)
{
    BatchedResponse response;
    EXPECT_TRUE(response.IsSuccess);
    response.Data = std::vector<Bytes> {{0x10, 0x01}, {}};
    // 2: true; 101: "10 01"; 101: empty.
    const Bytes expected = {0x10, 0x01, 0xAA, 0x06, 0x02, 0x10, 0x01, 0xAA, 0x06, 0x00};
    EXPECT_EQ(BytesOf(response), expected);

    const auto read = ValueOf<BatchedResponse>(expected);
    ASSERT_TRUE(read.Data);
    ASSERT_EQ(read.Data->size(), 2u);
    // Each entry is a call's own envelope.
    EXPECT_TRUE(ValueOf<Response<>>((*read.Data)[0]).Succeeded());
    EXPECT_TRUE((*read.Data)[1].empty());

    BatchedResponse failed;
    failed.Error = Errors::General::InternalServerError();
    failed.IsSuccess = false;
    const auto readFailed = ValueOf<BatchedResponse>(BytesOf(failed));
    EXPECT_FALSE(readFailed.Data);
    EXPECT_EQ(readFailed.Error->ErrorCode, -1);
    EXPECT_FALSE(readFailed.Succeeded());
}

TEST(BatchedRequest, ObjectsOfADerivedClassAreRefused)
{
    struct DerivedRequest : BatchedRequest { };
    struct DerivedResponse : BatchedResponse { };
    const DerivedRequest request;
    const DerivedResponse response;
    Bytes requestBytes;
    Bytes responseBytes;
    wire::ProtoWriter requestWriter(requestBytes);
    wire::WriteTopLevel(requestWriter, static_cast<const BatchedRequest&>(request));
    EXPECT_EQ(requestWriter.Error().Kind, wire::WireErrorKind::UnexpectedSubtype);
    wire::ProtoWriter responseWriter(responseBytes);
    wire::WriteTopLevel(responseWriter, static_cast<const BatchedResponse&>(response));
    EXPECT_EQ(responseWriter.Error().Kind, wire::WireErrorKind::UnexpectedSubtype);
    EXPECT_TRUE(BatchedRequest().IsValid().IsValid);
}

TEST(BatchedRequest, KeysOfTheBatchTypes)
{
    EXPECT_EQ(wire::KeyOf<BatchedRequest>, 85);
    EXPECT_EQ(wire::KeyOf<BatchedResponse>, 86);
    EXPECT_EQ(wire::KeyOf<HttpMethod>, 89);
    EXPECT_EQ((wire::KeyOf<KeyValuePair<std::string, std::string>>), 1274);
}

} // namespace
} // namespace ruvo
