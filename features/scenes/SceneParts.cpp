/*
 * Builds scene objects by layering helpers: AddRect creates the object with its RectTransform,
 * AddPanel and AddLabel put an Image or a Text on it, and AddBoundLabel and AddButton add a
 * binding on top. The RectSpec functions supply the geometry as anchors, pivot, position and size.
 * Bindings refer to view-model members by string, so the compiler does not check those names.
 * References to the new parts are returned so that callers can go on configuring them.
 */
#include "features/scenes/SceneParts.h"

#include "platform/ui/Camera.h"
#include "ui/bindings/TapBindings.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui::scenes {

RectSpec Stretch()
{
    // The anchors sit on the parent's opposite corners and the size delta is measured against
    // them, so zero means exactly the parent's size, also after it is resized.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

RectSpec TopBand(float height, float offset)
{
    // Y grows upwards, hence the negated offset: TopBand(60, 160) covers the strip from 160 to 220
    // units below the parent's top edge. The zero in the size delta keeps the full width.
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, height}};
}

RectSpec BottomBand(float height, float offset)
{
    // The pivot is on the band's lower edge, so a positive offset lifts the band from the parent's
    // bottom.
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {0, height}};
}

RectSpec Centered(float width, float height, float x, float y)
{
    // Both anchors are the same point, so here the size delta is the size itself.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

engine::GameObject& AddRect(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec)
{
    auto& object = world.CreateGameObject(std::move(name), &parent);
    auto& rect = object.AddComponent<uikit::RectTransform>();
    rect.SetAnchorMin(spec.AnchorMin);
    rect.SetAnchorMax(spec.AnchorMax);
    rect.SetPivot(spec.Pivot);
    rect.SetAnchoredPosition(spec.AnchoredPosition);
    rect.SetSizeDelta(spec.SizeDelta);
    return object;
}

uikit::Image& AddPanel(
    engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec, engine::Color color)
{
    auto& image = AddRect(world, parent, std::move(name), spec).AddComponent<uikit::Image>();
    image.SetColor(color);
    // Panels and labels let taps through to what lies beneath them; AddButton turns this back on
    // for its own panel.
    image.RaycastTarget = false;
    return image;
}

uikit::Text& AddLabel(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string text, int fontSize, engine::Color color, uikit::TextAnchor alignment)
{
    auto& label = AddRect(world, parent, std::move(name), spec).AddComponent<uikit::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.RaycastTarget = false;
    return label;
}

uikit::Text& AddBoundLabel(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string propertyName, int fontSize, engine::Color color, uikit::TextAnchor alignment)
{
    auto& label = AddLabel(world, parent, std::move(name), spec, "", fontSize, color, alignment);
    label.GetGameObject().AddComponent<TextBinding>().propertyName = std::move(propertyName);
    return label;
}

engine::GameObject& AddButton(engine::World& world, engine::GameObject& parent, std::string name, const RectSpec& spec,
    std::string label, engine::Color color, std::string command)
{
    auto& button = AddPanel(world, parent, std::move(name), spec, color);
    button.RaycastTarget = true;
    button.GetGameObject().AddComponent<TapBinding>().methodName = std::move(command);
    // The label covers the whole button but is no raycast target, so the tap lands on the panel
    // that has the TapBinding.
    AddLabel(world, button.GetGameObject(), "Label", Stretch(), std::move(label), 30, Palette::Ink);
    return button.GetGameObject();
}

void BindActive(engine::GameObject& object, std::string propertyName, bool inverse)
{
    auto& binding = object.AddComponent<ActiveBinding>();
    binding.propertyName = std::move(propertyName);
    binding._inverse = inverse;
}

uikit::Canvas& AddScreenCanvas(engine::World& world, std::string name, int sortingOrder)
{
    auto& object = world.CreateGameObject(std::move(name));
    object.AddComponent<uikit::RectTransform>();
    auto& canvas = object.AddComponent<uikit::Canvas>();
    canvas.RenderMode = uikit::CanvasRenderMode::ScreenSpaceCamera;
    // The main camera is looked up once, during this call, so it has to exist before the canvas is
    // built.
    canvas.WorldCamera = engine::Handle<uikit::Camera>(shell::CameraManager::MainCamera(world));
    canvas.SortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<shell::ViewportCanvasScaler>();
    scaler.UiScaleMode = uikit::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.ReferenceResolution = {DesignWidth, DesignHeight};
    // 1 matches by height alone: a 540 x 960 screen scales by 960 / 1334, about 0.72, which leaves
    // roughly 750 units of width.
    scaler.MatchWidthOrHeight = 1;
    return canvas;
}

std::shared_ptr<uikit::Sprite> GradientSprite(engine::Color top, engine::Color bottom, std::string name)
{
    constexpr int height = 64;
    auto texture = std::make_shared<uikit::Texture2D>(4, height, std::move(name));
    for (int y = 0; y < height; ++y) {
        // Rows count from the top of the texture.
        const float t = static_cast<float>(y) / static_cast<float>(height - 1);
        const auto channel = [t](float from, float to) {
            // Clamping before the cast keeps the value within 0 to 255, so an out-of-range colour
            // cannot wrap round. With a height of 64, row 63 gives t = 63 / 63 = 1, so the last
            // row is exactly the bottom colour.
            return static_cast<std::uint8_t>(std::lround(std::clamp(from + (to - from) * t, 0.0f, 1.0f) * 255));
        };
        // Gradients are opaque: the alpha of both colours is ignored.
        const uikit::Color32 color {channel(top.R, bottom.R), channel(top.G, bottom.G), channel(top.B, bottom.B), 255};
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, color);
    }
    return uikit::Sprite::Create(texture, {0, 0, 4, static_cast<float>(height)});
}

} // namespace ruvo::ui::scenes
