#pragma once

// Bindings that size a layout or a rectangle from the bound sprite after the frame's layout, so that a picture of
// any aspect ratio keeps its proportions. The resizes run on the framework host at the end of the frame, so they
// survive the element being switched off.

#include "platform/engine/Routine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/bindings/ImageBindings.h"

namespace ruvo::ui {

// Spans its parent's width and gives the target layout element the height at which the sprite fills it.
class ResizeLayoutToHorizontalImageBinding final : public ImageBinding {
public:
    engine::Handle<uikit::LayoutElement> _targetLayout;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine Resize(engine::Handle<uikit::RectTransform> rect, SpritePtr sprite,
        engine::Handle<uikit::LayoutElement> layout, std::string name);
    engine::Handle<uikit::RectTransform> _rect;
    engine::Coroutine _resize;
};

// Sizes itself to cover the area of _targetSizeSceneObjectRect with the sprite, overflowing along one axis.
class ResizeToAreaImageBinding final : public ImageBinding {
public:
    engine::Handle<uikit::RectTransform> _targetSizeSceneObjectRect;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void OnCreate() override;

private:
    engine::Handle<uikit::RectTransform> _targetImageToResize;
};

// Gives its layout element the height at which the sprite's pixels fill the width left to the picture.
class FitImageToVerticalLayoutBinding final : public PropertyBinding {
public:
    float _unusedImageWidth = 0;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::LayoutElement> _layout;
    engine::Handle<uikit::RectTransform> _rect;
};

} // namespace ruvo::ui
