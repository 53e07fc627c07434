#pragma once

// Bindings that keep at most one child object under their own object, depending on the bound value.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <functional>
#include <string>

namespace ruvo::ui {

class SceneObjectInstancePool;

// What a view model publishes as property name + "Comparer" to say when two values are the same item.
using ValueEqualityComparer = std::function<bool(const engine::Value&, const engine::Value&)>;

// True when both values are the same thing: the same object, the same boxed or sequence storage, or equal plain
// values (numbers, texts, vectors, colours).
bool IsSameValue(const engine::Value& a, const engine::Value& b);

// The comparer the view model publishes as property name + "Comparer", or none.
ValueEqualityComparer FindValueComparer(ViewModel& viewModel, const std::string& propertyName);

// Puts an object at its parent's origin, unrotated (and at scale 1 when asked).
void ResetLocalPlacement(engine::GameObject& object, bool scale);

// Keeps one copy of itemPrefab while the value is not none and hands each new value to the copy's view model.
class InstanceBinding : public PropertyBinding {
public:
    engine::Handle<engine::GameObject> itemPrefab;
    engine::GameObject* Instance() const { return _instance.Get(); }
    void ReceiveValue(const engine::Value& value) override;

private:
    engine::Handle<engine::GameObject> _instance;
    engine::Value _instanceData;
    ValueEqualityComparer _comparer;
    bool _hasFetchedComparer = false;
};

// Keeps one copy of whatever template object the view model hands it, named like the template.
class PrefabBinding : public PropertyBinding {
public:
    engine::GameObject* Instance() const { return _instance.Get(); }
    void ReceiveValue(const engine::Value& value) override;

private:
    engine::Handle<engine::GameObject> _instance;
};

// Keeps one copy of _prefab while a boolean is true.
class PrefabBoolBinding : public PropertyBinding {
public:
    engine::Handle<engine::GameObject> _prefab;
    engine::GameObject* Instance() const { return _instance.Get(); }
    void ReceiveValue(const engine::Value& value) override;

private:
    engine::Handle<engine::GameObject> _instance;
};

// Borrows its child from the named instance pool while the value is not none and gives it every value.
class PoolObjectChildBinding : public PropertyBinding {
public:
    std::string _poolName;
    engine::Handle<engine::GameObject> _prefab;
    bool _shouldRebindProperties = false;
    bool _shouldReparent = false;
    bool _worldPositionStaysOnReparent = true;
    engine::GameObject* Child() const { return _child.Get(); }
    void ReceiveValue(const engine::Value& value) override;

private:
    SceneObjectInstancePool* _pool = nullptr;
    engine::Handle<engine::GameObject> _child;
    engine::Handle<engine::Component> _childVM;
    engine::Value _data;
};

} // namespace ruvo::ui
