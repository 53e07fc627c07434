#pragma once

// The building blocks of the game's scenes in code: rectangles, panels, labels, buttons bound to view-model
// commands, screen canvases drawn by the main camera, and the flat artwork the scenes use until real artwork
// exists (vertical gradients). The scenes lay out a 750 x 1334 design, matched by height. Main thread.

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>

namespace ruvo::ui::scenes {

inline constexpr float DesignWidth = 750;
inline constexpr float DesignHeight = 1334;

// The game's colours.
struct Palette {
    static constexpr engine::Color Night {0.07f, 0.09f, 0.22f, 1};
    static constexpr engine::Color Deep {0.12f, 0.17f, 0.40f, 1};
    static constexpr engine::Color Sky {0.22f, 0.42f, 0.78f, 1};
    static constexpr engine::Color Gold {0.98f, 0.76f, 0.20f, 1};
    static constexpr engine::Color Paper {0.97f, 0.96f, 0.92f, 1};
    static constexpr engine::Color Ink {0.10f, 0.11f, 0.18f, 1};
    static constexpr engine::Color White {1, 1, 1, 1};
    static constexpr engine::Color Alert {0.86f, 0.22f, 0.20f, 1};
    static constexpr engine::Color Go {0.36f, 0.85f, 0.10f, 1};
};

struct RectSpec {
    uikit::Vector2 AnchorMin {0.5f, 0.5f};
    uikit::Vector2 AnchorMax {0.5f, 0.5f};
    uikit::Vector2 Pivot {0.5f, 0.5f};
    uikit::Vector2 AnchoredPosition {0, 0};
    uikit::Vector2 SizeDelta {100, 100};
};

// Fills the parent.
RectSpec Stretch();
// A band across the parent at its top (height from the top edge) or bottom.
RectSpec TopBand(float height, float offset = 0);
RectSpec BottomBand(float height, float offset = 0);
// A box of that size centred on the parent, moved by (x, y).
RectSpec Centered(float width, float height, float x = 0, float y = 0);

engine::GameObject& AddRect(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec);
uikit::Image& AddPanel(
    engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec, engine::Color color);
uikit::Text& AddLabel(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string text, int fontSize, engine::Color color, uikit::TextAnchor alignment = uikit::TextAnchor::MiddleCenter);
// A label whose text follows a view-model property (a TextBinding).
uikit::Text& AddBoundLabel(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string propertyName, int fontSize, engine::Color color,
    uikit::TextAnchor alignment = uikit::TextAnchor::MiddleCenter);
// A button: a panel with a centred label whose tap calls the view model's command (a TapBinding).
engine::GameObject& AddButton(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string label, engine::Color color, std::string command);
// Shows the object while a view-model property is truthy (hidden while it is, with inverse).
void BindActive(engine::GameObject& object, std::string propertyName, bool inverse = false);

// A root canvas drawn by the main camera at that sorting order, scaled to the design as the root canvas is.
uikit::Canvas& AddScreenCanvas(engine::World& world, std::string name, int sortingOrder);

// A sprite of a vertical gradient, top colour to bottom colour.
std::shared_ptr<uikit::Sprite> GradientSprite(engine::Color top, engine::Color bottom, std::string name);

} // namespace ruvo::ui::scenes
