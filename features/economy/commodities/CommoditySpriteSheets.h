#pragma once

// The sprite sheets of commodity texts, drawn in code: the default sheet holds a picture under every sprite name
// that the commodity sprite map and the presence dots use (the ten dynamic slots show a placeholder coin until
// downloaded artwork replaces them), and "GlobalUISpriteSheet" holds the social-network icon. Install registers
// both with the text renderer; the host does it once at start. The pictures are plain silhouettes in each
// sprite's colour, so a tinted tag recolours them. Main thread.

#include "platform/ui/TextSprites.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>

namespace ruvo::ui {

class CommoditySpriteSheets {
public:
    static constexpr const char* GlobalUISheetName = "GlobalUISpriteSheet";

    CommoditySpriteSheets() = delete;

    static std::shared_ptr<const uikit::TextSpriteSheet> DefaultSheet();
    static std::shared_ptr<const uikit::TextSpriteSheet> GlobalUISheet();
    static void Install();

    // A picture of the default sheet as an image sprite of that many pixels square, in its own colour: how screens
    // show a commodity's built-in icon outside text. None for a name the sheet does not hold.
    static std::shared_ptr<uikit::Sprite> ImageSprite(const std::string& spriteName, int size);
};

} // namespace ruvo::ui
