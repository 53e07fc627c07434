#pragma once

// The sprite sheets that inline sprite tags name (<sprite name="N">, <sprite="Sheet" name="N">): each sheet maps
// sprite names to a picture and its colour. A picture is drawn by code into a square of coverage and kept in the
// font's glyph atlas, so a text draws its sprites with its glyphs, in one mesh; a sprite shows in its sheet's
// colour unless its tag tints it. A tag that names a sheet or sprite that is not registered draws nothing in the
// sprite's place. Main thread only.

#include "platform/ui/Geometry.h"
#include "platform/ui/RichText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::uikit {

struct TextSprite {
    Color Colour {1, 1, 1, 1};
    // Fills coverage (size x size values, 0 to 255, rows from the top; it comes zeroed) with the picture.
    std::function<void(int size, std::vector<std::uint8_t>& coverage)> Draw;
};

class TextSpriteSheet {
public:
    explicit TextSpriteSheet(std::string name)
        : _name(std::move(name))
    { }
    const std::string& Name() const { return _name; }
    void Add(std::string spriteName, TextSprite sprite) { _sprites[std::move(spriteName)] = std::move(sprite); }
    const TextSprite* Find(const std::string& spriteName) const;
    const std::map<std::string, TextSprite>& Sprites() const { return _sprites; }

private:
    std::string _name;
    std::map<std::string, TextSprite> _sprites;
};

namespace TextSprites {
// The sheet of tags that name none.
inline constexpr const char* DefaultSheetName = "Default";

// Replaces a sheet of the same name.
void Register(std::shared_ptr<const TextSpriteSheet> sheet);
void Unregister(const std::string& sheetName);
// The sprite a tag names, or none.
const TextSprite* Find(const InlineSprite& sprite);
// The room a sprite takes in a line of text of that size: the picture is a square of the size with a little space
// either side.
float Advance(int size);
float Margin(int size);
// How far the picture reaches below the baseline.
float Descent(int size);
} // namespace TextSprites

} // namespace ruvo::uikit
