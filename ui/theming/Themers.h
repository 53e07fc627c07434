#pragma once

// Themers: the components that would give a visual its appearance for an edition theme. The client runs one fixed
// theme (ThemeManager::CurrentTheme, Pem), so a themer only records the theme it is given and reports no
// differences; its set and target are scene configuration kept for the scenes that carry them. ColorConfigManager
// holds the two server-independent corner colours that screens read through the service locator.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/theming/ThemeSets.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class ViewModel;

class IThemer {
public:
    virtual ~IThemer() = default;
    virtual bool Apply(Theme theme) = 0;
    virtual bool HasDifferences(Theme theme) const = 0;
};

class Themer : public engine::Component, public IThemer {
public:
    Theme GetTheme() const { return _theme; }
    void SetTheme(Theme theme) { _theme = theme; }

    // Records the theme; nothing changes appearance.
    bool Apply(Theme theme) override
    {
        _theme = theme;
        return true;
    }
    bool HasDifferences(Theme /*theme*/) const override { return false; }
    bool VeoThemeValid() const { return _theme == Theme::Veo; }

private:
    Theme _theme = Theme::Ruvo;
};

class ColorGradientThemer : public Themer {
public:
    std::shared_ptr<ColorGradientSet> _colorGradientSet;
    engine::Component* _gradientEffect = nullptr; // the mesh effect that draws the gradient
};

class IImageThemer : public Themer {
public:
    uikit::Image* Image() const { return _targetImage; }
    uikit::Image* _targetImage = nullptr;
};

class ColorShiftThemer : public IImageThemer {
public:
    std::shared_ptr<ColorSet> _colorSet;
};

class SpriteThemer : public IImageThemer {
public:
    std::shared_ptr<SpriteSet> _spriteSet;
};

class SceneSpriteColorShiftThemer : public Themer {
public:
    engine::Component* TargetSprite() const { return _targetSprite; }
    std::shared_ptr<ColorSet> _colorSet;
    engine::Component* _targetSprite = nullptr; // a sprite drawn in the scene outside the UI
};

class SceneSpriteThemer : public Themer {
public:
    engine::Component* Sprite() const { return _targetSprite; }
    std::shared_ptr<SpriteSet> _spriteSet;
    engine::Component* _targetSprite = nullptr;
};

class RichTextThemer : public Themer {
public:
    uikit::Text* Text() const { return _target; }
    std::shared_ptr<RichTextSet> _richTextSet;
    uikit::Text* _target = nullptr;
};

class PrefabThemer : public Themer {
public:
    std::shared_ptr<PrefabSet> _prefabSet;
    engine::GameObject* PrefabInstance = nullptr;
    bool _routeCommandDown = false;
    std::string _methodName;
    std::string _actionName;
    ViewModel* _viewModel = nullptr;
    bool ApplyWhenSaving = true;

    // A themer binds to no view model.
    ViewModel* Bind() { return nullptr; }
};

// Not a component: the text-material part of a rich text's theming.
class RichTextMaterialThemer final : public IThemer {
public:
    std::shared_ptr<RichTextMaterialSet> Set;
    bool Apply(Theme /*theme*/) override { return true; }
    bool HasDifferences(Theme /*theme*/) const override { return false; }
};

struct PrefabTransformProperties {
    Theme SKU = Theme::Veo;
    uikit::Vector3 position {0, 0, 0};
    uikit::Vector3 rotation {0, 0, 0};
    uikit::Vector3 scale {1, 1, 1};
    bool addViewModelVisibilityScript = false;
    bool addSortingGroup = false;
    std::string sortingLayerName;
    int sortingOrderInLayer = 0;
};

class PrefabThemerTransform : public engine::Component {
public:
    std::vector<PrefabTransformProperties> PrefabProperties;
    PrefabThemer* _prefabThemer = nullptr;
};

struct ColorConfigData {
    uikit::Color DazuMasterCorner {1, 1, 1, 1};
    uikit::Color TournamentRushCorner {1, 1, 1, 1};
};

// In the service locator from its creation until it is destroyed.
class ColorConfigManager final : public engine::Component {
public:
    std::shared_ptr<ColorConfigData> Colors;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace ruvo::ui
