#pragma once

// CommodityStringHelper: commodity texts for the rich-text renderer. It turns a commodity key into an inline icon
// tag ("<sprite name=\"...\">", optionally tinted and sized) through a fixed map from commodity, category and
// sprite keys to the sprites of the default sprite sheet; gives the singular or plural name of a commodity from
// the manifest (the second generation of scratchers from the localized texts); wraps text in colour, style and
// presence tags. The ten dynamic slots say which commodity's downloaded artwork was drawn into the sprites
// "DynamicCommodity_1" to "DynamicCommodity_10"; a commodity in a slot shows that sprite before any other rule.
//
// Everything answers a text and never fails: none when the key or the manifest is missing (no text at all), the
// empty text when the key has no sprite (logged), so a surrounding text simply shows no icon. Main thread.

#include "core/social/PresenceStatus.h"
#include "platform/ui/Geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo::ui {

class CommodityStringHelper {
public:
    using Key = std::optional<std::string>;
    static constexpr int DynamicSlotCount = 10;

    CommodityStringHelper() = delete;

    // The sprite map: key to sprite name in the default sheet.
    static const std::map<std::string, std::string>& Sprites();

    static std::optional<std::string> GetSprite(
        const Key& commodityKey, const Key& tower = std::nullopt, std::optional<std::int32_t> size = std::nullopt);
    // The tag tinted with the colour, except for the sprites whose own colours are their look.
    static std::optional<std::string> GetColoredSprite(
        const Key& commodityKey, uikit::Color colour, std::optional<std::int32_t> size = std::nullopt);
    static bool DoesSpriteExist(const Key& commodityKey, const Key& tower = std::nullopt);
    static bool SpriteMapContainsCommodityKey(const Key& key);
    // The sprite-map key of a commodity: its dynamic slot's sprite, the key with the tower suffix, the category of
    // a vanity die or frame, the scratcher sprite of a scratcher, else the key itself.
    template<class ManifestPtr>
    static std::string GetSpriteKey(const std::string& commodityKey, const Key& tower, const ManifestPtr& manifest);
    static std::string GetScratcherSpriteKeyForCommodityKey(const std::string& scratcherKey);

    static bool TryGetDynamicKey(const Key& commodityKey, std::string& dynamicKey);
    static bool HasDynamicCommodityKey(const Key& commodityKey);
    // An index of 10 or more is ignored.
    static void SetDynamicCommodityContent(std::int32_t index, const Key& commodityKey);
    // Empties every slot (a new process starts so).
    static void ClearDynamicCommodityContent();

    // The quantity in its thousands form followed by the commodity's sprite tag.
    static std::string GetCommodityQuantityAndSprite(std::int32_t quantity, const Key& categoryKey);
    static std::optional<std::string> GetCommodityName(const Key& commodityKey, std::int32_t quantity);
    static std::optional<std::string> GetPluralCommodityName(const Key& commodityKey);
    static std::string GetScratcherV2NameByKey(const std::string& scratcherKey, std::int32_t quantity);
    static std::optional<std::string> GetCategoryKey(const Key& commodityKey);

    static std::string ColorString(const std::string& text, uikit::Color colour);
    // Bold innermost, then italic, then underline outermost.
    static std::string FormatString(std::string text, bool bold, bool italics, bool underline);
    static std::string GetPresenceSprite(PresenceStatus status);
    static std::string GetFacebookSprite();

    // "#" and the colour as eight hexadecimal digits (red, green, blue, alpha).
    static std::string HexColour(uikit::Color colour);
    // Below 1000 with digit grouping, from 1000 on thousands followed by "K".
    static std::string ThousandsFormattedString(std::int32_t value);

private:
    static std::string PlainSpriteTag(const std::string& spriteName);
    static std::string Sized(std::string tag, std::optional<std::int32_t> size);
    static std::array<Key, DynamicSlotCount>& Slots();
};

template<class ManifestPtr>
std::string CommodityStringHelper::GetSpriteKey(
    const std::string& commodityKey, const Key& tower, const ManifestPtr& manifest)
{
    const auto commodity = manifest ? manifest->GetCommodity(commodityKey) : nullptr;
    std::string dynamicKey;
    if (TryGetDynamicKey(commodityKey, dynamicKey))
        return dynamicKey;
    if (tower && !tower->empty())
        return commodityKey + *tower;
    if (commodity && commodity->CategoryKey) {
        const auto& category = *commodity->CategoryKey;
        if (category == "VanityFrames" || category == "VanityDazu")
            return category;
        if (category == "Scratchers")
            return GetScratcherSpriteKeyForCommodityKey(commodity->Key.value_or(commodityKey));
    }
    return commodityKey;
}

} // namespace ruvo::ui
