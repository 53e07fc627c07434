/*
 * Keeps theme-dependent values in one generic store and wraps it in a class for each kind of
 * visual. PerThemeValues maps a theme to an array slot; each set class defines a nested Values
 * struct and reads or writes it by passing member pointers to Get and Set. A theme without a slot
 * reads the fallback passed to Get, not the initialiser written in Values, so the two can differ
 * for one field. Clone copies the groups, but the materials, sprites and templates they point to
 * stay shared between the copies. Nothing here locks.
 */
#pragma once

// The per-theme values of themable visuals: data assets holding one group of values for each of the themes Veo,
// Pem and Quilla (none for Ruvo or Quintara, whose reads give the plain defaults: white, no object, false, and
// whose writes are ignored). They are scene configuration, loaded with their scenes and never written at run time;
// CompareValues tells whether given values are the stored ones, colours by their 8-bit channels, materials by
// CompareMaterials, sprites and templates by identity.

#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Texture.h"
#include "ui/theming/ColorUtils.h"
#include "ui/theming/ThemeManager.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::ui {

// One group of values per stored theme.
template<class Values> class PerThemeValues {
public:
    // The theme's group, or none for a theme without one.
    const Values* Find(Theme theme) const
    {
        // Slot returns -1 or an index from 0 to 2, so the cast to size_t is reached only with a
        // valid index.
        const int slot = Slot(theme);
        return slot < 0 ? nullptr : &_values[static_cast<std::size_t>(slot)];
    }
    // The writable twin of the lookup above; its null result is what makes Set ignore themes
    // without a group.
    Values* Find(Theme theme)
    {
        const int slot = Slot(theme);
        return slot < 0 ? nullptr : &_values[static_cast<std::size_t>(slot)];
    }
    // A field of the theme's group, or the plain default.
    template<class T> T Get(Theme theme, T Values::*field, T fallback = T {}) const
    {
        // T is deduced from both the field and the fallback, so their types must match exactly.
        // Left out, the fallback is T {}: null for pointers and false for flags. Colour readers
        // pass ThemeWhite instead.
        const Values* values = Find(theme);
        return values ? values->*field : fallback;
    }
    template<class T> void Set(Theme theme, T Values::*field, T value)
    {
        // The value is moved only when there is a group to receive it; otherwise it is dropped
        // without notice.
        if (Values* values = Find(theme))
            values->*field = std::move(value);
    }

private:
    // Slots are independent of the numbers in the Theme enum: Veo (3) goes to 0, Pem (4) to 1 and
    // Quilla (2) to 2. Indexing by the enum value would run past the array.
    static int Slot(Theme theme)
    {
        switch (theme) {
        case Theme::Veo:
            return 0;
        case Theme::Pem:
            return 1;
        case Theme::Quilla:
            return 2;
        // Ruvo and Quintara end here, as would a theme added later until it gets a slot and the
        // array grows.
        default:
            return -1;
        }
    }
    // The size must cover the highest index Slot returns.
    std::array<Values, 3> _values {};
};

// Opaque white, used both as the initial value of most stored colours and as the fallback for
// themes without a group.
inline constexpr uikit::Color ThemeWhite {1, 1, 1, 1};

// A colour with an optional material, for each stored theme.
class ColorSet {
public:
    struct Values {
        uikit::Color Color = ThemeWhite;
        // Kept apart from the material itself: the setters do not tie the two, so the flag can be
        // true while the material is null.
        bool MaterialNeeded = false;
        std::shared_ptr<uikit::Material> Material;
    };

    uikit::Color GetColor(Theme theme) const { return _values.Get(theme, &Values::Color, ThemeWhite); }
    void SetColor(Theme theme, uikit::Color color) { _values.Set(theme, &Values::Color, color); }
    bool IsMaterialNeeded(Theme theme) const { return _values.Get(theme, &Values::MaterialNeeded); }
    void SetIsMaterialNeeded(Theme theme, bool needed) { _values.Set(theme, &Values::MaterialNeeded, needed); }
    std::shared_ptr<uikit::Material> GetMaterial(Theme theme) const { return _values.Get(theme, &Values::Material); }
    void SetMaterial(Theme theme, std::shared_ptr<uikit::Material> material)
    {
        _values.Set(theme, &Values::Material, std::move(material));
    }
    // The material-needed flag takes no part, so sets that differ only in it compare alike.
    bool CompareValues(Theme theme, const uikit::Color& color, const std::shared_ptr<uikit::Material>& material) const
    {
        return CompareColors(GetColor(theme), color) && CompareMaterials(GetMaterial(theme), material);
    }
    // The copy can be given other values without changing this set, but editing a material through
    // either one shows in both.
    std::shared_ptr<ColorSet> Clone() const { return std::make_shared<ColorSet>(*this); }

private:
    PerThemeValues<Values> _values;
};

class ColorGradientSet {
public:
    struct Values {
        uikit::Color First = ThemeWhite;
        uikit::Color Second = ThemeWhite;
    };

    // The two colours (white for a theme without values).
    std::vector<uikit::Color> GetColors(Theme theme) const
    {
        // The result has two entries for any theme, so callers may index 0 and 1 without checking
        // the size.
        return {_values.Get(theme, &Values::First, ThemeWhite), _values.Get(theme, &Values::Second, ThemeWhite)};
    }
    // Ignored unless given exactly two colours.
    void SetColors(Theme theme, const std::vector<uikit::Color>& colors)
    {
        // One or three colours leave both stored values as they were; there is no partial update.
        if (colors.size() != 2)
            return;
        _values.Set(theme, &Values::First, colors[0]);
        _values.Set(theme, &Values::Second, colors[1]);
    }
    bool CompareValues(Theme theme, const std::vector<uikit::Color>& colors) const
    {
        return CompareColors(GetColors(theme), colors);
    }
    std::shared_ptr<ColorGradientSet> Clone() const { return std::make_shared<ColorGradientSet>(*this); }

private:
    PerThemeValues<Values> _values;
};

// A sprite for each stored theme, with a flag telling whether one is wanted.
class SpriteSet {
public:
    struct Values {
        std::shared_ptr<uikit::Sprite> Sprite;
        // True until set for Veo, Pem and Quilla, but Ruvo and Quintara read false, because the
        // getter falls back to false and not to this initialiser.
        bool SpriteNeeded = true;
    };

    std::shared_ptr<uikit::Sprite> GetSprite(Theme theme) const { return _values.Get(theme, &Values::Sprite); }
    void SetSprite(Theme theme, std::shared_ptr<uikit::Sprite> sprite)
    {
        _values.Set(theme, &Values::Sprite, std::move(sprite));
    }
    bool IsSpriteNeeded(Theme theme) const { return _values.Get(theme, &Values::SpriteNeeded); }
    void SetIsSpriteNeeded(Theme theme, bool needed) { _values.Set(theme, &Values::SpriteNeeded, needed); }
    bool CompareValues(Theme theme, const std::shared_ptr<uikit::Sprite>& sprite) const
    {
        // Two sprites cut from the same texture count as different, since only the pointers are
        // compared. A theme without a group matches a null sprite alone.
        return GetSprite(theme) == sprite;
    }
    std::shared_ptr<SpriteSet> Clone() const { return std::make_shared<SpriteSet>(*this); }

private:
    PerThemeValues<Values> _values;
};

class PrefabSet {
public:
    struct Values {
        // Not owned: the template must outlive this set and its clones.
        const engine::GameObject* Template = nullptr;
        bool TemplateNeeded = true;
        bool DefaultEnabled = true;
    };

    const engine::GameObject* GetPrefab(Theme theme) const
    {
        // The cast gives the fallback the field's exact type; a bare nullptr would make the
        // deduction of T conflict.
        return _values.Get(theme, &Values::Template, static_cast<const engine::GameObject*>(nullptr));
    }
    void SetPrefab(Theme theme, const engine::GameObject* prefab) { _values.Set(theme, &Values::Template, prefab); }
    bool IsPrefabNeeded(Theme theme) const { return _values.Get(theme, &Values::TemplateNeeded); }
    void SetIsPrefabNeeded(Theme theme, bool needed) { _values.Set(theme, &Values::TemplateNeeded, needed); }
    bool IsDefaultEnabled(Theme theme) const { return _values.Get(theme, &Values::DefaultEnabled); }
    void SetIsDefaultEnabled(Theme theme, bool enabled) { _values.Set(theme, &Values::DefaultEnabled, enabled); }
    bool CompareValues(Theme theme, const engine::GameObject* prefab, bool defaultEnabled) const
    {
        // The template-needed flag is left out of the comparison. For Ruvo or Quintara only a null
        // template with defaultEnabled false matches.
        return GetPrefab(theme) == prefab && IsDefaultEnabled(theme) == defaultEnabled;
    }
    std::shared_ptr<PrefabSet> Clone() const { return std::make_shared<PrefabSet>(*this); }

private:
    PerThemeValues<Values> _values;
};

class RichTextSet {
public:
    struct Values {
        uikit::Color Color = ThemeWhite;
        // While this is off the corner colours stay stored, but CompareValues does not look at
        // them.
        bool GradientEnabled = false;
        uikit::Color TopLeft = ThemeWhite;
        uikit::Color TopRight = ThemeWhite;
        uikit::Color BottomLeft = ThemeWhite;
        uikit::Color BottomRight = ThemeWhite;
    };

    uikit::Color GetColor(Theme theme) const { return _values.Get(theme, &Values::Color, ThemeWhite); }
    void SetColor(Theme theme, uikit::Color color) { _values.Set(theme, &Values::Color, color); }
    bool IsGradientEnabled(Theme theme) const { return _values.Get(theme, &Values::GradientEnabled); }
    void SetIsGradientEnabled(Theme theme, bool enabled) { _values.Set(theme, &Values::GradientEnabled, enabled); }
    uikit::Color GetTopLeft(Theme theme) const { return _values.Get(theme, &Values::TopLeft, ThemeWhite); }
    void SetTopLeft(Theme theme, uikit::Color color) { _values.Set(theme, &Values::TopLeft, color); }
    uikit::Color GetTopRight(Theme theme) const { return _values.Get(theme, &Values::TopRight, ThemeWhite); }
    void SetTopRight(Theme theme, uikit::Color color) { _values.Set(theme, &Values::TopRight, color); }
    uikit::Color GetBottomLeft(Theme theme) const { return _values.Get(theme, &Values::BottomLeft, ThemeWhite); }
    void SetBottomLeft(Theme theme, uikit::Color color) { _values.Set(theme, &Values::BottomLeft, color); }
    uikit::Color GetBottomRight(Theme theme) const { return _values.Get(theme, &Values::BottomRight, ThemeWhite); }
    void SetBottomRight(Theme theme, uikit::Color color) { _values.Set(theme, &Values::BottomRight, color); }

    // The colour first; then the gradient flags must agree; with both gradients on, every corner given must match.
    bool CompareValues(Theme theme, const uikit::Color& color, bool gradientEnabled,
        const std::optional<uikit::Color>& topLeft = std::nullopt,
        const std::optional<uikit::Color>& topRight = std::nullopt,
        const std::optional<uikit::Color>& bottomLeft = std::nullopt,
        const std::optional<uikit::Color>& bottomRight = std::nullopt) const;
    std::shared_ptr<RichTextSet> Clone() const { return std::make_shared<RichTextSet>(*this); }

private:
    PerThemeValues<Values> _values;
};

// Face, outline and underlay colours by theme, together with the single material they belong to.
class RichTextMaterialSet {
public:
    struct Values {
        uikit::Color Face = ThemeWhite;
        // Outline and underlay begin as all zeros, alpha included, in a stored group, whereas a
        // theme without a group reads white: an untouched Pem outline is {0, 0, 0, 0}, a Ruvo one
        // {1, 1, 1, 1}.
        uikit::Color Outline {0, 0, 0, 0};
        uikit::Color Underlay {0, 0, 0, 0};
    };

    uikit::Color GetFaceColor(Theme theme) const { return _values.Get(theme, &Values::Face, ThemeWhite); }
    void SetFaceColor(Theme theme, uikit::Color color) { _values.Set(theme, &Values::Face, color); }
    uikit::Color GetOutlineColor(Theme theme) const { return _values.Get(theme, &Values::Outline, ThemeWhite); }
    void SetOutlineColor(Theme theme, uikit::Color color) { _values.Set(theme, &Values::Outline, color); }
    uikit::Color GetUnderlayColor(Theme theme) const { return _values.Get(theme, &Values::Underlay, ThemeWhite); }
    void SetUnderlayColor(Theme theme, uikit::Color color) { _values.Set(theme, &Values::Underlay, color); }
    // One material for every theme.
    const std::shared_ptr<uikit::Material>& GetTargetMaterial() const { return _targetMaterial; }
    // Takes no theme, so a change is seen at once under all of them, those without a group
    // included.
    void SetTargetMaterial(std::shared_ptr<uikit::Material> material) { _targetMaterial = std::move(material); }

    bool CompareValues(Theme theme, const std::shared_ptr<uikit::Material>& material, const uikit::Color& face,
        const uikit::Color& outline, const uikit::Color& underlay) const
    {
        // The material is compared first and does not depend on the theme; after it all three
        // colours must match.
        return CompareMaterials(_targetMaterial, material) && CompareColors(GetFaceColor(theme), face)
            && CompareColors(GetOutlineColor(theme), outline) && CompareColors(GetUnderlayColor(theme), underlay);
    }
    std::shared_ptr<RichTextMaterialSet> Clone() const { return std::make_shared<RichTextMaterialSet>(*this); }

private:
    PerThemeValues<Values> _values;
    // Held outside the per-theme groups; a clone points to the same material until it is given
    // another.
    std::shared_ptr<uikit::Material> _targetMaterial;
};

} // namespace ruvo::ui
