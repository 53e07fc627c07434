#pragma once

// ShearUI: an image drawn as one quad sheared by (skewX, skewY): the top edge moves right and the right edge up by
// the skew, the bottom and left edges the other way. ShearUIController copies an animated skew into the ShearUI on
// its object every frame. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"

namespace ruvo::ui {

class ShearUI : public uikit::Image {
public:
    float skewX = 0;
    float skewY = 0;

protected:
    void OnPopulateMesh(uikit::VertexHelper& vh) override;
};

class ShearUIController : public engine::Component, public engine::Reflectable {
public:
    float currentSkewX = 0;
    float _currentSkewY = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<ShearUI> _skewUI;
};

} // namespace ruvo::ui
