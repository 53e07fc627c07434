/*
 * Builds records from small hand-written property maps and checks the fields, the error text and
 * the callbacks, then checks how template ids select popup types. The main test is a table whose
 * maps are each given to both templates, since they share one reader and differ mainly in how they
 * treat the expiration. The other tests cover the texts and links, the null map, the order of the
 * dismiss callbacks and the lookup of single properties. No scene or engine world is needed.
 */
#include "features/messaging/InAppMessagePopupDtos.h"

#include "features/messaging/InAppMessageExtension.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using Properties = InAppMessageTemplateProperties;

// Makes a value that holds a std::string, the one type the record reader accepts; a bool or an
// integer would be ignored.
engine::Value Text(const char* text)
{
    return engine::Value(std::string(text));
}

// What both records make of a property map: the flags (text in any case, blanks around it; another type is
// ignored), the label (another type reads as absent), the expiration, and the first key that does not parse.
TEST(InAppMessagePopupDtos, RecordsReadFlagsTextsAndExpirationFromTheTemplateProperties)
{
    // The moment 1420117509 stands for: 1420070400 is midnight of 2015-01-01 UTC, and the
    // remaining 47109 seconds are 13 hours, 5 minutes and 9 seconds.
    const DateTime expiry(2015, 1, 1, 13, 5, 9, 0, DateTimeKind::Utc);
    // The initial values repeat the defaults of a fresh record, so a case spells out only what its
    // map changes, up to the last field that differs. An empty Failure means both records must be
    // built; otherwise it is the key the error has to name.
    struct Case {
        const char* Name;
        Properties Map;
        bool Close = true;
        bool Cta1 = true;
        bool Cta2 = false;
        const char* Cta1Text = "";
        bool ConfirmExpires = false;
        bool StandardExpires = false;
        const char* Failure = "";
    };
    // The fields are positional: after the map come the close button, the two call-to-action
    // flags, the first label, then whether the confirm and the standard record expire. The two
    // expiration failures differ in kind: one has a character left over after the digits, the
    // other is a clean number above the int32 limit of 2147483647.
    const Case cases[] {
        {"empty map: the defaults", {}},
        {"flags in any case, with blanks",
            {{"has_close_button", Text(" FALSE ")}, {"has_cta_button_1", Text("fAlse")},
                {"has_cta_button_2", Text("True")}},
            false, false, true},
        {"flags and texts of another type are ignored",
            {{"has_cta_button_2", engine::Value(true)}, {"cta_button_1_text", engine::Value(std::int64_t {5})}}},
        {"labels", {{"cta_button_1_text", Text("Play now")}}, true, true, false, "Play now"},
        {"an expiration without has_timer counts down only on the standard template",
            {{"expiration_date", Text("1420117509")}}, true, true, false, "", false, true},
        {"has_timer turns the confirm template's expiration on",
            {{"expiration_date", Text(" 1420117509 ")}, {"has_timer", Text("True")}}, true, true, false, "", true,
            true},
        {"a flag that is no truth value", {{"has_cta_button_1", Text("yes")}}, true, true, false, "", false, false,
            "has_cta_button_1"},
        {"an expiration that is no number", {{"expiration_date", Text("1420117509x")}}, true, true, false, "", false,
            false, "expiration_date"},
        {"an expiration beyond an int32", {{"expiration_date", Text("99999999999")}}, true, true, false, "", false,
            false, "expiration_date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string confirmError;
        std::string standardError;
        // Empty callbacks are allowed; the records are only read here, never shown or dismissed.
        const auto confirm = InAppMessagePopupConfirmDto::Create(&c.Map, {}, {}, confirmError);
        const auto standard = InAppMessagePopupStandardDto::Create(&c.Map, {}, {}, standardError);
        if (*c.Failure) {
            EXPECT_EQ(confirm, nullptr);
            EXPECT_EQ(standard, nullptr);
            // Only the key is looked for, so the wording around it may change without breaking the
            // test.
            EXPECT_NE(confirmError.find(c.Failure), std::string::npos) << confirmError;
            EXPECT_NE(standardError.find(c.Failure), std::string::npos) << standardError;
            continue;
        }
        ASSERT_NE(confirm, nullptr) << confirmError;
        ASSERT_NE(standard, nullptr) << standardError;
        // Both pointers are cast to the shared base so the list has one element type; these fields
        // must come out the same whichever template read the map.
        for (const InAppMessagePopupDtoBase* record : {static_cast<InAppMessagePopupDtoBase*>(confirm.get()),
                 static_cast<InAppMessagePopupDtoBase*>(standard.get())}) {
            EXPECT_EQ(record->HasCloseButton, c.Close);
            EXPECT_EQ(record->HasCTAButton1, c.Cta1);
            EXPECT_EQ(record->HasCTAButton2, c.Cta2);
            EXPECT_EQ(record->CTAButton1Text, c.Cta1Text);
            EXPECT_FALSE(record->ShowSimultaneously);
            EXPECT_FALSE(record->IsError);
        }
        // The templates part here: with a date but no "has_timer", the standard record expires and
        // the confirm record does not.
        EXPECT_EQ(confirm->HasExpirationTime, c.ConfirmExpires);
        EXPECT_EQ(standard->HasExpirationTime, c.StandardExpires);
        if (c.StandardExpires) {
            // Compared only when the map held a date, as the field otherwise keeps its default.
            EXPECT_EQ(standard->ExpirationTime, expiry);
        }
    }
}

TEST(InAppMessagePopupDtos, TheStandardRecordKeepsBannerAndSubscriptAndEveryRecordItsMessageAndLink)
{
    // These values differ from the field defaults, so a key that was not read would show up as a
    // failed check.
    const Properties map {{"has_banner", Text("true")}, {"bannner_title", Text("Big sale")},
        {"has_subscript", Text("TRUE")}, {"subscript_text", Text("Ends soon")}, {"message_text", Text("Hi")},
        {"deeplink_url", Text("veo://store")}, {"cta_button_2_deeplink", Text("veo://lobby")}};
    std::string error;
    const auto standard = InAppMessagePopupStandardDto::Create(&map, {}, {}, error);
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->HasBanner);
    EXPECT_EQ(standard->BannerTitle, "Big sale");
    EXPECT_TRUE(standard->HasSubscript);
    EXPECT_EQ(standard->SubscriptText, "Ends soon");
    EXPECT_EQ(standard->Message, "Hi");
    EXPECT_EQ(standard->DeeplinkUrl, "veo://store");
    EXPECT_EQ(standard->CTAButton2DeeplinkUrl, "veo://lobby");
    // Without a map only the defaults.
    const auto bare = InAppMessagePopupConfirmDto::Create(nullptr, {}, {}, error);
    // A null map is a valid input and not a failure, so a record must come back.
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->HasCloseButton);
    EXPECT_TRUE(bare->HasCTAButton1);
    EXPECT_FALSE(bare->HasCTAButton2);
    EXPECT_TRUE(bare->Message.empty());
}

// The record's own OnDismiss runs first, then the callback it was built with; OnShow is the show callback.
TEST(InAppMessagePopupDtos, DismissRunsTheRecordsOwnCallbackFirstAndShowRunsTheGivenOne)
{
    // Declared before the record, because the callbacks hold a reference to it and add to it in
    // the order they run.
    std::vector<std::string> calls;
    std::string error;
    const Properties map;
    auto record = InAppMessagePopupConfirmDto::Create(
        &map, [&](ViewModel*) { calls.emplace_back("shown"); },
        [&](const std::string& button) { calls.push_back("dismissed " + button); }, error);
    ASSERT_NE(record, nullptr);
    // Set after Create on purpose: the dismiss callback already exists by then and must still find
    // this one when it runs.
    record->OnDismiss = [&] { calls.emplace_back("own"); };
    record->OnShow.Invoke(nullptr);
    // One call runs both dismiss callbacks, but only the one given to Create receives the button
    // id, hence "own" and then "dismissed CTA2".
    record->OnDismissWithButtonId("CTA2");
    EXPECT_EQ(calls, (std::vector<std::string> {"shown", "own", "dismissed CTA2"}));
}

TEST(InAppMessageExtension, TheTemplateIdSelectsThePopupType)
{
    // The ids are matched exactly: other capitals, an empty id and an unknown name all select no
    // popup type, rather than falling back to the standard one.
    const std::pair<const char*, std::optional<PopupType>> cases[] {
        {"standard_interstitial", PopupType::InAppMessageStandard},
        {"test_trigger_template", PopupType::InAppMessageStandard},
        {"confirm_interstitial", PopupType::InAppMessageConfirm}, {"", std::nullopt},
        {"Confirm_Interstitial", std::nullopt}, {"carousel", std::nullopt}};
    for (const auto& [id, type] : cases) {
        InAppMessage message;
        message.TemplateId = id;
        EXPECT_EQ(InAppMessageExtension::GetPopupType(message), type) << id;
    }
    InAppMessage message;
    message.TemplateProperties["custom_image"] = Text("https://cdn.test/a.png");
    engine::Value value;
    EXPECT_TRUE(InAppMessageExtension::TryGetTemplateValue(message, "custom_image", value));
    EXPECT_EQ(value, Text("https://cdn.test/a.png"));
    // The value still holds the address from the lookup before, so only the answer tells that this
    // key is absent.
    EXPECT_FALSE(InAppMessageExtension::TryGetTemplateValue(message, "message_text", value));
}

} // namespace
} // namespace ruvo::ui
