#pragma once

// Elements whose drawing layer is handed out by a sorting-layer group instead of being named in the scene: the group
// calls SetSortingLayer with one of the project's sorting layers (uikit::SortingLayer) when it has its own, and again
// whenever that changes. An element finds the nearest group on its object or above it and registers there; a group
// passes its current layer at once to an element that registers after the group itself has one. Main thread.

#include <string_view>

namespace ruvo::ui {

class ISortableLayer {
public:
    virtual ~ISortableLayer() = default;
    virtual void SetSortingLayer(std::string_view sortingLayer) = 0;
};

class ISortableLayerGroup {
public:
    virtual ~ISortableLayerGroup() = default;
    virtual void RegisterSortableLayer(ISortableLayer& element) = 0;
    virtual void UnregisterSortableLayer(ISortableLayer& element) = 0;
};

} // namespace ruvo::ui
