/*
 * Varies CollectionBinding in three places: which template an element gets, when handling starts,
 * and what is done once the items are in place. The auto-fill and positioning variants await the
 * base HandleNewValue and then work on the finished children. The two multi-template variants
 * prepare a table in OnCreated and consult it in ItemPrefab for an element. The segue variant
 * parks a sequence in _pendingValue until the screen's transition has ended. The setting bindings
 * are separate components that write fields of the CollectionBinding on their own object.
 */
#include "ui/framework/bindings/CollectionBindingVariants.h"

#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/ViewModelPresentation.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <variant>

namespace ruvo::ui {

namespace {

ViewModel* FirstViewModelIn(const engine::GameObject& object)
{
    return object.GetComponentInChildren<ViewModel>(true);
}

} // namespace

// Gives the type used as key in MixedCollectionBinding's lookup. Boxed values and objects answer
// the type they carry, so a boxed Trophy gives Trophy and not the box. An enum value without type
// information answers EnumValue itself.
std::type_index RuntimeTypeOf(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    switch (value.GetKind()) {
    case Kind::Boxed:
        return std::get<engine::Value::Box>(value.Raw()).Type;
    case Kind::Object:
        return std::get<engine::Value::ObjectRef>(value.Raw()).Type;
    case Kind::Sequence:
        return typeid(engine::Sequence);
    case Kind::Enum:
        if (const engine::EnumInfo* info = std::get<engine::EnumValue>(value.Raw()).Type)
            return info->Type;
        return typeid(engine::EnumValue);
    default:
        // The other kinds have no inner type, so the type of the stored alternative is the answer.
        return std::visit([](const auto& stored) -> std::type_index { return typeid(stored); }, value.Raw());
    }
}

// --- AutoFillCollectionBinding ---

engine::Routine AutoFillCollectionBinding::HandleNewValue(engine::Value sequence)
{
    // Passed as a copy, not moved, because the elements are counted after the base routine has
    // finished.
    co_await CollectionBinding::HandleNewValue(sequence);
    // Cells of the previous sequence go before the checks below, so a value that needs no filling
    // still removes them. A handle may have lost its object in the meantime.
    for (const auto& cell : emptyObjects)
        if (engine::GameObject* made = cell.Get())
            GetWorld().Destroy(made);
    emptyObjects.clear();
    const engine::Sequence* elements = sequence.AsSequence();
    if (!elements || desiredCellsPerRow < 1 || !emptyPrefab)
        co_return;
    int count = 0;
    for (const engine::Value& element : *elements)
        if (!element.IsNull())
            ++count;
    // The result runs from 1 to desiredCellsPerRow and is never 0: with 4 per row, 5 elements give
    // 4 - 1 = 3, and 8 give 4 - 0 = 4, a whole extra row. The check above keeps the divisor at 1
    // or more.
    const int cells = desiredCellsPerRow - count % desiredCellsPerRow;
    for (int i = 0; i < cells; ++i)
        emptyObjects.emplace_back(&engine::Instantiate(*emptyPrefab, &GetGameObject()));
}

engine::Routine AutoFillCollectionBinding::WaitForPopulation(engine::Value /*sequence*/)
{
    while (IsHandlingNewValue())
        co_await engine::WaitForNextFrame {};
}

// --- KeepLastCollectionBinding ---

void KeepLastCollectionBinding::ReceiveValue(const engine::Value& value)
{
    // The base goes first, since items it adds during this call would otherwise end up behind the
    // last object.
    CollectionBinding::ReceiveValue(value);
    if (engine::GameObject* last = lastItemInList.Get())
        last->SetAsLastSibling();
}

// --- CustomPositioningCollectionBinding ---

engine::Routine CustomPositioningCollectionBinding::HandleNewValue(engine::Value sequence)
{
    co_await CollectionBinding::HandleNewValue(std::move(sequence));
    // A copy of the list, because SetParent below takes the children out of this object one by
    // one.
    const std::vector<engine::GameObject*> children = GetGameObject().Children();
    const std::size_t n = children.size();
    if (n == 0)
        co_return; // no items: no slot layout to choose
    if (_positionParents.size() < n) {
        engine::Console::LogWarning("There are more children than positions! They will not be positioned");
        co_return;
    }
    // Layouts are ordered by the number of items they serve: two children use _positionParents[1],
    // which needs at least two slots.
    engine::GameObject* layout = _positionParents[n - 1].Get();
    if (!layout || layout->ChildCount() < n) {
        engine::Console::LogWarning("There are more children than positions! They will not be positioned");
        co_return;
    }
    for (std::size_t i = n; i-- > 0;) {
        children[i]->SetParent(layout->GetChild(i));
        ResetLocalPlacement(*children[i], false);
    }
}

// --- MultiplePrefabCollectionBinding ---

void MultiplePrefabCollectionBinding::OnCreated()
{
    CollectionBinding::OnCreated();
    _pontentialItemPrefabVMs.clear();
    for (const auto& prefab : _additionalItemPrefabs) {
        ViewModel* viewModel = prefab ? prefab->GetComponent<ViewModel>() : nullptr;
        if (!viewModel)
            engine::Console::LogError(
                "Prefab does not have a VM - please ensure it has a VM for use with MultiplePrefabCollectionBinding");
        // Added even when null, so that index i means the same template in both lists; ItemPrefab
        // passes over the null entries.
        _pontentialItemPrefabVMs.emplace_back(viewModel);
    }
}

// Asks the templates' view models in list order, and the first that finds the element viable
// decides. When none does, itemPrefab is used.
engine::GameObject* MultiplePrefabCollectionBinding::ItemPrefab(const engine::Value& element)
{
    for (std::size_t i = 0; i < _additionalItemPrefabs.size() && i < _pontentialItemPrefabVMs.size(); ++i)
        if (ViewModel* viewModel = _pontentialItemPrefabVMs[i].Get();
            viewModel && viewModel->IsViableViewmodel(element))
            return _additionalItemPrefabs[i].Get();
    return itemPrefab.Get();
}

// --- MixedCollectionBinding ---

void MixedCollectionBinding::OnCreated()
{
    _itemLookup.clear();
    if (!itemPrefab && !allowableItems.empty())
        itemPrefab = allowableItems.front();
    for (const auto& prefab : allowableItems) {
        ViewModel* viewModel = prefab ? FirstViewModelIn(*prefab) : nullptr;
        // typeid of the dereferenced pointer gives the view model's actual class, which is where
        // the supported types are marked, not the ViewModel base.
        const engine::TypeInfo* type = viewModel ? engine::TypeRegistry::Shared().Find(typeid(*viewModel)) : nullptr;
        const SupportedDataTypes* supported = type ? SupportedDataTypesOf(*type) : nullptr;
        if (!supported)
            continue;
        for (const std::type_index& dataType : supported->bindingTypes) {
            // emplace leaves an existing entry alone, which is how the earlier template in
            // allowableItems keeps a type listed twice.
            auto [it, added] = _itemLookup.emplace(dataType, prefab);
            if (!added)
                // Two templates for one type: the first keeps it, the screen's data needs fixing.
                engine::Console::LogError("MixedCollectionBinding: the data type " + std::string(dataType.name())
                    + " is listed by two templates (" + it->second->Name() + " and " + prefab->Name() + ")");
        }
    }
}

engine::GameObject* MixedCollectionBinding::ItemPrefab(const engine::Value& element)
{
    // A none element has no type to look up, so it takes the fallback without a warning.
    if (element.IsNone())
        return itemPrefab.Get();
    auto it = _itemLookup.find(RuntimeTypeOf(element));
    if (it != _itemLookup.end() && it->second)
        return it->second.Get();
    engine::Console::LogWarning(
        "MixedCollectionBinding has no template for the data type " + element.TypeName() + ", so it uses itemPrefab");
    return itemPrefab.Get();
}

// --- SegueCompleteCollectionBinding ---

void SegueCompleteCollectionBinding::ReceiveValue(const engine::Value& value)
{
    if (!value.AsSequence()) {
        engine::Console::LogWarning(
            "CollectionBinding is bound to a property that isn't enumerable and will be ignored");
        return;
    }
    // Overwrites a sequence that is still waiting, so only the newest is shown. On an inactive
    // binding it stays here until OnEnabled starts the wait.
    _pendingValue = value;
    if (IsActiveAndEnabled())
        StartCoroutine(WaitForTransition());
}

void SegueCompleteCollectionBinding::OnEnabled()
{
    if (_pendingValue)
        StartCoroutine(WaitForTransition());
}

// Several of these can run at once when values arrive during one transition. The first to finish
// takes the pending value, and the others then find none and do nothing.
engine::Routine SegueCompleteCollectionBinding::WaitForTransition()
{
    ViewModel* viewModel = GetComponentInParent<ViewModel>();
    if (!viewModel) {
        ServicePendingData();
        co_return;
    }
    // Held as a handle because the screen may be destroyed between frames, which ends the wait.
    engine::Handle<ViewModel> screen(viewModel);
    _waitingForTransition = true;
    while (screen && Presentation().IsTransitioningInHierarchy(*screen))
        co_await engine::WaitForNextFrame {};
    _waitingForTransition = false;
    ServicePendingData();
}

void SegueCompleteCollectionBinding::ServicePendingData()
{
    if (_waitingForTransition || !_pendingValue)
        return;
    // Taken out before the handling starts, so a sequence that arrives later is stored as a new
    // pending one and not wiped.
    engine::Value pending = std::move(*_pendingValue);
    _pendingValue.reset();
    StartCoroutine(CollectionBinding::HandleNewValue(std::move(pending)));
}

// --- Setting bindings ---

void CollectionSettingBinding::Start()
{
    // Looked up before the base Start, so that a value delivered from there already finds its
    // collection.
    _collectionBinding = GetComponent<CollectionBinding>();
    PropertyBinding::Start();
}

// Changes the limit only for a 32-bit integer; a value of another type leaves the present one in
// force.
void CollectionMaxItemsPerFrameBinding::ReceiveValue(const engine::Value& value)
{
    if (CollectionBinding* collection = Collection())
        if (const auto* limit = value.TryGet<std::int32_t>())
            collection->maxItemsToInstantiatePerFrame = *limit;
}

// A none value does not reset the flag to false; only a real bool changes it.
void CollectionSegueObsoleteItemsBinding::ReceiveValue(const engine::Value& value)
{
    if (CollectionBinding* collection = Collection())
        if (const auto* segue = value.TryGet<bool>())
            collection->segueObsoleteItems = *segue;
}

void CollectionInterruptCollectionHandlingBinding::ReceiveValue(const engine::Value& value)
{
    if (CollectionBinding* collection = Collection())
        if (const auto* interrupt = value.TryGet<bool>())
            collection->interruptCollectionHandling = *interrupt;
}

} // namespace ruvo::ui
