#pragma once

#include <string>
#include <string_view>

namespace ruvo {

// Tells the server's configuration editor that a field holds a commodity key, optionally of one
// category. The client never reads it; only the editor type text is fixed ("CommodityKey", or
// "CommodityKey::" and the category). The marked fields are the descriptors below.
class CommodityKeyAttribute {
public:
    // The editor's delimiter between the parts of an editor type.
    static constexpr std::string_view PartsDelimiter = "::";

    constexpr CommodityKeyAttribute() = default;
    explicit constexpr CommodityKeyAttribute(std::string_view category)
        : _category(category)
    { }

    std::string EditorType() const
    {
        std::string type = "CommodityKey";
        if (!_category.empty())
            type.append(PartsDelimiter).append(_category);
        return type;
    }

private:
    std::string_view _category;
};

// One marked field: the record, the field and its marker.
struct CommodityKeyField {
    std::string_view Record;
    std::string_view Field;
    CommodityKeyAttribute Attribute;
};

inline constexpr CommodityKeyField CommodityKeyFields[] = {
    {"LineItemAdjustmentDto", "CommodityKey", CommodityKeyAttribute()},
    {"EmblemBorderUpgrade", "Border", CommodityKeyAttribute("ClubEmblemBorders")},
    {"EmblemsConfigurationGameConfig", "DefaultEmblemBorder", CommodityKeyAttribute("ClubEmblemBorders")},
    {"EmblemDecorationUpgrade", "Decoration", CommodityKeyAttribute("ClubEmblemDecorations")},
    {"EmblemsConfigurationGameConfig", "DefaultEmblemDecoration", CommodityKeyAttribute("ClubEmblemDecorations")},
    {"EmblemsConfigurationGameConfig", "DefaultEmblemCore", CommodityKeyAttribute("ClubEmblemCores")},
};

} // namespace ruvo
