/*
 * Keeps the children of an object in step with a bound sequence, one item per distinct element. A
 * value comes in through ReceiveValue, is held back while the binding is inactive, and is worked
 * off by the routine HandleNewValue, which removes items whose element left, reuses or creates the
 * others and then reports completion. An index of elements and a list of item handles run in
 * parallel by position, so both must change together. Items come from a pool tied to a parent
 * object or are instantiated, if wanted over several frames. A flag makes overlapping handlings
 * take turns.
 */
#include "ui/framework/bindings/CollectionBinding.h"

#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/bindings/ViewModelPresentation.h"
#include "ui/framework/startup/PrefabPrunerUtility.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <type_traits>
#include <variant>

namespace ruvo::ui {

namespace {

// Boxed data, sequences and objects are hashed by address, text, enums and numbers by content.
// Keys that count as the same must get the same hash, or ValueIndex::Find searches the wrong
// bucket and misses them. Different keys may collide, since Same has the last word, so the
// fallback 0 for other stored types costs only speed.
std::size_t SameValueHash(const engine::Value& key)
{
    using Kind = engine::Value::Kind;
    const auto kind = static_cast<std::size_t>(key.GetKind());
    std::size_t hash = 0;
    switch (key.GetKind()) {
    case Kind::None:
        break;
    case Kind::Boxed:
        hash = std::hash<const void*> {}(std::get<engine::Value::Box>(key.Raw()).Data.get());
        break;
    case Kind::Sequence:
        hash = std::hash<const void*> {}(key.AsSequence());
        break;
    case Kind::Object:
        hash = std::hash<const void*> {}(std::get<engine::Value::ObjectRef>(key.Raw()).Target.Get());
        break;
    case Kind::Text:
        hash = std::hash<std::string> {}(key.Get<std::string>());
        break;
    case Kind::Enum:
        hash = std::hash<std::int64_t> {}(std::get<engine::EnumValue>(key.Raw()).Number);
        break;
    default:
        hash = std::visit(
            [](const auto& stored) -> std::size_t {
                using T = std::decay_t<decltype(stored)>;
                if constexpr (std::is_arithmetic_v<T>)
                    return std::hash<T> {}(stored);
                else
                    return 0;
            },
            key.Raw());
    }
    // Mixing in the kind separates keys whose content hashes alike, such as an enum with number 1
    // and an integer 1.
    return hash ^ (kind * 0x9e3779b97f4a7c15ull);
}

// Free pre-created items per pre-allocation parent (by the parent's instance id), shared by every binding.
std::unordered_map<std::int64_t, std::deque<engine::Handle<engine::GameObject>>>& Pools()
{
    // Holds handles, not pointers, because a waiting item can be destroyed by others. Such an
    // entry stays, and is still counted by FreePoolItems, until TakeFromPool skips it or
    // ClearPools drops it.
    static std::unordered_map<std::int64_t, std::deque<engine::Handle<engine::GameObject>>> pools;
    return pools;
}

// Never creates a pool. Null means that none was set up for this parent, which ReturnToPool and
// TakeFromPool warn about; an existing but empty pool is a normal state.
std::deque<engine::Handle<engine::GameObject>>* PoolOf(const engine::GameObject* parent)
{
    if (!parent)
        return nullptr;
    auto it = Pools().find(parent->InstanceId());
    return it == Pools().end() ? nullptr : &it->second;
}

void PruneForWeakDevices(engine::GameObject& item)
{
    shell::PrefabPrunerUtility::StripParticleSystemsForCrippledDevices(item);
}

uikit::LayoutElement& LayoutElementOf(engine::GameObject& object)
{
    if (auto* element = object.GetComponent<uikit::LayoutElement>())
        return *element;
    return object.AddComponent<uikit::LayoutElement>();
}

} // namespace

// --- ValueIndex ---

ValueIndex::ValueIndex(ValueEqualityComparer comparer)
    : _comparer(std::move(comparer))
{ }

std::size_t ValueIndex::HashOf(const engine::Value& key) const
{
    return _comparer ? 0 : SameValueHash(key); // a comparer gives no hash: one bucket, scanned
}

bool ValueIndex::Same(const engine::Value& a, const engine::Value& b) const
{
    return _comparer ? _comparer(a, b) : IsSameValue(a, b);
}

// Scans one bucket, which with a comparer is the whole index. The order inside a bucket says
// nothing about positions, so the minimum is taken and the earliest matching key wins. Returns
// npos when nothing matches.
std::size_t ValueIndex::Find(const engine::Value& key) const
{
    auto [first, last] = _buckets.equal_range(HashOf(key));
    std::size_t found = npos;
    for (auto it = first; it != last; ++it)
        if (Same(_keys[it->second], key))
            found = std::min(found, it->second);
    return found;
}

// A key that is already present isn't stored again; its old position comes back. A caller can
// therefore tell a new key by comparing the result with the size before the call, as FetchComparer
// does.
std::size_t ValueIndex::Add(const engine::Value& key)
{
    if (const std::size_t at = Find(key); at != npos)
        return at;
    _keys.push_back(key);
    _buckets.emplace(HashOf(key), _keys.size() - 1);
    return _keys.size() - 1;
}

// Erases from the highest position down, so that the lower ones stay valid, and drops duplicates,
// which would otherwise erase a neighbour. With keys A B C D, the positions {1, 3, 1} become {3,
// 1} and leave A C. Each position must be below Size().
void ValueIndex::RemoveAt(std::vector<std::size_t> positions)
{
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (std::size_t at : positions)
        _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(at));
    Reindex();
}

// Every key behind an erased one has moved forward, so the positions stored in the buckets are
// stale and are rebuilt from scratch.
void ValueIndex::Reindex()
{
    _buckets.clear();
    for (std::size_t i = 0; i < _keys.size(); ++i)
        _buckets.emplace(HashOf(_keys[i]), i);
}

// --- CollectionBinding ---

void CollectionBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<CollectionBinding, PropertyBinding>("CollectionBinding")
        .Creatable()
        .Setting("itemPrefab", &CollectionBinding::itemPrefab)
        .Setting("slowDeviceItemPrefab", &CollectionBinding::slowDeviceItemPrefab)
        .Setting("segueObsoleteItems", &CollectionBinding::segueObsoleteItems)
        .Setting("segueNewItems", &CollectionBinding::segueNewItems)
        .Setting("segueNewItemsOnlyAddedLater", &CollectionBinding::segueNewItemsOnlyAddedLater)
        .Setting("onlyFirstActive", &CollectionBinding::onlyFirstActive)
        .Setting("insertNewItemsBeforeEnd", &CollectionBinding::insertNewItemsBeforeEnd)
        .Setting("insertNewItemsInReverse", &CollectionBinding::insertNewItemsInReverse)
        .Setting("insertInactiveItemsInReverse", &CollectionBinding::insertInactiveItemsInReverse)
        .Setting("setChildBindingTags", &CollectionBinding::setChildBindingTags)
        .Setting("maxItemsToInstantiatePerFrame", &CollectionBinding::maxItemsToInstantiatePerFrame)
        .Setting("maxItemsToInstatiteIsFirstOnly", &CollectionBinding::maxItemsToInstatiteIsFirstOnly)
        .Setting("maxItemsToShow", &CollectionBinding::maxItemsToShow)
        .Setting("indexItemsNames", &CollectionBinding::indexItemsNames)
        .Setting("broadcastMessageOnComplete", &CollectionBinding::broadcastMessageOnComplete)
        .Setting("broadcastMessageAlwaysOnComplete", &CollectionBinding::broadcastMessageAlwaysOnComplete)
        .Setting("enforceStrictOrder", &CollectionBinding::enforceStrictOrder)
        .Setting("interruptCollectionHandling", &CollectionBinding::interruptCollectionHandling)
        .Setting("childrenStayActive", &CollectionBinding::childrenStayActive)
        .Setting("preAllocatedItemsParent", &CollectionBinding::preAllocatedItemsParent)
        .Setting("_automaticLayoutGroupDisablingOptimisation",
            &CollectionBinding::_automaticLayoutGroupDisablingOptimisation)
        .Setting("preAllocatedPoolSize", &CollectionBinding::preAllocatedPoolSize)
        .Setting("_verbose", &CollectionBinding::_verbose);
}

// Forgets the queues but leaves the pooled objects in the world. A binding that was already using
// a pool then instantiates its new items, and gets the warning in ReturnToPool when it discards
// one.
void CollectionBinding::ClearPools()
{
    Pools().clear();
}

std::size_t CollectionBinding::FreePoolItems(const engine::GameObject& parent)
{
    const auto* pool = PoolOf(&parent);
    return pool ? pool->size() : 0;
}

// Null covers two cases: the element has no entry, or its item has been destroyed since.
engine::GameObject* CollectionBinding::ItemOf(const engine::Value& element) const
{
    const std::size_t at = _items.Find(element);
    return at == ValueIndex::npos ? nullptr : _itemObjects[at].Get();
}

// The element plays no part here, so calls with an empty value, as in Start and HandleNewValue,
// merely ask whether there is a prefab at all.
engine::GameObject* CollectionBinding::ItemPrefab(const engine::Value& /*element*/)
{
    if (slowDeviceItemPrefab && DeviceQualityManager::IsSlowDevice())
        return slowDeviceItemPrefab.Get();
    return itemPrefab.Get();
}

// OnCreated fills the pool from itemPrefab alone, so a second prefab for slow devices rules
// pooling out.
bool CollectionBinding::SupportsPool() const
{
    return !slowDeviceItemPrefab;
}

void CollectionBinding::Awake()
{
    PropertyBinding::Awake();
    OnCreated();
}

void CollectionBinding::OnCreated()
{
    if (engine::GameObject* parent = preAllocatedItemsParent.Get()) {
        if (SupportsPool()) {
            // Tops the parent up instead of adding a fixed number: with 3 children present and a
            // pool size of 5, two are created. Children placed there beforehand join the pool as
            // well.
            if (engine::GameObject* prefab = itemPrefab.Get())
                while (static_cast<int>(parent->ChildCount()) < preAllocatedPoolSize)
                    PruneForWeakDevices(engine::Instantiate(*prefab, parent));
            auto& queue = Pools()[parent->InstanceId()];
            const std::vector<engine::GameObject*> children = parent->Children();
            for (engine::GameObject* child : children) {
                // Several bindings can share a parent, and each one passes here. Without this
                // check an item would be queued twice and later handed out to two elements.
                const bool queued = std::any_of(queue.begin(), queue.end(),
                    [child](const engine::Handle<engine::GameObject>& entry) { return entry.Get() == child; });
                if (!queued)
                    queue.emplace_back(child);
                ChangeActivation(*child, false);
            }
        } else {
            engine::Console::LogError(
                "Pooling system is currently not supported when using slowDeviceItemPrefabs or MixCollectionBinding");
        }
    }
    const auto* pool = PoolOf(preAllocatedItemsParent.Get());
    // Decided once, at creation, and it later tells Discard whether items go back to the pool or
    // are destroyed. A pool that runs empty afterwards doesn't change it.
    _usingPreallocatedItems = pool && !pool->empty();
    if (!_automaticLayoutGroupDisablingOptimisation)
        return;
    engine::GameObject& own = GetGameObject();
    _contentsLayout = own.GetComponent<uikit::LayoutGroup>();
    _contentSizeFitter = own.GetComponent<uikit::ContentSizeFitter>();
    _rect = uikit::RectTransform::Of(own);
    _isLayoutVertical = dynamic_cast<uikit::VerticalLayoutGroup*>(_contentsLayout.Get()) != nullptr;
    _isLayoutGrid = dynamic_cast<uikit::GridLayoutGroup*>(_contentsLayout.Get()) != nullptr;
    // Only a parent that arranges its children needs a size from this object, so the LayoutElement
    // is added just in that case.
    if (engine::GameObject* parent = own.Parent())
        if (auto* group = parent->GetComponent<uikit::HorizontalOrVerticalLayoutGroup>()) {
            _parentLayoutGroup = group;
            _isParentLayoutVertical = dynamic_cast<uikit::VerticalLayoutGroup*>(group) != nullptr;
            _layoutElement = &LayoutElementOf(own);
        }
}

void CollectionBinding::Start()
{
    PropertyBinding::Start();
    if (!ItemPrefab({}))
        engine::Console::LogWarning("CollectionBinding has no itemPrefab assigned so it won't do anything");
    _hasStarted = true;
    ServicePendingData();
}

void CollectionBinding::OnEnable()
{
    PropertyBinding::OnEnable();
    OnEnabled();
}

// Before Start has run, enabling does nothing here; Start sets the flag and then serves the
// pending value itself.
void CollectionBinding::OnEnabled()
{
    if (_hasStarted)
        ServicePendingData();
}

// Clearing the flag is essential: a stopped routine never reaches its completion part, and the
// next HandleNewValue would wait for it forever.
void CollectionBinding::OnDisable()
{
    // The engine stops the binding's routines with its object, so no handling is in progress any more.
    _isHandlingNewValue = false;
    PropertyBinding::OnDisable();
}

// A property declared as plain Value may hold anything, so it is let through here and its content
// is checked in ReceiveValue.
bool CollectionBinding::AcceptsType(const engine::ValueType& type) const
{
    return type.Name == "Value" || type.Name == engine::Value::TypeNameOf<engine::Sequence>();
}

// An absent value leaves the current items as they are; it takes an empty sequence to remove them.
// While the binding is inactive only the latest value is kept, since each new one replaces the
// pending one. While it is active, a new value either stops the handling in progress or waits for
// its turn, depending on interruptCollectionHandling.
void CollectionBinding::ReceiveValue(const engine::Value& value)
{
    if (value.IsNone())
        return;
    if (!value.AsSequence()) {
        engine::Console::LogWarning(
            "CollectionBinding is bound to a property that isn't enumerable and will be ignored");
        return;
    }
    if (IsActiveAndEnabled()) {
        if (interruptCollectionHandling)
            InterruptHandlingData();
        _handlingDataCoroutine = StartCoroutine(HandleNewValue(value));
        return;
    }
    _pendingValue = value;
    if (_verbose)
        engine::Console::Log("CollectionBinding: Received value while inactive so making it pending");
}

void CollectionBinding::ServicePendingData()
{
    if (!_pendingValue)
        return;
    if (_verbose)
        engine::Console::Log("CollectionBinding: servicing pending change");
    if (interruptCollectionHandling)
        InterruptHandlingData();
    // The value is taken out and the slot emptied before the routine starts, so the same value
    // isn't served again on the next enable.
    engine::Value pending = std::move(*_pendingValue);
    _pendingValue.reset();
    _handlingDataCoroutine = StartCoroutine(HandleNewValue(std::move(pending)));
}

// The flag has to be cleared by hand, because a routine stopped halfway can't do it. Items placed
// up to then remain in the index, and the next handling reuses or removes them.
void CollectionBinding::InterruptHandlingData()
{
    if (_handlingDataCoroutine.IsRunning())
        StopCoroutine(_handlingDataCoroutine);
    _handlingDataCoroutine = {};
    _isHandlingNewValue = false;
}

// Works through a handle, as the view model may be destroyed during the frame it waits.
engine::Routine CollectionBinding::ShowWhenVisible(engine::Handle<ViewModel> viewModel, bool state)
{
    co_await engine::WaitForNextFrame {};
    if (ViewModel* alive = viewModel.Get())
        Presentation().SetIsVisible(*alive, state);
}

// With childrenStayActive the object itself is never switched off; only its view model's
// visibility changes, and that one frame later. An item without a view model is then left as it
// is. The routine runs on the application, so it goes on even if this binding is disabled
// meanwhile.
void CollectionBinding::ChangeActivation(engine::GameObject& item, bool state)
{
    if (!childrenStayActive) {
        item.SetActive(state); // the step's first part, which runs at once
        return;
    }
    if (auto* viewModel = item.GetComponent<ViewModel>())
        TandriApplication::StartApplicationCoroutine(
            ShowWhenVisible(engine::Handle<ViewModel>(viewModel), state), "CollectionBinding item visibility");
}

// Runs on the application and holds handles, because the view model and the binding can each
// disappear while the transition plays. If the view model is gone, nothing is left to do. If only
// the binding is gone, its pool setting can't be asked any more, so the item is destroyed.
engine::Routine CollectionBinding::DiscardAfterTransition(
    engine::Handle<CollectionBinding> binding, engine::Handle<ViewModel> viewModel)
{
    while (viewModel && Presentation().IsTransitioning(*viewModel))
        co_await engine::WaitForNextFrame {};
    co_await engine::WaitForNextFrame {};
    ViewModel* alive = viewModel.Get();
    if (!alive)
        co_return;
    if (CollectionBinding* owner = binding.Get())
        owner->Discard(*alive);
    else
        alive->DestroySceneObject();
}

void CollectionBinding::Discard(ViewModel& viewModel)
{
    if (_usingPreallocatedItems)
        ReturnToPool(viewModel.GetGameObject());
    else
        viewModel.DestroySceneObject();
}

// Items with a view model go through Discard, which removes them by way of that view model; plain
// objects are pooled or destroyed directly.
void CollectionBinding::DiscardItem(engine::GameObject& item)
{
    if (auto* viewModel = item.GetComponent<ViewModel>())
        Discard(*viewModel);
    else if (_usingPreallocatedItems)
        ReturnToPool(item);
    else
        GetWorld().Destroy(&item);
}

// The item leaves this object's children and joins the end of the queue, while TakeFromPool takes
// from the front, so the item that has waited longest is used first. IgnoreLayout is set because
// an item may stay active in the pool, where it should take no room; TakeFromPool undoes it.
// Without a pool the item is only deactivated and keeps its parent.
void CollectionBinding::ReturnToPool(engine::GameObject& item)
{
    LayoutElementOf(item).IgnoreLayout = true;
    ChangeActivation(item, false);
    engine::GameObject* parent = preAllocatedItemsParent.Get();
    auto* pool = PoolOf(parent);
    if (!pool) {
        engine::Console::LogWarning("CollectionBinding: Couldn't find a pool when trying to return an item");
        return;
    }
    item.SetParent(parent);
    pool->emplace_back(&item);
}

// Can return null although FreePoolItems reported entries, when all of them were destroyed
// meanwhile. HandleNewValue then falls back to instantiating.
engine::GameObject* CollectionBinding::TakeFromPool()
{
    auto* pool = PoolOf(preAllocatedItemsParent.Get());
    if (!pool) {
        engine::Console::LogWarning("CollectionBinding: Couldn't find a pool when trying to get an item");
        return nullptr;
    }
    while (!pool->empty()) {
        engine::GameObject* item = pool->front().Get();
        pool->pop_front();
        if (!item)
            continue; // destroyed while it waited
        item->SetParent(&GetGameObject());
        ResetLocalPlacement(*item, false);
        LayoutElementOf(*item).IgnoreLayout = false;
        ChangeActivation(*item, true);
        return item;
    }
    return nullptr;
}

// Looks for a comparer once and remembers that it did, even if none was found. It is called at the
// start of a handling, before the elements are compared.
void CollectionBinding::FetchComparer()
{
    if (_hasSoughtItemsComparer)
        return;
    _hasSoughtItemsComparer = true;
    ViewModel* viewModel = GetViewModel();
    ValueEqualityComparer comparer = viewModel ? FindValueComparer(*viewModel, propertyName) : ValueEqualityComparer {};
    if (!comparer)
        return;
    // Keys that differed so far may be the same for the comparer, so the index is rebuilt and the
    // item list with it. For "A", "a", "B" and a comparer that ignores case, Add returns 0, 0, 1
    // while the list has 0, 1, 1 entries, so the objects of "A" and "B" are kept and both lists
    // stay parallel.
    ValueIndex recreated(std::move(comparer));
    std::vector<engine::Handle<engine::GameObject>> objects;
    for (std::size_t i = 0; i < _items.Size(); ++i)
        if (recreated.Add(_items.Keys()[i]) == objects.size())
            objects.push_back(_itemObjects[i]);
    _items = std::move(recreated);
    _itemObjects = std::move(objects);
}

// Undoes SwitchLayoutOff before items change. The -1 replaces a frozen size, but only where new
// items can alter it: under a vertical parent, a horizontal layout keeps its height, since more
// items make it wider, not taller. A frozen 0 is lifted in either direction, or the container
// would stay collapsed.
void CollectionBinding::SwitchLayoutOn()
{
    if (auto* layout = _contentsLayout.Get(); layout && !layout->Enabled())
        layout->SetEnabled(true);
    if (auto* element = _layoutElement.Get()) {
        if (_parentLayoutGroup && _isParentLayoutVertical) {
            if (_isLayoutVertical || _isLayoutGrid || element->PreferredHeightValue == 0) {
                element->PreferredHeightValue = -1;
                element->MinHeightValue = -1;
            }
        } else if (_parentLayoutGroup) {
            if (!_isLayoutVertical || _isLayoutGrid || element->PreferredWidthValue == 0) {
                element->PreferredWidthValue = -1;
                element->MinWidthValue = -1;
            }
        }
    }
    if (auto* fitter = _contentSizeFitter.Get())
        fitter->SetEnabled(true);
}

// Freezes the finished arrangement. The rebuild must come before the layout is disabled and before
// the rectangle is read, otherwise the size would be that of the old contents. With its own layout
// off, this object can't report a size to the parent group, so the measured one is written into
// the LayoutElement, along the parent's axis only.
void CollectionBinding::SwitchLayoutOff()
{
    if (auto* layout = _contentsLayout.Get()) {
        if (auto* rect = _rect.Get())
            uikit::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        layout->SetEnabled(false);
    }
    if (auto* element = _layoutElement.Get(); element && _rect) {
        const uikit::Rect size = _rect->GetRect();
        if (_isParentLayoutVertical) {
            element->PreferredHeightValue = size.Height;
            element->MinHeightValue = size.Height;
        } else {
            element->PreferredWidthValue = size.Width;
            element->MinWidthValue = size.Width;
        }
    }
    if (auto* fitter = _contentSizeFitter.Get())
        fitter->SetEnabled(false);
}

// Takes the sequence by value, so the routine owns it and the reference to its elements stays
// valid across the waits. Without a prefab it skips straight to the completion part.
engine::Routine CollectionBinding::HandleNewValue(engine::Value sequence)
{
    while (_isHandlingNewValue)
        co_await engine::WaitForNextFrame {};
    if (_automaticLayoutGroupDisablingOptimisation)
        SwitchLayoutOn();
    _isHandlingNewValue = true;

    std::vector<engine::Handle<engine::GameObject>> obsoleteItems;
    if (ItemPrefab({})) {
        FetchComparer();
        const bool initialFill = _items.Empty();
        std::int32_t tag = 0;
        int createdThisFrame = 0;
        static const engine::Sequence empty;
        const engine::Sequence& elements = sequence.AsSequence() ? *sequence.AsSequence() : empty;
        // Uses the comparer of the item index, so that "still wanted" and "already has an item"
        // are judged by the same rule.
        ValueIndex wanted(_items.Comparer());
        for (const engine::Value& element : elements)
            wanted.Add(element);

        // Items of elements that left.
        std::vector<std::size_t> obsoletePositions;
        for (std::size_t i = 0; i < _items.Size(); ++i) {
            engine::GameObject* item = _itemObjects[i].Get();
            // The key of a destroyed item stays in the index; if its element is in the sequence,
            // the placement below puts a new item into the same slot.
            if (!item) {
                if (_verbose)
                    engine::Console::LogWarning(
                        "CollectionBinding: Item has already been destroyed: " + _items.Keys()[i].TypeName());
                continue;
            }
            if (wanted.Find(_items.Keys()[i]) != ValueIndex::npos)
                continue;
            if (_verbose)
                engine::Console::Log("CollectionBinding: Item is obsolete and will be removed: " + item->Name());
            obsoletePositions.push_back(i);
            obsoleteItems.emplace_back(item);
        }
        // Highest position first, as in RemoveAt, and with the same positions: after this pair of
        // steps, entry i of _itemObjects again belongs to key i.
        std::sort(obsoletePositions.begin(), obsoletePositions.end(), std::greater<>());
        for (std::size_t at : obsoletePositions)
            _itemObjects.erase(_itemObjects.begin() + static_cast<std::ptrdiff_t>(at));
        _items.RemoveAt(obsoletePositions);

        engine::Handle<ViewModel> lastLeaving;
        for (const auto& handle : obsoleteItems) {
            engine::GameObject* item = handle.Get();
            if (!item)
                continue;
            auto* viewModel = item->GetComponent<ViewModel>();
            // A transition needs a view model and a visible parent; in all other cases the item
            // goes at once.
            if (segueObsoleteItems && viewModel && GetGameObject().ActiveInHierarchy()) {
                Presentation().ClearCullAgainst(*viewModel);
                Presentation().TransitionOut(*viewModel, false);
                TandriApplication::StartApplicationCoroutine(
                    DiscardAfterTransition(
                        engine::Handle<CollectionBinding>(this), engine::Handle<ViewModel>(viewModel)),
                    "CollectionBinding discard after transition");
                lastLeaving = viewModel;
            } else {
                DiscardItem(*item);
            }
        }
        // New items are placed only after the last leaving one has finished its transition. The
        // others are not waited for, as each is discarded by its own routine.
        if (lastLeaving) {
            while (lastLeaving && Presentation().IsTransitioning(*lastLeaving))
                co_await engine::WaitForNextFrame {};
            co_await engine::WaitForNextFrame {};
        }

        // Placement, in the order of the sequence.
        int position = 0;
        for (const engine::Value& element : elements) {
            if (element.IsNull())
                continue;
            // An element that occurs twice finds the item of its first occurrence, so both share
            // one item. With strict order, A B A ends as B A, because the second A moves the item
            // to position 2.
            std::size_t at = _items.Find(element);
            engine::GameObject* item = at == ValueIndex::npos ? nullptr : _itemObjects[at].Get();
            bool transitionsIn = false;
            // Existing items are shown by sibling position, counted from the end: with 5 entries
            // and a limit of 3, the positions 2, 3 and 4 are shown. Hidden ones can be moved to
            // the front, out of that range.
            if (item) {
                // Without a limit every item is shown (and none moves first as a hidden one).
                const bool shown = maxItemsToShow <= 0
                    || static_cast<long>(item->GetSiblingIndex()) >= static_cast<long>(_items.Size()) - maxItemsToShow;
                if (insertInactiveItemsInReverse && !shown)
                    item->SetAsFirstSibling();
                if (maxItemsToShow > 0)
                    ChangeActivation(*item, shown);
            } else {
                // A new element (or one whose item something else destroyed: it gets a new item).
                if (_usingPreallocatedItems && FreePoolItems(*preAllocatedItemsParent) > 0)
                    item = TakeFromPool();
                if (!item) {
                    // At most the limit per frame: the item over it waits for the next frame and counts there.
                    if (maxItemsToInstantiatePerFrame > 0 && ++createdThisFrame > maxItemsToInstantiatePerFrame) {
                        co_await engine::WaitForNextFrame {};
                        createdThisFrame = 1;
                    }
                    engine::GameObject* prefab = ItemPrefab(element);
                    if (!prefab)
                        continue;
                    item = &engine::Instantiate(*prefab, &GetGameObject());
                    ResetLocalPlacement(*item, false);
                    PruneForWeakDevices(*item);
                }
                if (_verbose) {
                    ViewModel* owner = GetViewModel();
                    engine::Console::Log("CollectionBinding: " + (owner ? owner->TypeName() : std::string("null")) + "."
                        + propertyName + " instantiated " + item->Name() + " on frame "
                        + std::to_string(GetWorld().GetTime().FrameCount()));
                }
                // Counts the other entries; an element that gets a replacement item is already in
                // the index and must not count itself. With a limit of 3, the entries with n = 0,
                // 1 and 2 start visible and the one with n = 3 starts hidden.
                const std::size_t n = _items.Size() - (at == ValueIndex::npos ? 0 : 1);
                const bool hidden = maxItemsToShow > 0 && static_cast<long>(n) >= maxItemsToShow;
                ChangeActivation(*item, !hidden);
                if (insertNewItemsBeforeEnd) {
                    const std::size_t count = GetGameObject().ChildCount();
                    // The new item is already the last child, so count - 2 puts it just before the
                    // child that was last until now. That one, a fixed "add" tile for example,
                    // stays at the end.
                    item->SetSiblingIndex(count >= 2 ? count - 2 : 0);
                } else if (insertNewItemsInReverse || (insertInactiveItemsInReverse && hidden)) {
                    item->SetAsFirstSibling();
                }
                if (at == ValueIndex::npos) {
                    at = _items.Add(element);
                    _itemObjects.emplace_back(item);
                } else {
                    _itemObjects[at] = item;
                }
                // Overrides the activation above, but only during the first handling: the item
                // that makes the index size 1 is active, later ones are not.
                if (onlyFirstActive && _isFirstBind)
                    ChangeActivation(*item, _items.Size() == 1);
                // initialFill is true whenever a handling starts with an empty index, so a list
                // that was emptied and is filled again also appears without transitions under
                // segueNewItemsOnlyAddedLater.
                transitionsIn = segueNewItems && (!segueNewItemsOnlyAddedLater || !initialFill);
            }
            if (enforceStrictOrder)
                item->SetSiblingIndex(static_cast<std::size_t>(position));
            if (auto* viewModel = item->GetComponent<ViewModel>()) {
                // Reused items get the data too, since an element the comparer regards as the same
                // may carry new content. The data is set before the transition starts, so the item
                // comes in with its contents in place.
                viewModel->SetData(element);
                if (transitionsIn)
                    Presentation().Transition(*viewModel, nullptr, false);
            }
            // The tags run on across items: with two bindings found per item, the first gets 0 and
            // 1, the second 2 and 3.
            if (setChildBindingTags)
                for (PropertyBinding* binding : item->GetComponentsInChildren<PropertyBinding>(false))
                    binding->bindingTag = engine::Value(tag++);
            ++position;
        }

        // Neighbours.
        const std::vector<engine::GameObject*> children = GetGameObject().Children();
        // Links follow the sibling order, so this has to come after all moves. A neighbour without
        // a view model is passed on as null.
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* viewModel = children[i]->GetComponent<ViewModel>();
            if (!viewModel)
                continue;
            if (i > 0)
                viewModel->SetPreviousViewModel(children[i - 1]->GetComponent<ViewModel>());
            if (i + 1 < children.size())
                viewModel->SetNextViewModel(children[i + 1]->GetComponent<ViewModel>());
        }
        _isFirstBind = false;
    }

    // Completion.
    _isHandlingNewValue = false;
    _handlingDataCoroutine = {};
    if (indexItemsNames) {
        const std::string prefabName = itemPrefab ? itemPrefab->Name() : std::string();
        int index = 0;
        const std::vector<engine::GameObject*> children = GetGameObject().Children();
        for (engine::GameObject* child : children) {
            // Leaving items may still be children here; they keep their names and use up no
            // number. The others become "Card (Clone) 0", "Card (Clone) 1" and so on for a prefab
            // called Card.
            const bool obsolete = std::any_of(obsoleteItems.begin(), obsoleteItems.end(),
                [child](const engine::Handle<engine::GameObject>& entry) { return entry.Get() == child; });
            if (!obsolete)
                child->SetName(prefabName + " (Clone) " + std::to_string(index++));
        }
    }
    // Sent once in the life of the binding, even if the sequence was empty;
    // broadcastMessageAlwaysOnComplete below goes out after each completed handling.
    if (!broadcastMessageOnComplete.empty() && !_hasBroadcastComplete) {
        engine::SendMessageUpwards(GetGameObject(), broadcastMessageOnComplete);
        _hasBroadcastComplete = true;
    }
    // Overwrites the setting itself: 0 means no limit, so once there are items, later ones are all
    // created in a single frame.
    if (!_items.Empty() && maxItemsToInstatiteIsFirstOnly)
        maxItemsToInstantiatePerFrame = 0;
    // The flag is already clear, so a waiting handling may begin during this frame. If the object
    // is disabled in it, the rest of the routine is lost, including the second message and the
    // modified event.
    co_await engine::WaitForNextFrame {};
    if (_automaticLayoutGroupDisablingOptimisation)
        SwitchLayoutOff();
    if (!broadcastMessageAlwaysOnComplete.empty())
        engine::SendMessageUpwards(GetGameObject(), broadcastMessageAlwaysOnComplete);
    _onCollectionModified.Invoke();
}

} // namespace ruvo::ui
