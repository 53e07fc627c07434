/*
 * Stores assets by path and makes live copies of templates. A template draws its copy from a
 * registered template, a builder function or an existing object tree, depending on its
 * constructor, and MakeCopy tries them in that order. Instantiate adds the announcement to the
 * world.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"

#include <stdexcept>

namespace ruvo::engine {

TemplateAsset::TemplateAsset(std::string name, TemplateBuilder builder)
    : Asset(std::move(name))
    , _builder(std::move(builder))
{ }

// The template does not keep the tree alive. The tree must already be managed by a shared_ptr, or
// the weak reference starts empty and MakeCopy throws.
TemplateAsset::TemplateAsset(std::string name, GameObject& inactiveTree)
    : Asset(std::move(name))
    , _treeLife(static_cast<const Object&>(inactiveTree).weak_from_this())
    , _tree(&inactiveTree)
{ }

TemplateAsset::TemplateAsset(std::string name, std::shared_ptr<const TemplateAsset> registered)
    : Asset(std::move(name))
    , _registered(std::move(registered))
{ }

GameObject& TemplateAsset::Instantiate(World& world, GameObject* parent) const
{
    RunningWorld running(world);
    GameObject& copy = MakeCopy(world, parent);
    // Raised here and not in MakeCopy, so a template that delegates to a registered one is
    // announced once, as itself.
    world.TemplateInstantiated().Invoke(*this, copy);
    return copy;
}

GameObject& TemplateAsset::MakeCopy(World& world, GameObject* parent) const
{
    if (_registered) {
        // Checks this template, not the registered one behind it, which may still be in use
        // elsewhere.
        if (IsDestroyed())
            throw std::logic_error("template '" + Name() + "' has been unloaded");
        GameObject& copy = _registered->MakeCopy(world, parent);
        copy.SetName(Name());
        return copy;
    }
    if (_builder) {
        ActivationBatch batch(world);
        GameObject& root = world.CreateGameObject(Name(), parent);
        _builder(world, root);
        return root;
    }
    // The lock holds the tree's memory during the copy; IsDestroyed is asked separately because a
    // destroyed object can still be referenced.
    auto tree = _treeLife.lock();
    if (!tree || _tree->IsDestroyed())
        throw std::logic_error("the tree of template '" + Name() + "' has been destroyed");
    // Qualified because the member Instantiate hides the free function.
    GameObject& copy = engine::Instantiate(*_tree, parent);
    copy.SetName(Name());
    copy.SetActive(true);
    return copy;
}

void Resources::Add(std::string path, std::shared_ptr<Asset> asset)
{
    _assets.insert_or_assign(std::move(path), std::move(asset));
}

std::shared_ptr<TemplateAsset> Resources::AddTemplate(std::string path, TemplateBuilder builder)
{
    // The path is copied as the asset's name first, and moved into the map afterwards.
    auto asset = std::make_shared<TemplateAsset>(path, std::move(builder));
    Add(std::move(path), asset);
    return asset;
}

std::shared_ptr<TemplateAsset> Resources::AddTemplate(std::string path, GameObject& inactiveTree)
{
    auto asset = std::make_shared<TemplateAsset>(path, inactiveTree);
    Add(std::move(path), asset);
    return asset;
}

void Resources::Remove(std::string_view path)
{
    // An unknown path is ignored.
    if (auto it = _assets.find(path); it != _assets.end())
        _assets.erase(it);
}

std::vector<std::string> Resources::TemplatePaths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, asset] : _assets)
        if (std::dynamic_pointer_cast<TemplateAsset>(asset))
            paths.push_back(path);
    return paths;
}

std::shared_ptr<Asset> Resources::Find(std::string_view path) const
{
    auto it = _assets.find(path);
    return it == _assets.end() ? nullptr : it->second;
}

} // namespace ruvo::engine
