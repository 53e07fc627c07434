#pragma once

// Sorting layers handed out by position instead of named in scenes. Each element that must draw in a fixed
// back-to-front order across canvases and particle systems carries a SortingLayerController naming a group (one of
// the manager's _groups; a lower index draws behind a higher one), an order within the group and a mode. The one
// SortingLayerManager (in the service locator while it lives) keeps the registered controllers sorted by group and
// order and gives the controller at position k the project's sorting layer _firstAvailableLayer + k
// (uikit::SortingLayer::Layers(), later layers on top); when controllers come and go, every controller from the
// change on gets its layer again. Controllers beyond the last layer share it, with a warning. A controller turns its
// own canvas's sorting override on with its layer and passes the layer to the sortable elements registered with it
// (the UI particles), at once to one that registers after it has a layer. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "ui/widgets/layout/ISortableLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::ui {

enum class SortingLayerControllerMode : std::int32_t { Over = 0, Under = 1 };
const engine::EnumInfo& DescribeEnum(SortingLayerControllerMode);

class SortingLayerManager;

class SortingLayerController final : public engine::Component,
                                     public engine::Reflectable,
                                     public ISortableLayer,
                                     public ISortableLayerGroup {
public:
    // Scene settings.
    std::string _groupName;
    SortingLayerControllerMode _mode = SortingLayerControllerMode::Over;
    std::int32_t _orderInGroup = 0;

    static void Register(engine::TypeRegistry& registry);

    const std::string& GroupName() const { return _groupName; }
    // The group's index in the manager's list, resolved on first use once a manager is known (-1 before); an unknown
    // group name warns once and counts as group 0.
    std::int32_t GroupID();
    SortingLayerControllerMode Mode() const { return _mode; }
    std::int32_t OrderInGroup() const { return _orderInGroup; }
    bool IsRegistered() const { return _initialized; }
    // The layer last handed out (empty before one).
    const std::string& Layer() const { return _layer; }

    // ISortableLayer: from the manager.
    void SetSortingLayer(std::string_view sortingLayer) override;
    // ISortableLayerGroup.
    void RegisterSortableLayer(ISortableLayer& element) override;
    void UnregisterSortableLayer(ISortableLayer& element) override;
    uikit::Canvas* GetCanvas();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();

    std::int32_t _groupID = -1;
    engine::Handle<uikit::Canvas> _canvas;
    bool _canvasLookedUp = false;
    std::vector<ISortableLayer*> _sortableLayers;
    bool _initialized = false;
    std::string _layer;
    engine::Handle<engine::Component> _sortingLayerManager;
};

class SortingLayerManager final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* RanOutWarning = "SortingLayerManager ran out of SortingLayers. Consider adding more "
                                                 "SortingLayers to the project. Available:{0} Requested:{1}";

    // Scene settings.
    std::vector<std::string> _groups;
    std::int32_t _firstAvailableLayer = 0;

    static void Register(engine::TypeRegistry& registry);

    // The name's index in _groups, or -1.
    std::int32_t GetGroupID(const std::string& groupName) const;
    void RegisterController(SortingLayerController& controller);
    void UnregisterController(SortingLayerController& controller);
    // Where a controller of that group and order goes: Over after the equal ones, Under before them.
    std::size_t GetLayerOverIndex(std::int32_t groupIndex, std::int32_t orderInGroup) const;
    std::size_t GetLayerUnderIndex(std::int32_t groupIndex, std::int32_t orderInGroup) const;
    void ReserveLayer(SortingLayerController& controller, std::size_t position);
    // Hands out the layers of the controllers from that position on.
    void UpdateControllers(std::size_t from);
    // The registered controllers, back first.
    std::vector<SortingLayerController*> Controllers() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<SortingLayerController>> _layerControllers;
};

} // namespace ruvo::ui
