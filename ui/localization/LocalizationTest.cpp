/*
 * Exercises the text look-up from the raw table up to the components that show the texts. Most
 * tests replace the device locale or a language's table, call Initialize, and compare the answers
 * and the captured log. Initialize is called again wherever a key must be looked up afresh,
 * because the first answer for a key is kept. The component tests put fake elements in a game
 * world and check that they follow LocalizationsUpdatedEvent. The last fixture feeds overrides
 * through a scripted settings reply, so it needs the network and storage set-up as well.
 */
#include "core/common/messages/device/SettingGetResponse.h"
#include "game/model/TextResources.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkTestSupport.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "services/settings/SettingsTestSupport.h"
#include "ui/localization/LocalizationContent.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizeComponents.h"
#include "ui/localization/LocalizedTextPostProcessor.h"
#include "ui/localization/RollCategoryLocalizedNames.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Goes through the two lists instead of Set, so the pairs keep their order and duplicates would
// survive into the JSON. An empty argument makes a valid table without keys, which forces each
// look-up to miss.
std::string Table(const Texts& texts)
{
    LocalizationContent content;
    for (const auto& [key, value] : texts) {
        content.keys.push_back(key);
        content.values.push_back(value);
    }
    return content.ToJson();
}

// Has to match the path that the manager builds when it loads a table, or an override would go
// unnoticed.
std::string TablePath(const std::string& code)
{
    return "Localization/" + code + "/LocalizationContent";
}

// Initialize reads this locale only when it is given none itself and SetOverrideLanguage has not
// yet remembered one.
void UseDevice(const std::string& locale)
{
    auto device = std::make_shared<DeviceInfo>();
    device->Locale = locale;
    DeviceInfo::SetInstance(device);
}

class LocalizationTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The manager's state is process-wide, so what an earlier test left there has to go first.
        LocalizationManager::Reset();
        _updates = DomainEvents::RegisterDomainEventHandler<LocalizationsUpdatedEvent>(
            [this](const LocalizationsUpdatedEvent&) { ++Updates; });
        UseDevice("en_US");
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must not stay registered after the fixture is
        // gone.
        DomainEvents::UnregisterDomainEventHandler<LocalizationsUpdatedEvent>(*_updates);
        LocalizationManager::Reset();
        // The device is process-wide too and would carry its locale into the next test.
        DeviceInfo::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // Searches for a part of a message in everything captured since the test began, not just since
    // the last step.
    bool Logged(std::string_view text) const
    {
        for (const auto& entry : Logs.Entries())
            if (entry.second.find(text) != std::string::npos)
                return true;
        return false;
    }

    testing::CapturedLog Logs;
    // How many times LocalizationsUpdatedEvent was raised during the test; Initialize alone does
    // not raise it.
    int Updates = 0;

private:
    std::shared_ptr<GenericHandler<LocalizationsUpdatedEvent>> _updates;
};

TEST_F(LocalizationTest, LooksUpThemeVariantsThenPlainKeysThenTheEnglishDefault)
{
    // Each key covers one path: "Ones" has a plain text and an original-theme variant, "Twos" and
    // "Fours" only a plain text, "Threes" only the current theme's variant. The override lasts to
    // the end of the test, so the second Initialize reads the same table.
    TextResources::ScopedOverride english(TablePath("en"),
        Table({{"Ones", "plain ones"}, {"Ones[DAZU]", "classic ones"}, {"Twos", "plain twos"},
            {"Threes[PEM]", "pem threes"}, {"Fours", "plain fours"}}));
    LocalizationManager::Initialize();
    using LM = LocalizationManager;
    const std::optional<std::string> none;

    EXPECT_EQ(LM::GetString("Ones"), "classic ones") << "unthemed: the original theme's variant first";
    // The [PEM] expectations need a current theme other than Veo, as a themed request is treated
    // as unthemed there.
    EXPECT_EQ(LM::GetString("Threes", none, none, true), "pem threes");
    // The default "Twos" differs from the table's "plain twos", so the result shows which of the
    // two was taken.
    EXPECT_EQ(LM::GetString("Twos", "Twos", "comment", true), "Twos") << "a themed look-up never takes the plain key";
    EXPECT_TRUE(Logged("Localized value for key Twos[PEM] not found - this key needs to be localized for language en"));
    // Without a default the themed miss answers none, and that none is kept under the plain key
    // "Fours".
    EXPECT_EQ(LM::GetString("Fours", none, none, true), none);
    EXPECT_EQ(LM::GetString("Fours"), none) << "the first answer decides for both until Initialize";

    EXPECT_EQ(LM::GetString("Missing", "Shown", "comment"), "Shown");
    // A default without a translator comment is not used.
    EXPECT_EQ(LM::GetString("NoComment", "Shown", none), none);

    // Clears the kept answers and rebuilds the table. "Fours" is now asked unthemed first and
    // finds its plain text, while "Twos[PEM]", which existed only as an added default, is gone.
    LM::Initialize();
    EXPECT_EQ(LM::GetString("Fours"), "plain fours");
    EXPECT_EQ(LM::GetString("Twos", none, none, true), none) << "the added default went with the reload";
}

TEST_F(LocalizationTest, TheLanguageComesFromThePlayersChoiceOrTheLocale)
{
    struct Case {
        const char* Preference;
        const char* Locale;
        const char* Language;
        const char* Ones;
        const char* CurrentLocale;
    };
    // The stored preference beats the locale for the language but leaves CurrentLocale alone, as
    // the "fr" row shows. For "pt_BR" the language falls back and the locale stays, whereas a
    // locale of one character or none is itself replaced by "en_US".
    const Case cases[] = {
        {"", "de_DE", "de", "Einser", "de_DE"},
        {"fr", "de_DE", "fr", "As", "de_DE"},
        {"", "pt_BR", "en", "Ones", "pt_BR"}, // no table: English
        {"", "x", "en", "Ones", "en_US"},
        {"", "", "en", "Ones", "en_US"},
    };
    for (const auto& c : cases) {
        // An empty preference is written instead of deleted; Initialize treats both as no choice,
        // so a row does not inherit the language of the one before.
        OrvantaPlayerPrefs::SetString(LocalizationManager::OverrideLanguagePreference, c.Preference);
        UseDevice(c.Locale);
        LocalizationManager::Initialize();
        EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), c.Language) << c.Locale << "/" << c.Preference;
        EXPECT_EQ(LocalizationManager::CurrentLocale(), c.CurrentLocale) << c.Locale;
        // Reads a real text as well as the code, so a row fails if the language is set but its
        // table is not loaded.
        EXPECT_EQ(RollCategoryLocalizedNames::GetLocalizedName(RollCategory::Ones), c.Ones) << c.Locale;
    }
    EXPECT_TRUE(Logged("Failed to find localized string for language pt, will use English instead"));
    EXPECT_TRUE(Logged("Got a non ISO compliant device locale of 'x'"));
    EXPECT_TRUE(Logged("Failed to get device locale - defaulting to en_US"));

    // The settings screen's choice: stored, the table reloaded, the screens told.
    OrvantaPlayerPrefs::DeleteKey(LocalizationManager::OverrideLanguagePreference);
    // This locale is the one remembered at the first SetOverrideLanguage, and the test returns to
    // it further down.
    UseDevice("en_GB");
    LocalizationManager::Initialize();
    LocalizationManager::SetOverrideLanguage("de");
    EXPECT_EQ(OrvantaPlayerPrefs::GetString(LocalizationManager::OverrideLanguagePreference), "de");
    EXPECT_EQ(RollCategoryLocalizedNames::GetLocalizedName(RollCategory::SmallStraight), "Kleine Straße");
    EXPECT_EQ(Updates, 1);
    // None deletes the preference, so the language is cut from the remembered "en_GB" again and
    // becomes "en".
    LocalizationManager::SetOverrideLanguage(std::nullopt);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    // One event for each call that changed the choice.
    EXPECT_EQ(Updates, 2);
}

// One text, two cultures: numbers take the language's separators, alignment counts characters.
TEST_F(LocalizationTest, FormatsWithTheCurrentLanguagesCulture)
{
    // "{0,-8}" pads on the right to eight characters: "Zoë" gets five spaces, although its last
    // letter takes two bytes in UTF-8. "N0" and "N1" give grouped numbers with no decimals and
    // with one. The text of "Broken" has an unclosed placeholder.
    TextResources::ScopedOverride english(
        TablePath("en"), Table({{"Total", "{0,-8}|{1:N0} pts|{2:N1}"}, {"Broken", "{0"}}));
    TextResources::ScopedOverride french(TablePath("fr"), Table({{"Total", "{0,-8}|{1:N0} pts|{2:N1}"}}));
    struct Case {
        const char* Language;
        const char* Expected;
    };
    const Case cases[] = {
        {"en", "Zoë     |1,234,567 pts|2.5"},
        {"fr", "Zoë     |1\u202f234\u202f567 pts|2,5"},
    };
    for (const auto& c : cases) {
        // Only the first two characters select the language, so the made-up region does not
        // matter.
        LocalizationManager::Initialize(std::string(c.Language) + "_XX");
        EXPECT_EQ(LocalizationManager::GetFormattedString("Total", std::nullopt, std::nullopt, "Zoë", 1234567, 2.5),
            c.Expected)
            << c.Language;
    }
    // The loop ended in French, whose table here has no "Broken".
    LocalizationManager::Initialize("en_US");
    EXPECT_EQ(LocalizationManager::GetFormattedString("Broken", std::nullopt, std::nullopt, 1), "{0")
        << "a bad text is shown as it stands";
    EXPECT_TRUE(Logged("The text of key Broken cannot be formatted"));
    // With neither a table entry nor a default there is nothing to format, and the answer stays
    // none instead of becoming empty text.
    EXPECT_EQ(LocalizationManager::GetFormattedString("Absent", std::nullopt, std::nullopt, 1), std::nullopt);
    // The default is formatted like a table text. It needs a key of its own, because "Absent"
    // already has none as its kept answer.
    EXPECT_EQ(LocalizationManager::GetFormattedString("Absent2", "{0} left", "comment", 3), "3 left");
}

TEST_F(LocalizationTest, TextTablesAreCheckedWhenRead)
{
    struct Case {
        const char* Json;
        bool Table;
        Texts Expected;
        std::size_t Problems;
    };
    // A duplicate key is no problem and the later value wins. In the fourth row the key 7 is
    // skipped together with its value "B", and the null value makes "c" read as its own key, which
    // gives two problems. The last three rows are not tables at all: a list of the wrong type, a
    // JSON array instead of an object, and JSON that is cut off.
    const Case cases[] = {
        {R"({"keys": ["a", "b"], "values": ["A", "B"]})", true, {{"a", "A"}, {"b", "B"}}, 0},
        {R"({"keys": ["a", "a"], "values": ["first", "second"]})", true, {{"a", "second"}}, 0},
        {R"({"keys": ["a", "b"], "values": ["A"]})", true, {{"a", "A"}, {"b", "b"}}, 1}, // shows the key
        {R"({"keys": ["a", 7, "c"], "values": ["A", "B", null]})", true, {{"a", "A"}, {"c", "c"}}, 2},
        {R"({"keys": ["a"], "values": ["A", "extra"]})", true, {{"a", "A"}}, 1},
        {R"({"keys": "a"})", false, {}, 0},
        {R"(["a"])", false, {}, 0},
        {R"({"keys": ["a")", false, {}, 0},
    };
    for (const auto& c : cases) {
        auto content = LocalizationContent::Parse(c.Json);
        ASSERT_EQ(content.has_value(), c.Table) << c.Json;
        if (!content)
            continue;
        const auto read = content->Read();
        // Read returns a sorted map, so the expected pairs have to be listed in key order.
        EXPECT_EQ(Texts(read.begin(), read.end()), c.Expected) << c.Json;
        EXPECT_EQ(content->Problems.size(), c.Problems) << c.Json;
    }
    // Every shipped table reads without a problem.
    for (const char* code : {"en", "fr", "de"}) {
        auto text = TextResources::Load(TablePath(code));
        ASSERT_TRUE(text) << code;
        auto content = LocalizationContent::Parse(*text);
        ASSERT_TRUE(content) << code;
        EXPECT_TRUE(content->Problems.empty()) << code;
    }

    // A broken table of the language falls back to English; a missing English table keeps what was there.
    TextResources::ScopedOverride broken(TablePath("de"), std::string("not json"));
    // The text exists but does not parse, which takes the same way to English as a missing table.
    LocalizationManager::Initialize("de_DE");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    {
        // None as the override makes the resource absent for this block only.
        TextResources::ScopedOverride missing(TablePath("en"), std::nullopt);
        // Neither the language nor the fallback can be loaded now, so the manager logs the error
        // and leaves the English texts of the previous Initialize in place.
        LocalizationManager::Initialize("en_US");
        EXPECT_TRUE(Logged("Failed to find localization resources even for default language"));
    }
    // Asked without a default, so the answer can only come from the table that was kept.
    EXPECT_EQ(LocalizationManager::GetString("Ones"), "Ones");
}

TEST_F(LocalizationTest, SearchingTextAndMonthNames)
{
    LocalizationManager::Initialize("fr_FR");
    EXPECT_EQ(LocalizationManager::SwapSearchingText("Searching..."), "Recherche…");
    EXPECT_EQ(LocalizationManager::SwapSearchingText("Searching\u2026"), "Recherche…");
    // Without the dots it is not the searching text and comes back unchanged.
    EXPECT_EQ(LocalizationManager::SwapSearchingText("Searching"), "Searching");
    const DateTime august(2026, 8, 15);
    // The table holds "août"; the capital comes from the title-casing step.
    EXPECT_EQ(LocalizationManager::GetLocalizedMonth(august), "Août");
    LocalizationManager::Initialize("de_DE");
    // German names already start with a capital, and the two-byte "ä" has to come through whole.
    EXPECT_EQ(LocalizationManager::GetLocalizedMonth(DateTime(2026, 3, 1)), "März");
}

// The shipped English table has the texts that the login's busy indication, an alert's button and the first game's
// prompts ask for (the prompts with the theme's variant of their keys, the same English as the plain keys), so none
// falls back to a default with a warning.
TEST_F(LocalizationTest, TheEnglishTableHoldsTheTextsOfTheLoginAnAlertAndTheFirstGamesPrompts)
{
    LocalizationManager::Initialize("en_US");
    const std::optional<std::string> none;
    EXPECT_EQ(LocalizationManager::GetString("EmailLogin"), "Loading...");
    EXPECT_EQ(LocalizationManager::GetString("AlertDialogActionLabel"), "OK");
    for (const char* key :
        {"VeoTutorialLearnToRoll", "VeoTutorialTapToHold", "VeoTutorialRollAgain", "VeoTutorialTapToHoldAnotherFive",
            "VeoTutorialThirdRoll", "VeoTutorialSubmit", "VeoTutorialTakeAnotherTurn", "VeoTutorialNothingUseful",
            "VeoTutorialQuintara", "VeoTutorialLargeStraight1", "VeoTutorialLargeStraight2",
            "VeoTutorialLargeStraightSubmit", "VeoTutorialLeftSectionBonus1", "VeoTutorialLeftSectionBonus2",
            "VeoTutorialLeftSectionBonusSubmit", "VeoTutorialFullHouse"}) {
        // No default is passed, so a key missing from the shipped table answers none and fails the
        // check below.
        const auto themed = LocalizationManager::GetString(key, none, none, true);
        ASSERT_TRUE(themed.has_value()) << key;
        // Without this the unthemed call would get the kept themed answer, and the comparison
        // would pass without reading the plain key.
        LocalizationManager::Initialize("en_US");
        EXPECT_EQ(LocalizationManager::GetString(key), themed) << key;
    }
    EXPECT_FALSE(Logged("not found")) << "no text fell back to a default";
}

TEST_F(LocalizationTest, RollCategoryTextsInEnglishAndFrench)
{
    using N = RollCategoryLocalizedNames;
    // An empty English table makes each text below come from the defaults that the code passes,
    // not from the shipped file.
    TextResources::ScopedOverride emptyEnglish(TablePath("en"), Table({}));
    LocalizationManager::Initialize("en_US");
    struct Case {
        RollCategory Category;
        const char* Name;
        const char* Plural;
        const char* Subtitle;
        const char* Description;
        const char* Score;
    };
    // The columns follow the order of the accessors checked in the loop. An empty subtitle is
    // expected for "Ones" and "Two Pair". The last two rows are numbers cast to the enum, one
    // above and one below the valid categories, and they must give empty texts.
    const Case english[] = {
        {RollCategory::Ones, "Ones", "Ones", "", "Any number of Ones", "Score: Sum of Ones"},
        {RollCategory::FullHouse, "Full House", "Full Houses", "Full House", "A three of a kind and a pair",
            "Score: 25 points"},
        {RollCategory::Quintara, "Five of a Kind", "Five of a Kinds", "Five of a Kind", "All five of the same dice",
            "Score: 50 points"},
        {RollCategory::Chance, "Chance", "Chances", "Chance", "Any combination of dice", "Any combination of dice"},
        {RollCategory::TwoPair, "Two Pair", "Two Pairs", "", "Any two different pairs", "Score: 20 points"},
        {static_cast<RollCategory>(16), "", "", "", "", ""},
        {static_cast<RollCategory>(-1), "", "", "", "", ""},
    };
    for (const auto& c : english) {
        // Printed as a number, since the invalid categories have no name to show in a failure
        // message.
        const auto category = static_cast<int>(c.Category);
        EXPECT_EQ(N::GetLocalizedName(c.Category), c.Name) << category;
        EXPECT_EQ(N::GetLocalizedNamePlural(c.Category), c.Plural) << category;
        EXPECT_EQ(N::GetLocalizedSubtitle(c.Category), c.Subtitle) << category;
        EXPECT_EQ(N::GetLocalizedTooltipDescription(c.Category), c.Description) << category;
        EXPECT_EQ(N::GetLocalizedTooltipScore(c.Category), c.Score) << category;
    }
    EXPECT_EQ(N::GetLocalizedLargeScreenName(RollCategory::SmallStraight), "Small Straight");
    // Chance has no separate wording for large screens, so both calls must agree.
    EXPECT_EQ(N::GetLocalizedLargeScreenName(RollCategory::Chance), N::GetLocalizedName(RollCategory::Chance));
    // The defaults went into the table under the rows' keys, with the rows' comments.
    EXPECT_TRUE(Logged("Localized value for key FiveOfAKindSubtitle not found"));
    EXPECT_TRUE(Logged("Localized value for key ScoresreTipsScoreQuintara not found"));
    EXPECT_TRUE(Logged("Localized value for key SmallStraightTournament not found"));

    // Only the English table is overridden, so these texts come from the shipped French one.
    LocalizationManager::Initialize("fr_FR");
    EXPECT_EQ(N::GetLocalizedName(RollCategory::FourOfAKind), "Carré");
    EXPECT_EQ(N::GetLocalizedNamePlural(RollCategory::LargeStraight), "Grandes suites");
    EXPECT_EQ(N::GetLocalizedTooltipDescription(RollCategory::FullHouse), "Un brelan et une paire");
    EXPECT_EQ(N::GetLocalizedTooltipScore(RollCategory::FullHouse), "Score : 25 points");
    EXPECT_EQ(N::GetLocalizedSubtitle(RollCategory::Sixes), "");
    // The French table lacks this key, so the name passed in the code appears even though the
    // language is French.
    EXPECT_EQ(N::GetLocalizedName(RollCategory::Evens), "Evens") << "untranslated: the English default";
}

// The scene's side: elements the toolkit will provide, faked on plain components.
class FakeRichText final : public engine::Component, public IRichTextElement {
public:
    std::string Text;
    std::string GetText() const override { return Text; }
    void SetText(const std::string& text) override { Text = text; }
};
class FakePlainText final : public engine::Component, public IPlainTextElement {
public:
    std::string Text;
    std::string GetText() const override { return Text; }
    void SetText(const std::string& text) override { Text = text; }
};
class Bracket final : public LocalizedTextPostProcessor {
public:
    // The brackets show that the post-processor ran and that it ran once per update; a second pass
    // over its own output would give "[[".
    std::string PostProcess(const std::string& text) override { return "[" + text + "]"; }
};
class Upper final : public LocalizedTextPostProcessor {
public:
    std::string PostProcess(const std::string& text) override
    {
        // Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
        // negative values, which the bytes of UTF-8 letters can be. Those bytes stay as they are,
        // which is why "ß" survives in the German expectation below.
        std::string upper = text;
        for (auto& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }
};
class FakeImage final : public engine::Component, public IImageElement {
public:
    ImageHandle Image;
    void SetImage(ImageHandle image) override { Image = std::move(image); }
};

TEST_F(LocalizationTest, TextComponentsFillTheirElementsAndFollowTheLanguage)
{
    LocalizationManager::Initialize("en_US");
    auto& object = World().CreateGameObject("Label");
    auto& rich = object.AddComponent<FakeRichText>();
    // Must be replaced, because the key set below has a text in the table.
    rich.Text = "Scene text";
    object.AddComponent<Bracket>();
    object.AddComponent<Upper>();
    auto& localize = object.AddComponent<LocalizeRichText>();
    localize.localizationKey = "FullHouse";
    auto& untranslated = World().CreateGameObject("Untranslated");
    untranslated.AddComponent<FakeRichText>().Text = "Authored";
    auto& missing = untranslated.AddComponent<LocalizeRichText>();
    missing.localizationKey = "NotInTables";
    // With a comment the authored text can serve as the English default, so it stays on screen and
    // enters the table.
    missing.localizationContext = "a comment";
    auto& plain = World().CreateGameObject("Plain");
    plain.AddComponent<FakePlainText>().Text = "Authored";
    plain.AddComponent<LocalizeText>().localizationKey = "NoSuchKey"; // no comment: no text
    auto& wrong = World().CreateGameObject("Wrong");
    wrong.AddComponent<FakeRichText>();
    // The wrong pairing on purpose: a plain-text component on an object that has only a rich-text
    // element. It must be reported in the log.
    wrong.AddComponent<LocalizeText>().localizationKey = "Ones";
    // Runs the frame in which the components fill their elements; the expectations below rely on
    // it.
    StepFrames(1);

    EXPECT_EQ(rich.Text, "[FULL HOUSE]") << "post-processors in their order";
    EXPECT_EQ(untranslated.GetComponent<FakeRichText>()->Text, "Authored");
    // Asked without a default, so the authored text must already have been stored by the
    // component.
    EXPECT_EQ(LocalizationManager::GetString("NotInTables"), "Authored") << "the scene's text joined the table";
    EXPECT_EQ(plain.GetComponent<FakePlainText>()->Text, "NoSuchKey") << "a key without text shows the key";
    EXPECT_TRUE(Logged("LocalizeText on Wrong has no plain text element but a rich-text one: use LocalizeRichText"));

    LocalizationManager::SetOverrideLanguage("de");
    // The German table uses the same words for this key, so a real change of text needs another
    // key.
    EXPECT_EQ(rich.Text, "[FULL HOUSE]");
    localize.localizationKey = "LargeStraight";
    // The component reads its key again when the event arrives, so the new key takes effect
    // without a new component.
    DomainEvents::Raise(LocalizationsUpdatedEvent {});
    EXPECT_EQ(rich.Text, "[GROßE STRAßE]");

    // The following frame completes the destruction before the event is raised.
    World().Destroy(&object);
    StepFrames(1);
    DomainEvents::Raise(LocalizationsUpdatedEvent {}); // nothing reaches the destroyed component
}

TEST_F(LocalizationTest, ImagesFollowTheLanguageWhileEnabled)
{
    struct Images final : IImageResources {
        std::map<std::string, ImageHandle> Known;
        ImageHandle LoadImage(const std::string& name) override
        {
            auto found = Known.find(name);
            // A null handle means that there is no such image, and the component then uses its
            // DefaultImage.
            return found == Known.end() ? nullptr : found->second;
        }
    };
    auto images = std::make_shared<Images>();
    // The integers only make two distinct handles; the expectations compare which handle was set.
    const auto english = std::make_shared<int>(1);
    const auto fallback = std::make_shared<int>(2);
    images->Known["Logo_en"] = english;
    CommonServiceFactory::Register<IImageResources>(images);
    LocalizationManager::Initialize("en_US");

    auto& object = World().CreateGameObject("Logo");
    // Kept inactive while the components are added, so that the name format and default image are
    // in place before the component is first enabled.
    object.SetActive(false);
    auto& image = object.AddComponent<FakeImage>();
    auto& localize = object.AddComponent<LocalizeImage>();
    localize.imageNameFormat = "Logo_{0}";
    localize.DefaultImage = fallback;
    object.SetActive(true);
    EXPECT_EQ(image.Image, english);

    // "Logo_{0}" becomes "Logo_fr", which is not among the known images.
    LocalizationManager::SetOverrideLanguage("fr");
    EXPECT_EQ(image.Image, fallback);
    EXPECT_TRUE(Logged("Image named Logo_fr not found"));

    localize.SetEnabled(false);
    LocalizationManager::SetOverrideLanguage("en");
    EXPECT_EQ(image.Image, fallback) << "disabled: not listening";
    // Enabling reads the current language again, so the change missed while disabled is made up
    // for.
    localize.SetEnabled(true);
    EXPECT_EQ(image.Image, english);
    // The registration is process-wide and would outlast this test.
    CommonServiceFactory::Unregister<IImageResources>();
}

class ServerOverridesTest : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // Process-wide switch, turned on again in TearDown.
        OrvantaServices::IsFilePersistenceEnabled = false;
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        StepFrames(1);
    }
    void TearDown() override
    {
        // The settings object goes first, with a frame to finish its destruction, while the
        // services and the storage are still up.
        World().Destroy(&Settings->GetGameObject());
        Frames(1);
        OrvantaServices::IsInitialized = false;
        LocalizationManager::Reset();
        LocalStorage::ShutDown({});
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }
    // Set by the test body and destroyed in TearDown, so each test of this fixture has to assign
    // it.
    ConfigManagerV2* Settings = nullptr;
};

// The server replaces single texts; a text already shown keeps its answer until the next Initialize.
TEST_F(ServerOverridesTest, OverridesArriveWithTheSettings)
{
    // This fixture's SetUp does not reset the manager, so the test starts from a fresh state
    // itself.
    LocalizationManager::Reset();
    LocalizationManager::Initialize("en_US");
    // Asked before the overrides arrive on purpose, which fixes the answer for the check further
    // down.
    EXPECT_EQ(LocalizationManager::GetString("Ones"), "Ones");
    int updates = 0;
    auto handler = DomainEvents::RegisterDomainEventHandler<LocalizationsUpdatedEvent>(
        [&](const LocalizationsUpdatedEvent&) { ++updates; });

    // The reply must be in place before the settings manager exists, as it is fetched during the
    // frames below. The overrides are a JSON object inside one setting's text.
    Http->Set("config",
        testing::ScriptedHttp::Protobuf(nettest::SettingsReply(
            {{"string_overrides", R"({"Ones": "Aces", "Twos": "Deuces", "Threes[DAZU]": "Treys"})"}})));
    Settings = &World().CreateGameObject("Singletons").AddComponent<ConfigManagerV2>();
    OrvantaServices::IsInitialized = true;
    Frames(10);
    ASSERT_TRUE(LocalizationManager::HasConfigStringsInitialized());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(LocalizationManager::GetString("Twos"), "Deuces");
    // The unthemed look-up reads the "[DAZU]" key first, so overriding that variant is enough to
    // change the text.
    EXPECT_EQ(LocalizationManager::GetString("Threes"), "Treys");
    EXPECT_EQ(LocalizationManager::GetString("Ones"), "Ones") << "answered before the override";

    // An empty object removes the overrides. The first such reply still raises the event because
    // there were some before; the second finds none before and none now, and stays silent.
    Http->Set("config", testing::ScriptedHttp::Protobuf(nettest::SettingsReply({{"string_overrides", "{}"}})));
    Settings->DownloadSettings();
    Frames(10);
    EXPECT_EQ(updates, 2) << "the overrides went away: screens are told";
    Settings->DownloadSettings();
    Frames(10);
    EXPECT_EQ(updates, 2);

    // The localized setting defaults are read through the localization.
    EXPECT_EQ(ConfigConstants::IncentivizedVideo::ButtonTextOverride::ButtonType::Maze.Default(), "Watch an Ad");
    // The handler refers to the local counter, so it must be removed before the test returns.
    DomainEvents::UnregisterDomainEventHandler<LocalizationsUpdatedEvent>(*handler);
}

} // namespace
} // namespace ruvo
