/*
 * Covers the turn request's validation messages, its wire bytes and the parsing of its state
 * version. The byte tests run both ways, from a filled request to hex and back, because the rolls
 * change shape on the wire: a list in memory, keyed entries in field 6. The failure cases feed
 * hand-written bytes to the reader and check the kind of error.
 */
#include "core/games/TurnCreateRequest.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

using namespace testing;
using Messages = std::vector<std::string>;

// Compared as exact text, including the double space before "turn", so it must change together
// with the message in IsValid.
constexpr const char* StateError = "ClientGameState cannot be null when the  turn is not a resign or decline.";
constexpr const char* GameIdError = "GameId is required";

TEST(TurnCreateRequest, ValidationMessagesInOrder)
{
    struct Case {
        bool withState;
        std::optional<std::string> gameId;
        bool declined;
        bool resigned;
        Messages expected;
    };
    // Either flag alone excuses a missing state, but neither excuses a missing game id. An empty
    // id and an absent one give the same message, and when both errors apply the state comes
    // first.
    const Case cases[] = {
        {true, "g", false, false, {}},
        {false, "g", false, true, {}},
        {false, "g", true, false, {}},
        {false, "g", false, false, {StateError}},
        {true, "", false, false, {GameIdError}},
        {false, std::nullopt, false, false, {StateError, GameIdError}},
        {false, std::nullopt, false, true, {GameIdError}},
    };
    for (const auto& c : cases) {
        TurnCreateRequest request;
        if (c.withState) {
            request.State = std::make_shared<ClientGameState>();
        }
        request.GameId = c.gameId;
        request.Declined = c.declined;
        request.Resigned = c.resigned;
        ValidationResult result = request.IsValid();
        // The game id is printed on failure, with "(null)" telling an absent id from an empty one.
        EXPECT_EQ(result.Messages, c.expected) << c.gameId.value_or("(null)");
        EXPECT_EQ(result.IsValid, c.expected.empty());
    }
}

TEST(TurnCreateRequest, NewRequestWritesItsFlagsOnly)
{
    // The user id and the seven flags are written even when zero or false; the absent strings,
    // state and rolls add nothing.
    EXPECT_EQ(BytesOf(TurnCreateRequest {}), Hex("10 00 18 00 38 00 40 00 48 00 50 00 58 00 70 00"));
}

TEST(TurnCreateRequest, RollsTravelAsEntriesByPosition)
{
    TurnCreateRequest request;
    // Tag 32 is field 6. The first entry is 8 bytes long: key 0 (08 00), then a four-byte roll (12
    // 04 08 01 10 00). The last list is empty on purpose: its key must still travel, or the list
    // would come back one place shorter.
    request.Rolls = std::vector<std::vector<Roll>> {{Roll {1, false}}, {Roll {2, true}}, {}};
    Bytes bytes = BytesOf(request);
    // Keys 0, 1, 2; the empty third roll writes its key alone.
    EXPECT_EQ(bytes,
        Hex("10 00 18 00 32 08 08 00 12 04 08 01 10 00 32 08 08 01 12 04 08 02 10 01 32 02 08 02 "
            "38 00 40 00 48 00 50 00 58 00 70 00"));
    EXPECT_EQ(ValueOf<TurnCreateRequest>(bytes).Rolls, request.Rolls);

    // A present but empty list is written like an absent one, so it reads back as null and the
    // difference is lost.
    request.Rolls = std::vector<std::vector<Roll>> {};
    Bytes empty = BytesOf(request);
    EXPECT_EQ(empty, BytesOf(TurnCreateRequest {}));
    EXPECT_FALSE(ValueOf<TurnCreateRequest>(empty).Rolls);
}

TEST(TurnCreateRequest, RollEntriesOutsideTheirPositionsFailTheRead)
{
    // One entry with key 3: there is no place 3 in a list of one roll.
    EXPECT_EQ(ReadWire<TurnCreateRequest>(Hex("32 02 08 03")).Error.Kind, wire::WireErrorKind::OutOfRange);
    // Key 0 twice.
    EXPECT_EQ(
        ReadWire<TurnCreateRequest>(Hex("32 02 08 00 32 02 08 00")).Error.Kind, wire::WireErrorKind::DuplicateKey);
}

TEST(TurnCreateRequest, StateVersionParsesUnsignedDecimalText)
{
    TurnCreateRequest request;
    EXPECT_FALSE(request.GetStateVersion());
    request.StateVersion = "";
    EXPECT_FALSE(request.GetStateVersion());
    request.StateVersion = "18";
    EXPECT_EQ(request.GetStateVersion(), 18u);
    // This is 2^64 - 1, the largest value that fits; the same number plus one is among the refused
    // texts below, next to a sign, a letter and a trailing space.
    request.StateVersion = "18446744073709551615";
    EXPECT_EQ(request.GetStateVersion(), 18446744073709551615u);
    for (const char* bad : {"x", "-1", "18446744073709551616", "1 "}) {
        request.StateVersion = bad;
        EXPECT_THROW(request.GetStateVersion(), std::invalid_argument) << bad;
    }
}

TEST(TurnCreateRequest, StateAndStringsRoundTrip)
{
    TurnCreateRequest request;
    request.GameId = "g";
    request.State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    request.StateVersion = "7";
    request.Accepted = true;
    request.GameEmoteCommodityKey = "e";
    TurnCreateRequest read = ValueOf<TurnCreateRequest>(BytesOf(request));
    EXPECT_EQ(read.GameId, "g");
    // The read state is a separate object, so its content is compared, and this assertion stops
    // the test before a null pointer is dereferenced.
    ASSERT_TRUE(read.State);
    EXPECT_TRUE(read.State->AreIdentical(*request.State));
    EXPECT_EQ(read.StateVersion, "7");
    EXPECT_TRUE(read.Accepted);
    EXPECT_EQ(read.GameEmoteCommodityKey, "e");
}

} // namespace
} // namespace ruvo
