/*
 * Builds the rich-text tags, names and number strings with which texts show commodities. The
 * sprite functions need a commodity manifest: they reduce a commodity key to a sprite key, look
 * that up in a fixed map and wrap the sprite's name in a tag. Names come from the manifest, except
 * for second-generation scratchers, which have a localized table here. A separate static array
 * remembers which commodity key fills each dynamic slot; CommoditySpritesheetBuilder writes it
 * when it paints an icon.
 */
#include "features/economy/commodities/CommodityStringHelper.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "services/economy/CommodityService.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("CommodityStringHelper");
}

// The look-up that creates the service on first use.
std::shared_ptr<GameCommodityService::Manifest> ManifestCreatingTheService()
{
    return CommonServiceFactory::GetService<GameCommodityService>().CommodityManifest();
}

// The look-up that takes a missing service like a missing manifest.
std::shared_ptr<GameCommodityService::Manifest> ManifestIfTheServiceExists()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<GameCommodityService>();
    return service ? service->CommodityManifest() : nullptr;
}

// Fills each "~" of the template with the next value.
std::string FillMarkers(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    // Walks the values in step with the markers. Inserted text is not scanned again, so a marker
    // character inside a value stays as it is.
    auto next = values.begin();
    for (char c : pattern) {
        if (c != '~') {
            out.push_back(c);
            continue;
        }
        // A marker without a value is logged and dropped, while the rest of the template is still
        // written. Surplus values are ignored without a message.
        if (next == values.end()) {
            Log()->Error("Text to format contains more value markers than values to place in the string");
            continue;
        }
        out += *next++;
    }
    return out;
}

// The sprites whose own colours are their look: a tint would spoil them.
bool KeepsItsColours(const std::string& spriteName)
{
    return spriteName == "BonusRolls" || spriteName == "Diamonds_Reward" || spriteName == "VanityFrames"
        || spriteName == "VanityDazu";
}

// One row per scratcher: the commodity key, then the localization key and English fallback for the
// singular and the plural. The plural has no comment of its own because GetScratcherV2NameByKey
// passes the same one for every row.
struct ScratcherNames {
    const char* Key;
    const char* SingularKey;
    const char* SingularEnglish;
    const char* SingularComment;
    const char* PluralKey;
    const char* PluralEnglish;
};

constexpr ScratcherNames ScratcherV2Names[] = {
    {"Scratcher.REZ-Scratcher", "REZScratcher", "Ruvo Master Scratcher", "Used on rez scratcher commodity name",
        "REZScratchers", "Ruvo Master Scratchers"},
    {"Scratcher.SuperScratcher", "SuperScratcher", "Super Scratcher", "Used on super scratcher commodity name",
        "SuperScratchers", "Super Scratchers"},
    {"Scratcher.MegaScratcher", "MegaScratcher", "Mega Scratcher", "Used on mega scratcher commodity name",
        "MegaScratchers", "Mega Scratchers"},
    {"Scratcher.CommonScratcher", "CommonScratcher", "Classic Scratcher", "Used on common scratcher commodity name",
        "CommonScratchers", "Common Scratchers"},
};

} // namespace

// Maps a sprite key to the name of its picture in the default sheet. Built once, on first use. A
// new entry needs a picture of that name in CommoditySpriteSheets, or its tag points to nothing
// there.
const std::map<std::string, std::string>& CommodityStringHelper::Sprites()
{
    static const std::map<std::string, std::string> sprites = [] {
        std::map<std::string, std::string> map;
        for (const char* same : {"EMPTY_DEPRECATED", "VanityDazu", "BonusRolls", "Maze.Currency", "VanityFrames",
                 "RankMaster", "Scratcher", "Scratcher.MegaScratcher", "Scratcher.SuperScratcher", "MisteryDazu",
                 "Snowflake", "TimeClock", "DieFace", "ScratcherV2", "EventCurrencyCrown", "EventCurrencyTrophy",
                 "TreeClimbToken", "Scratcher.REZ-Scratcher", "VanityDazu.GachaTokn"})
            map.emplace(same, same);
        for (int slot = 1; slot <= DynamicSlotCount; ++slot)
            map.emplace("DynamicCommodity_" + std::to_string(slot), "DynamicCommodity_" + std::to_string(slot));
        for (int rank = 0; rank <= 3; ++rank)
            for (int step = 1; step <= 6; ++step) {
                const auto name = "Rank_" + std::to_string(rank) + "_" + std::to_string(step);
                map.emplace(name, name);
            }
        // Several keys share one picture. EventCurrencyMoney points at the first dynamic slot, so
        // it shows whatever that slot holds at the time.
        const std::pair<const char*, const char*> renamed[] = {{"Achievements", "XP_Reward"},
            {"BonusRoll", "BonusRolls"}, {"BonusRoll+Rewards", "BonusRolls"}, {"BonusRoll_MatchOfTheDay", "BonusRolls"},
            {"BonusRoll_White", "BonusRolls"}, {"BonusRolls_White", "BonusRolls"}, {"Scratchers", "Scratcher"},
            {"Scratcher.CommonScratcher", "Scratcher"}, {"UnknownScratcher", "Scratcher"},
            {"EmptyScratcher", "Scratcher"}, {"XP", "XP_Reward"}, {"DiamondDazu", "Diamonds_Reward"},
            {"Stars", "XP_Reward"}, {"REZStar", "Star"}, {"EventCurrencyMoney", "DynamicCommodity_1"},
            {"Redeem.VanityDazu", "VanityDazu"}};
        for (const auto& [key, sprite] : renamed)
            map.emplace(key, sprite);
        return map;
    }();
    return sprites;
}

// One array for the whole process, with every slot empty at the start. An index here is one less
// than the number in the slot's sprite name.
std::array<CommodityStringHelper::Key, CommodityStringHelper::DynamicSlotCount>& CommodityStringHelper::Slots()
{
    static std::array<Key, DynamicSlotCount> slots;
    return slots;
}

std::string CommodityStringHelper::PlainSpriteTag(const std::string& spriteName)
{
    return FillMarkers("<sprite name=\"~\">", {spriteName});
}

std::string CommodityStringHelper::Sized(std::string tag, std::optional<std::int32_t> size)
{
    if (!size)
        return tag;
    return Format("<size={0}>{1}</size>", *size, tag);
}

// Has three outcomes: no value when the key or the manifest is missing, an empty string with a
// warning when no picture is known, and otherwise the tag. Callers that join strings need to
// handle the first case themselves.
std::optional<std::string> CommodityStringHelper::GetSprite(
    const Key& commodityKey, const Key& tower, std::optional<std::int32_t> size)
{
    // Fetched before the key is checked, so even a call with a null key creates the service.
    const auto manifest = ManifestCreatingTheService();
    if (!commodityKey || !manifest)
        return std::nullopt;
    const auto spriteKey = GetSpriteKey(*commodityKey, tower, manifest);
    const auto found = Sprites().find(spriteKey);
    if (found == Sprites().end()) {
        Log()->Warn("Could not find commodity: " + spriteKey);
        return std::string();
    }
    return Sized(PlainSpriteTag(found->second), size);
}

// Follows the same steps as GetSprite but takes no tower, and logs an unknown sprite as
// information with the caller's key instead of the derived one.
std::optional<std::string> CommodityStringHelper::GetColoredSprite(
    const Key& commodityKey, uikit::Color colour, std::optional<std::int32_t> size)
{
    const auto manifest = ManifestCreatingTheService();
    if (!commodityKey || !manifest)
        return std::nullopt;
    const auto spriteKey = GetSpriteKey(*commodityKey, std::nullopt, manifest);
    const auto found = Sprites().find(spriteKey);
    if (found == Sprites().end()) {
        Log()->Info("Could not find commodity sprite for [" + *commodityKey + "]");
        return std::string();
    }
    // Tested on the picture's name, not the commodity key, so renamed keys are covered too:
    // BonusRoll maps to BonusRolls and stays untinted.
    if (KeepsItsColours(found->second))
        return Sized(PlainSpriteTag(found->second), size);
    return Sized(FillMarkers("<sprite name=\"~\" color=~>", {found->second, HexColour(colour)}), size);
}

bool CommodityStringHelper::DoesSpriteExist(const Key& commodityKey, const Key& tower)
{
    const auto manifest = ManifestCreatingTheService();
    if (!commodityKey || !manifest)
        return false;
    return Sprites().contains(GetSpriteKey(*commodityKey, tower, manifest));
}

// Looks the key up exactly as given, without deriving a sprite key, and so works without a
// manifest.
bool CommodityStringHelper::SpriteMapContainsCommodityKey(const Key& key)
{
    return key && Sprites().contains(*key);
}

std::string CommodityStringHelper::GetScratcherSpriteKeyForCommodityKey(const std::string& scratcherKey)
{
    if (scratcherKey == "Scratcher.SuperScratcher" || scratcherKey == "Scratcher.MegaScratcher"
        || scratcherKey == "Scratcher.REZ-Scratcher")
        return scratcherKey;
    // Scratchers without a picture of their own, such as Scratcher.CommonScratcher, share the
    // plain one.
    return "Scratcher";
}

bool CommodityStringHelper::TryGetDynamicKey(const Key& commodityKey, std::string& dynamicKey)
{
    // Cleared first, so the caller gets an empty string, not an old value, when the answer is
    // false.
    dynamicKey.clear();
    // A null key must stop here: free slots are null as well and compare equal, so it would match
    // the first of them.
    if (!commodityKey || commodityKey->empty())
        return false;
    const auto& slots = Slots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot] == commodityKey) {
            // Array index 0 is DynamicCommodity_1.
            dynamicKey = "DynamicCommodity_" + std::to_string(slot + 1);
            return true;
        }
    return false;
}

bool CommodityStringHelper::HasDynamicCommodityKey(const Key& commodityKey)
{
    std::string unused;
    return TryGetDynamicKey(commodityKey, unused);
}

void CommodityStringHelper::SetDynamicCommodityContent(std::int32_t index, const Key& commodityKey)
{
    // An index outside the array is ignored; a valid one replaces whatever the slot held.
    if (index >= 0 && index < DynamicSlotCount)
        Slots()[static_cast<std::size_t>(index)] = commodityKey;
}

void CommodityStringHelper::ClearDynamicCommodityContent()
{
    Slots().fill(std::nullopt);
}

std::string CommodityStringHelper::GetCommodityQuantityAndSprite(std::int32_t quantity, const Key& categoryKey)
{
    // Number and icon are joined without a space, and a missing icon leaves the number alone.
    return ThousandsFormattedString(quantity) + GetSprite(categoryKey).value_or("");
}

// Uses the look-up that does not create the service, so asking for a name too early gives an empty
// string and has no side effect.
std::optional<std::string> CommodityStringHelper::GetCommodityName(const Key& commodityKey, std::int32_t quantity)
{
    const auto manifest = ManifestIfTheServiceExists();
    if (!manifest || !commodityKey)
        return std::string();
    const auto commodity = manifest->GetCommodity(*commodityKey);
    if (!commodity)
        return std::string();
    const bool secondGenerationScratcher = commodity->CategoryKey == "ScratchersV2";
    // Any quantity of 1 or less, including 0, takes the singular. Second-generation scratchers
    // pass by this line because their plural comes from the table, not the manifest.
    if (quantity > 1 && !secondGenerationScratcher)
        return commodity->PluralName;
    if (secondGenerationScratcher)
        return GetScratcherV2NameByKey(*commodityKey, quantity);
    return commodity->Name;
}

std::optional<std::string> CommodityStringHelper::GetPluralCommodityName(const Key& commodityKey)
{
    // Two is the smallest quantity treated as plural.
    return GetCommodityName(commodityKey, 2);
}

// Searches the table row by row. For Scratcher.MegaScratcher, quantity 3 gives the localized
// plural, or Mega Scratchers when the localization has no value.
std::string CommodityStringHelper::GetScratcherV2NameByKey(const std::string& scratcherKey, std::int32_t quantity)
{
    for (const auto& names : ScratcherV2Names) {
        if (scratcherKey != names.Key)
            continue;
        if (quantity > 1)
            return LocalizationManager::GetString(
                names.PluralKey, names.PluralEnglish, "Used on the store scratchers title banners")
                .value_or(names.PluralEnglish);
        return LocalizationManager::GetString(names.SingularKey, names.SingularEnglish, names.SingularComment)
            .value_or(names.SingularEnglish);
    }
    // A key without a row gets the general scratcher name, in the singular whatever the quantity.
    Log()->Warn("This commodity key is not defined in Scratcher v2");
    return LocalizationManager::GetString(
        "ScratcherWinDisplayName", "Scratcher", "Displayed as one of the rare rewards on a winning scratcher")
        .value_or("Scratcher");
}

std::optional<std::string> CommodityStringHelper::GetCategoryKey(const Key& commodityKey)
{
    // A null key returns before the manifest is looked up, so it does not cause the warning below.
    if (!commodityKey)
        return std::string();
    if (const auto manifest = ManifestIfTheServiceExists())
        return manifest->GetCategoryKey(*commodityKey);
    Log()->Warn("The category can't be determined before the Commodity Manifest is ready.");
    return std::string();
}

std::string CommodityStringHelper::ColorString(const std::string& text, uikit::Color colour)
{
    // The colour itself is the opening tag; HexColour already supplies the leading number sign.
    return "<" + HexColour(colour) + ">" + text + "</color>";
}

// Each style wraps the result of the one before, so with all three set, underline is outermost and
// bold innermost and the tags close in the right order.
std::string CommodityStringHelper::FormatString(std::string text, bool bold, bool italics, bool underline)
{
    if (bold)
        text = "<b>" + text + "</b>";
    if (italics)
        text = "<i>" + text + "</i>";
    if (underline)
        text = "<u>" + text + "</u>";
    return text;
}

std::string CommodityStringHelper::GetPresenceSprite(PresenceStatus status)
{
    switch (status) {
    case PresenceStatus::Yellow:
        return PlainSpriteTag("PresenceYellow");
    case PresenceStatus::Green:
        return PlainSpriteTag("PresenceGreen");
    // A status without a dot gives an empty string, which can be joined to a text without a check.
    default:
        return std::string();
    }
}

std::string CommodityStringHelper::GetFacebookSprite()
{
    // Names its sheet because the icon is not on the default one. Both names must match those used
    // in CommoditySpriteSheets::GlobalUISheet.
    return "<sprite=\"GlobalUISpriteSheet\" name=\"Facebook\"/>";
}

std::string CommodityStringHelper::HexColour(uikit::Color colour)
{
    const auto byte = [](float channel) {
        // NaN would pass through clamp and has no defined rounding, so any value that is not
        // finite becomes 0, infinity included. Finite values are clamped and rounded: 0.5 gives
        // 127.5, then 128, written as 80.
        const float clamped = std::isfinite(channel) ? std::clamp(channel, 0.0F, 1.0F) : 0.0F;
        return static_cast<int>(std::lround(clamped * 255.0F));
    };
    // Two hex digits per channel, alpha last: red 1, green 0.5, blue 0 and alpha 1 give #FF8000FF.
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", byte(colour.R), byte(colour.G), byte(colour.B), byte(colour.A));
}

std::string CommodityStringHelper::ThousandsFormattedString(std::int32_t value)
{
    // Negative numbers also take this branch, however large, so they are not shortened to
    // thousands.
    if (value < 1000)
        return Format("{0:N0}", value);
    // Divides as a double to keep the fraction: 1500 becomes 1.5 before the K is added, where
    // integer division would give 1.
    return Format("{0}K", static_cast<double>(value) / 1000.0);
}

} // namespace ruvo::ui
