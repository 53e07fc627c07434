#pragma once

// The sprite sheets that inline sprite tags name (<sprite name="N">, <sprite="Sheet" name="N">): each sheet maps
// sprite names to a picture and its colour. A picture is drawn by code into a square of coverage and kept in the
// font's glyph atlas, so a text draws its sprites with its glyphs, in one mesh; a sprite shows in its sheet's
// colour unless its tag tints it. A tag that names a sheet or sprite that is not registered draws nothing in the
// sprite's place.
//
// A sheet may also hold entries cut from a texture at run time (downloaded icons painted into a sheet's texture):
// such an entry draws its rectangle of the texture in the texture's own colours (a tag's tint multiplies them),
// as high as the text's size, and moves the pen and sits on the baseline by its own metrics. Main thread only.

#include "platform/ui/Geometry.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::uikit {

struct TextSprite {
    using Drawer = std::function<void(int size, std::vector<std::uint8_t>& coverage)>;
    TextSprite() = default;
    TextSprite(Color colour, Drawer draw)
        : Colour(colour)
        , Draw(std::move(draw))
    { }

    Color Colour {1, 1, 1, 1};
    // Fills coverage (size x size values, 0 to 255, rows from the top; it comes zeroed) with the picture.
    Drawer Draw;
    // An entry cut from a texture: its pixel rectangle (X and Y of its smallest corner, rows from the top), the pen's
    // move after it and the height of its top above the baseline, in the texture's pixels.
    std::shared_ptr<const Texture2D> Texture;
    Rect Region {0, 0, 0, 0};
    float XAdvance = 0;
    float YOffset = 0;
    bool IsCutFromTexture() const { return Texture && Region.Width > 0 && Region.Height > 0; }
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
// Sets one entry of a registered sheet (a copy of the sheet with the entry replaces it, so texts laid out from now
// on see it); false when no sheet of that name is registered.
bool SetEntry(const std::string& sheetName, const std::string& spriteName, TextSprite sprite);
// The sprite a tag names, or none.
const TextSprite* Find(const InlineSprite& sprite);
// The room a sprite takes in a line of text of that size: the picture is a square of the size with a little space
// either side.
float Advance(int size);
// The room of this sprite: an entry cut from a texture by its own advance, scaled to the size.
float Advance(const TextSprite* sprite, int size);
float Margin(int size);
// How far the picture reaches below the baseline.
float Descent(int size);
} // namespace TextSprites

} // namespace ruvo::uikit
