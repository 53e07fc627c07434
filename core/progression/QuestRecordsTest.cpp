/*
 * Checks the wire form of the quest records byte by byte and by reading them back. The cases cover
 * what is left out when unset, polymorphic lists, sets, map entries with missing or repeated
 * parts, undeclared states and failed envelopes.
 */
#include "core/progression/Quests.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

TEST(QuestRecords, AQuestWithoutDatesWritesItsFlagsAndNoDateFields)
{
    QuestDto quest;
    quest.Key = "q1";
    quest.Objectives = std::vector<std::shared_ptr<Objective>> {};
    // A tag is the field number times 8 plus the wire type: 0x48 is field 9 and 0x58 is field 11,
    // both of type 0, and each 00 is false.
    EXPECT_EQ(BytesOf(quest), Concat({Delimited({0x0A}, Text("q1")), Hex("48 00 58 00")}))
        << "an empty objective list, no dates and no period write nothing; both flags are written";
    // An empty list leaves no trace in the bytes, so it comes back absent, not empty.
    EXPECT_FALSE(ValueOf<QuestDto>(BytesOf(quest)).Objectives.has_value());

    // The lists carry each family in its root form.
    auto objective = std::make_shared<QuestGroupCompletedObjective>();
    objective->Group = "spring";
    auto trigger = std::make_shared<QuestCompletedPrerequisite>();
    trigger->QuestKey = "q0";
    quest.Objectives = {objective};
    quest.Triggers = std::vector<std::shared_ptr<Prerequisite>> {trigger};
    quest.EnableDate = DateTime(2026, 1, 2);
    quest.RecurrencePeriod = TimeSpan(24, 0, 0);
    quest.Repeatable = true;
    const Bytes bytes = BytesOf(quest);
    // Field 11 is present although IsAssignable is still false; the unset fields 4, 5, 6 and 8 are
    // missing.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 2, 3, 7, 9, 10, 11}));
    auto back = ValueOf<QuestDto>(bytes);
    ASSERT_TRUE(back.Objectives && back.Objectives->size() == 1);
    // The list holds base pointers, so the cast proves that the reader rebuilt the derived class.
    auto* group = dynamic_cast<QuestGroupCompletedObjective*>(back.Objectives->front().get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Group, "spring");
    // The test never sets RequiredValue, so the 1 is the default surviving the round trip.
    EXPECT_EQ(group->RequiredValue, 1);
    ASSERT_TRUE(back.Triggers && back.Triggers->size() == 1);
    EXPECT_NE(dynamic_cast<QuestCompletedPrerequisite*>(back.Triggers->front().get()), nullptr);
    EXPECT_EQ(back.EnableDate, quest.EnableDate);
    EXPECT_EQ(back.RecurrencePeriod, quest.RecurrencePeriod);
    EXPECT_TRUE(back.Repeatable);
}

TEST(QuestRecords, StatusSetsIgnoreRepeatsAndProgressWritesZero)
{
    // Tag 0x0A is field 1, sent twice with "a", and 0x12 is field 2. The repeat collapses in the
    // set.
    auto status = ValueOf<QuestStatusResponse>(
        Concat({Delimited({0x0A}, Text("a")), Delimited({0x0A}, Text("a")), Delimited({0x12}, Text("b"))}));
    EXPECT_EQ(status.Completed, (std::set<std::string> {"a"}));
    EXPECT_EQ(status.ReadyToClaim, (std::set<std::string> {"b"}));
    EXPECT_FALSE(status.Active.has_value());

    QuestProgressDto progress;
    progress.ObjectiveProgress = std::map<std::string, std::int32_t> {{"o", 0}};
    // Inside the entry, 10 00 is field 2 with value 0: a zero progress is written out, not
    // dropped.
    EXPECT_EQ(BytesOf(progress), Delimited({0x0A}, Concat({Delimited({0x0A}, Text("o")), Hex("10 00")})));

    // An entry without a value holds its key with none.
    auto activate = ValueOf<ActivateQuestsResponse>(Delimited({0x12}, Delimited({0x0A}, Text("q"))));
    ASSERT_TRUE(activate.Errors.has_value());
    ASSERT_EQ(activate.Errors->count("q"), 1u);
    EXPECT_EQ(activate.Errors->at("q"), nullptr);
}

TEST(QuestRecords, AMapEntryWithoutAKeyOrWithARepeatedKeyFailsTheWholeRead)
{
    // Tag 0x1A is field 3, the active map. The entry's value is a record of zero length, which
    // still counts as present.
    const Bytes entry = Delimited({0x1A}, Concat({Delimited({0x0A}, Text("q")), Delimited({0x12}, {})}));
    EXPECT_EQ(ValueOf<QuestStatusResponse>(entry).Active->count("q"), 1u);
    // Unlike the sets above, a map refuses a second entry with the same key.
    EXPECT_EQ(ReadWire<QuestStatusResponse>(Concat({entry, entry})).Error.Kind, WireErrorKind::DuplicateKey);
    EXPECT_EQ(
        ReadWire<QuestStatusResponse>(Delimited({0x1A}, Delimited({0x12}, {}))).Error.Kind, WireErrorKind::NullKey);
}

TEST(QuestRecords, StatesPassUncheckedAndAFailedEnvelopeWritesErrorAndFlagOnly)
{
    // The bytes are field 1 with the number 7, beyond the highest declared state, 3.
    EXPECT_EQ(ValueOf<QuestState>(Hex("08 07")), static_cast<QuestState>(7));

    auto failed = Response<>::Failure<QuestStatusResponse>(std::make_shared<Error>(5, "no", 500));
    EXPECT_EQ(FieldNumbers(BytesOf(failed)), (std::vector<std::uint32_t> {1, 2}));
}

} // namespace
} // namespace ruvo
