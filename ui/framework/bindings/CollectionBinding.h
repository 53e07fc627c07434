#pragma once

// CollectionBinding shows a sequence held by a view-model property as item objects, one per element, each made from
// an item template and given its element through its view model's SetData. A new sequence is reconciled with the
// items instead of rebuilding them: items of elements that remain are kept, items of elements that left go (with an
// out-transition when asked), and new elements get items, spread over frames when asked. Items can come from a pool
// of pre-created objects shared by every binding that names the same pre-allocation parent, and the content's layout
// group can be kept switched off between rebuilds.

#include "platform/engine/CallbackList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ruvo::ui {

// Values matched as the same element: by a comparer when one is given (then by a scan), else by IsSameValue (then
// through a hash). Keeps insertion order.
class ValueIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    explicit ValueIndex(ValueEqualityComparer comparer = {});
    std::size_t Find(const engine::Value& key) const;
    // Adds the key (when it is not there yet) and answers its position.
    std::size_t Add(const engine::Value& key);
    // Removes the keys at the positions (any order); later positions move down.
    void RemoveAt(std::vector<std::size_t> positions);
    const std::vector<engine::Value>& Keys() const { return _keys; }
    std::size_t Size() const { return _keys.size(); }
    bool Empty() const { return _keys.empty(); }
    const ValueEqualityComparer& Comparer() const { return _comparer; }

private:
    std::size_t HashOf(const engine::Value& key) const;
    bool Same(const engine::Value& a, const engine::Value& b) const;
    void Reindex();

    ValueEqualityComparer _comparer;
    std::vector<engine::Value> _keys;
    std::unordered_multimap<std::size_t, std::size_t> _buckets;
};

class CollectionBinding : public PropertyBinding {
public:
    engine::Handle<engine::GameObject> itemPrefab;
    engine::Handle<engine::GameObject> slowDeviceItemPrefab;
    bool segueObsoleteItems = false;
    bool segueNewItems = false;
    bool segueNewItemsOnlyAddedLater = false;
    bool onlyFirstActive = false;
    bool insertNewItemsBeforeEnd = false;
    bool insertNewItemsInReverse = false;
    bool insertInactiveItemsInReverse = false;
    bool setChildBindingTags = false;
    int maxItemsToInstantiatePerFrame = 0;
    bool maxItemsToInstatiteIsFirstOnly = false;
    int maxItemsToShow = 0;
    bool indexItemsNames = false;
    std::string broadcastMessageOnComplete;
    std::string broadcastMessageAlwaysOnComplete;
    bool enforceStrictOrder = false;
    bool interruptCollectionHandling = false;
    bool childrenStayActive = false;
    engine::Handle<engine::GameObject> preAllocatedItemsParent;
    bool _automaticLayoutGroupDisablingOptimisation = true;
    int preAllocatedPoolSize = 0;
    bool _verbose = false;

    static void Register(engine::TypeRegistry& registry);

    // Run after every completed handling.
    engine::CallbackList<>& OnCollectionModified() { return _onCollectionModified; }

    // The template of an element: the slow-device one when it is set and the device is slow, else itemPrefab.
    virtual engine::GameObject* ItemPrefab(const engine::Value& element);
    // Whether items may come from the shared pool (not with a slow-device template).
    virtual bool SupportsPool() const;
    // The reconciling routine (runs on the binding).
    virtual engine::Routine HandleNewValue(engine::Value sequence);
    // Hands a pending sequence to a new handling routine.
    virtual void ServicePendingData();
    void InterruptHandlingData();
    // Shows or hides an item (its view model's visibility instead with childrenStayActive); runs on the host.
    void ChangeActivation(engine::GameObject& item, bool state);

    void ReceiveValue(const engine::Value& value) override;
    // A sequence (or a value known only at run time).
    bool AcceptsType(const engine::ValueType& type) const override;

    bool IsHandlingNewValue() const { return _isHandlingNewValue; }
    bool HasPendingValue() const { return _pendingValue.has_value(); }
    // The item of an element, or nullptr.
    engine::GameObject* ItemOf(const engine::Value& element) const;
    std::size_t ItemCount() const { return _items.Size(); }
    // Forgets every shared pool (tests, between worlds).
    static void ClearPools();
    // The free items queued for a pre-allocation parent.
    static std::size_t FreePoolItems(const engine::GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Run once when the binding is created.
    virtual void OnCreated();
    // Run each time the binding is enabled.
    virtual void OnEnabled();
    bool HasStarted() const { return _hasStarted; }
    std::optional<engine::Value> _pendingValue;
    engine::Coroutine _handlingDataCoroutine;

private:
    engine::GameObject* TakeFromPool();
    void ReturnToPool(engine::GameObject& item);
    void Discard(ViewModel& viewModel);
    void DiscardItem(engine::GameObject& item);
    void SwitchLayoutOn();
    void SwitchLayoutOff();
    void FetchComparer();
    static engine::Routine DiscardAfterTransition(
        engine::Handle<CollectionBinding> binding, engine::Handle<ViewModel> viewModel);
    static engine::Routine ShowWhenVisible(engine::Handle<ViewModel> viewModel, bool state);

    ValueIndex _items;
    std::vector<engine::Handle<engine::GameObject>> _itemObjects; // parallel to _items
    bool _hasSoughtItemsComparer = false;
    bool _hasStarted = false;
    bool _isHandlingNewValue = false;
    bool _isFirstBind = true;
    bool _hasBroadcastComplete = false;
    bool _usingPreallocatedItems = false;
    engine::CallbackList<> _onCollectionModified;

    engine::Handle<uikit::LayoutGroup> _contentsLayout;
    engine::Handle<uikit::ContentSizeFitter> _contentSizeFitter;
    engine::Handle<uikit::LayoutElement> _layoutElement;
    engine::Handle<uikit::RectTransform> _rect;
    bool _isLayoutVertical = false;
    bool _isLayoutGrid = false;
    engine::Handle<uikit::HorizontalOrVerticalLayoutGroup> _parentLayoutGroup;
    bool _isParentLayoutVertical = false;
};

} // namespace ruvo::ui
