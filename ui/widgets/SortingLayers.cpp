/*
 * Keeps the sorting layer controllers in one back-to-front list and turns each position into a
 * sorting layer. A started controller waits for the manager service and then registers. The
 * manager finds its place from group, order and mode, inserts it, and hands layers to it and to
 * those after it; each controller passes its layer on to its canvas and elements. Disabling takes
 * a controller out and enabling puts it back, with _initialized telling whether it is in. The list
 * has to stay sorted, because both searches stop at the first entry that belongs after the new
 * one.
 */
#include "ui/widgets/SortingLayers.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/startup/ServiceUtility.h"

#include <algorithm>

namespace ruvo::ui {

const engine::EnumInfo& DescribeEnum(SortingLayerControllerMode)
{
    // Built on the first call and then shared. The numbers have to match the enumerators' values
    // in the header.
    static const engine::EnumInfo info {
        "SortingLayerControllerMode", typeid(SortingLayerControllerMode), {{"Over", 0}, {"Under", 1}}};
    return info;
}

// --- Controller ---

std::int32_t SortingLayerController::GroupID()
{
    if (_groupID >= 0)
        return _groupID;
    // The handle is typed as a plain component because the header only forward declares the
    // manager there. Start is the one place that sets it, with a SortingLayerManager, so the cast
    // holds.
    auto* manager = static_cast<SortingLayerManager*>(_sortingLayerManager.Get());
    if (!manager)
        return -1;
    _groupID = manager->GetGroupID(_groupName);
    if (_groupID < 0) {
        engine::Console::LogWarning(
            "SortingLayerGroup \"" + _groupName + "\" not found. Object: " + GetGameObject().Name());
        // Caching 0 is what keeps the warning to one: the next call returns at the top. The -1
        // returned without a manager is not cached, so the name is still looked up later.
        _groupID = 0;
    }
    return _groupID;
}

void SortingLayerController::SetSortingLayer(std::string_view sortingLayer)
{
    // Stored first, so that an element asking for Layer() while it is being told already gets the
    // new one.
    _layer = std::string(sortingLayer);
    if (uikit::Canvas* canvas = GetCanvas()) {
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = _layer;
    }
    // A copy: an element may register or leave while it hears of its layer.
    const auto elements = _sortableLayers;
    for (ISortableLayer* element : elements)
        if (std::find(_sortableLayers.begin(), _sortableLayers.end(), element) != _sortableLayers.end())
            element->SetSortingLayer(_layer);
}

void SortingLayerController::RegisterSortableLayer(ISortableLayer& element)
{
    _sortableLayers.push_back(&element);
    // _layer keeps its old value after a disable, so _initialized is checked too; otherwise a new
    // element would be given a layer this controller no longer holds.
    if (_initialized && !_layer.empty())
        element.SetSortingLayer(_layer);
}

void SortingLayerController::UnregisterSortableLayer(ISortableLayer& element)
{
    // Removes every entry for the element and does nothing if there is none. The list holds bare
    // pointers, so an element must leave before it is destroyed.
    std::erase(_sortableLayers, &element);
}

uikit::Canvas* SortingLayerController::GetCanvas()
{
    // A miss is remembered as well, so a canvas added after the first call is not picked up.
    if (!_canvasLookedUp) {
        _canvas = GetGameObject().GetComponent<uikit::Canvas>();
        _canvasLookedUp = true;
    }
    return _canvas.Get();
}

void SortingLayerController::Start()
{
    engine::Component::Start();
    // The service may turn up after this controller has been destroyed; the handle is then empty
    // and the callback does nothing.
    engine::Handle<SortingLayerController> self(this);
    shell::ServiceUtility::WaitForService<SortingLayerManager>([self](SortingLayerManager& manager) {
        if (SortingLayerController* controller = self.Get()) {
            controller->_sortingLayerManager = &manager;
            controller->Initialize();
        }
    });
}

void SortingLayerController::OnEnable()
{
    engine::Component::OnEnable();
    // Does nothing until Start's callback has supplied the manager. On later enables the manager
    // is known, and the controller registers at once.
    Initialize();
}

void SortingLayerController::Initialize()
{
    auto* manager = static_cast<SortingLayerManager*>(_sortingLayerManager.Get());
    if (_initialized || !manager || !IsActiveAndEnabled())
        return;
    manager->RegisterController(*this);
    _initialized = true;
}

void SortingLayerController::OnDisable()
{
    if (_initialized) {
        if (auto* manager = static_cast<SortingLayerManager*>(_sortingLayerManager.Get()))
            manager->UnregisterController(*this);
        // Reset even when the manager is gone, so that a later enable is not blocked by a
        // registration that no longer exists.
        _initialized = false;
    }
    engine::Component::OnDisable();
}

void SortingLayerController::OnDestroy()
{
    _sortableLayers.clear();
    engine::Component::OnDestroy();
}

// --- Manager ---

void SortingLayerManager::Awake()
{
    engine::Component::Awake();
    // The pointer shares ownership with an empty one, so the locator never deletes the manager;
    // the scene owns it.
    CommonServiceFactory::Register<SortingLayerManager>(
        std::shared_ptr<SortingLayerManager>(std::shared_ptr<void>(), this));
}

void SortingLayerManager::OnDestroy()
{
    // Leaves the entry alone when another manager has taken it over.
    if (CommonServiceFactory::GetServiceIfExists<SortingLayerManager>() == this)
        CommonServiceFactory::Unregister<SortingLayerManager>();
    engine::Component::OnDestroy();
}

std::int32_t SortingLayerManager::GetGroupID(const std::string& groupName) const
{
    const auto found = std::find(_groups.begin(), _groups.end(), groupName);
    return found == _groups.end() ? -1 : static_cast<std::int32_t>(found - _groups.begin());
}

std::vector<SortingLayerController*> SortingLayerManager::Controllers() const
{
    std::vector<SortingLayerController*> controllers;
    for (const auto& handle : _layerControllers)
        if (auto* controller = handle.Get())
            controllers.push_back(controller);
    return controllers;
}

std::size_t SortingLayerManager::GetLayerOverIndex(std::int32_t groupIndex, std::int32_t orderInGroup) const
{
    for (std::size_t k = 0; k < _layerControllers.size(); ++k) {
        SortingLayerController* other = _layerControllers[k].Get();
        if (!other)
            continue;
        const std::int32_t group = other->GroupID();
        // Strictly greater, so equals are passed over. With back (0, 0) and front (1, 0) in the
        // list, a new (0, 0) skips the first and gets index 1.
        if (group > groupIndex || (group == groupIndex && other->OrderInGroup() > orderInGroup))
            return k;
    }
    return _layerControllers.size();
}

std::size_t SortingLayerManager::GetLayerUnderIndex(std::int32_t groupIndex, std::int32_t orderInGroup) const
{
    for (std::size_t k = 0; k < _layerControllers.size(); ++k) {
        SortingLayerController* other = _layerControllers[k].Get();
        if (!other)
            continue;
        const std::int32_t group = other->GroupID();
        // Greater or equal, so the search stops at the first equal: with the same two entries, a
        // new (0, 0) gets index 0.
        if (group > groupIndex || (group == groupIndex && other->OrderInGroup() >= orderInGroup))
            return k;
    }
    return _layerControllers.size();
}

void SortingLayerManager::RegisterController(SortingLayerController& controller)
{
    // Gone controllers leave no holes before positions are counted.
    std::erase_if(_layerControllers, [](const auto& handle) { return !handle; });
    const std::int32_t group = controller.GroupID();
    switch (controller.Mode()) {
    case SortingLayerControllerMode::Over:
        ReserveLayer(controller, GetLayerOverIndex(group, controller.OrderInGroup()));
        break;
    case SortingLayerControllerMode::Under:
        ReserveLayer(controller, GetLayerUnderIndex(group, controller.OrderInGroup()));
        break;
    }
}

void SortingLayerManager::UnregisterController(SortingLayerController& controller)
{
    const auto found = std::find_if(_layerControllers.begin(), _layerControllers.end(),
        [&](const auto& handle) { return handle.Get() == &controller; });
    if (found == _layerControllers.end())
        return;
    const auto position = static_cast<std::size_t>(found - _layerControllers.begin());
    _layerControllers.erase(found);
    // The followers have each moved down one place, so they need new layers from the gap on; those
    // before it keep theirs.
    UpdateControllers(position);
}

void SortingLayerManager::ReserveLayer(SortingLayerController& controller, std::size_t position)
{
    // The method is public, and inserting past the end would be undefined, so a larger position
    // means the end.
    position = std::min(position, _layerControllers.size());
    _layerControllers.insert(_layerControllers.begin() + static_cast<std::ptrdiff_t>(position), &controller);
    UpdateControllers(position);
}

void SortingLayerManager::UpdateControllers(std::size_t from)
{
    const auto& layers = uikit::SortingLayer::Layers();
    // Signed, so that a negative _firstAvailableLayer clamps to layer 0 below and does not wrap to
    // a huge index.
    const auto count = static_cast<long long>(layers.size());
    for (std::size_t k = from; k < _layerControllers.size(); ++k) {
        SortingLayerController* controller = _layerControllers[k].Get();
        if (!controller)
            continue;
        const long long wanted = static_cast<long long>(k) + _firstAvailableLayer;
        // With 6 layers, a first layer of 2 and position 4, wanted is 6: the message says 6
        // available and 7 requested, and the controller gets layer 5, the last. The warning is
        // repeated on each later pass over such a position.
        if (wanted >= count) {
            std::string message = RanOutWarning;
            message.replace(message.find("{0}"), 3, std::to_string(count));
            message.replace(message.find("{1}"), 3, std::to_string(wanted + 1));
            engine::Console::LogWarning(message);
        }
        // With no layers the clamp's upper bound would be -1, below its lower bound, which
        // std::clamp does not allow.
        if (count == 0)
            continue;
        controller->SetSortingLayer(layers[static_cast<std::size_t>(std::clamp(wanted, 0LL, count - 1))]);
    }
}

void SortingLayerController::Register(engine::TypeRegistry& registry)
{
    // Makes a repeated call harmless.
    if (registry.Find(typeid(SortingLayerController)))
        return;
    registry.Define<SortingLayerController, engine::Reflectable>("SortingLayerController")
        .Creatable()
        .Setting("_groupName", &SortingLayerController::_groupName)
        .Setting("_mode", &SortingLayerController::_mode)
        .Setting("_orderInGroup", &SortingLayerController::_orderInGroup);
}

void SortingLayerManager::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(SortingLayerManager)))
        return;
    registry.Define<SortingLayerManager, engine::Reflectable>("SortingLayerManager")
        .Setting("_groups", &SortingLayerManager::_groups)
        .Setting("_firstAvailableLayer", &SortingLayerManager::_firstAvailableLayer);
}

} // namespace ruvo::ui
