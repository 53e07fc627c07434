#pragma once

#include "platform/engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::engine {

class GameObject;
class World;

// Something named that lives outside the scenes: texts, curves, clips, templates, the contents of an asset bundle.
// Held by shared_ptr (not owned by a world); a Handle to one reads as null once it is unloaded (its bundle was
// unloaded together with its objects). Main thread only.
class Asset : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The asset's kind as a bundle manifest names it ("Text", "Template", ...).
    virtual std::string_view TypeName() const = 0;

protected:
    Asset() = default;
    explicit Asset(std::string name)
        : _name(std::move(name))
    { }
    // Marks the asset gone: handles read as null, and holders that test IsDestroyed let it go.
    void MarkUnloaded() { _destroyed = true; }
    friend class AssetBundle;

private:
    std::string _name;
};

// Text or bytes: a data file of the game (layouts, JSON records, tables).
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(std::move(name))
        , _bytes(std::move(bytes))
    { }
    std::string_view TypeName() const override { return "Text"; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()}; }

private:
    std::vector<std::uint8_t> _bytes;
};

// Builds the content of a template under its fresh root object (the root is made, named and parented for it).
using TemplateBuilder = std::function<void(World&, GameObject& root)>;

// An object template: either a builder run for each copy, or an inactive tree that is copied (Instantiate.h) and
// activated. Nothing but code makes either, so a template that arrives in a bundle names one registered here.
class TemplateAsset final : public Asset {
public:
    TemplateAsset(std::string name, TemplateBuilder builder);
    // The tree stays where it is (keep it inactive so that it does not run); copies are made of it.
    TemplateAsset(std::string name, GameObject& inactiveTree);
    // A template of another name that copies a registered one (what a bundle's template entry loads as).
    TemplateAsset(std::string name, std::shared_ptr<const TemplateAsset> registered);
    std::string_view TypeName() const override { return "Template"; }

    // A new active copy under parent (a root of the active scene for nullptr), awake when this returns. Throws
    // std::logic_error when the tree it copies has been destroyed.
    // World::TemplateInstantiated hears of every copy.
    GameObject& Instantiate(World& world, GameObject* parent = nullptr) const;

private:
    GameObject& MakeCopy(World& world, GameObject* parent) const;
    TemplateBuilder _builder;
    std::shared_ptr<const TemplateAsset> _registered;
    std::weak_ptr<const Object> _treeLife;
    GameObject* _tree = nullptr;
};

} // namespace ruvo::engine
