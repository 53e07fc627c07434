/*
 * Collects what changed in a world's user interface between two canvas updates and hands it out
 * once. Graphics and rectangles wait in lists of handles, with a flag on the object keeping it
 * from being queued twice; the Take functions empty a list and clear those flags, so a change made
 * while a taken list is worked through is queued anew. A single dirty flag gathers the reasons to
 * make the draw list again, and TakeDrawListChange reads and clears it.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ruvo::uikit {

void CanvasUpdateRegistry::QueueGraphic(Graphic& graphic)
{
    // Set before the early return: the dirty flag and the queue are taken separately, so a graphic
    // still in the queue may have to mark the draw list again.
    _drawListDirty = true;
    if (graphic._queued)
        return;
    graphic._queued = true;
    _graphics.emplace_back(static_cast<engine::Component*>(&graphic));
}

void CanvasUpdateRegistry::MarkLayout(RectTransform& rect)
{
    // The layout's own writes below the root it is laying out.
    if (_layingOut && rect.GetGameObject().IsChildOf(_layingOut->GetGameObject()))
        return;
    if (rect._layoutMarked)
        return;
    rect._layoutMarked = true;
    _layoutMarks.emplace_back(static_cast<engine::Component*>(&rect));
}

void CanvasUpdateRegistry::Watch(IWatchedSettings& settings)
{
    if (std::find(_watched.begin(), _watched.end(), &settings) == _watched.end())
        _watched.push_back(&settings);
}

void CanvasUpdateRegistry::Unwatch(IWatchedSettings& settings)
{
    // The list holds plain pointers, so a component has to be unwatched before it is destroyed, or
    // CheckSettings would call into freed memory.
    std::erase(_watched, &settings);
}

void CanvasUpdateRegistry::CheckSettings()
{
    // A check only marks; it never adds or removes watchers.
    for (IWatchedSettings* settings : _watched)
        settings->CheckSettings();
}

namespace {
// Creation order (instance ids grow with creation): the order equal canvases, and cameras of equal depth, draw in.
template<class T> bool AddInCreationOrder(std::vector<T*>& list, T& item)
{
    if (std::find(list.begin(), list.end(), &item) != list.end())
        return false;
    // The list is sorted already, so a binary search finds the place: a new id 5 among 3 and 9
    // goes in at index 1.
    auto at = std::lower_bound(
        list.begin(), list.end(), &item, [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    list.insert(at, &item);
    return true;
}
} // namespace

void CanvasUpdateRegistry::AddCanvas(Canvas& canvas)
{
    AddInCreationOrder(_canvases, canvas);
    _drawListDirty = true;
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas)
{
    std::erase(_canvases, &canvas);
    _drawListDirty = true;
}

void CanvasUpdateRegistry::AddCamera(Camera& camera)
{
    AddInCreationOrder(_cameras, camera);
    CameraChanged();
}

void CanvasUpdateRegistry::RemoveCamera(Camera& camera)
{
    std::erase(_cameras, &camera);
    CameraChanged();
}

void CanvasUpdateRegistry::AddFading(Graphic& graphic)
{
    _drawListDirty = true;
    for (const auto& fading : _fading)
        if (fading.Get() == &graphic)
            return;
    _fading.emplace_back(static_cast<engine::Component*>(&graphic));
}

std::vector<engine::Handle<engine::Component>> CanvasUpdateRegistry::TakeQueuedGraphics()
{
    auto queued = std::exchange(_graphics, {});
    // A handle whose graphic is gone gives null and is skipped here but stays in the returned
    // list, so the caller has to test each handle too.
    for (const auto& handle : queued)
        if (auto* graphic = static_cast<Graphic*>(handle.Get()))
            graphic->_queued = false;
    return queued;
}

std::vector<engine::Handle<engine::Component>> CanvasUpdateRegistry::TakeLayoutMarks()
{
    auto marks = std::exchange(_layoutMarks, {});
    for (const auto& handle : marks)
        if (auto* rect = static_cast<RectTransform*>(handle.Get()))
            rect->_layoutMarked = false;
    return marks;
}

bool CanvasUpdateRegistry::TakeDrawListChange()
{
    // A fade changes what is drawn every frame until it is over (and once more at its end).
    std::erase_if(_fading, [&](const engine::Handle<engine::Component>& handle) {
        // A destroyed graphic leaves the list without marking anything from here.
        auto* graphic = static_cast<Graphic*>(handle.Get());
        if (!graphic)
            return true;
        _drawListDirty = true;
        return !graphic->IsFading();
    });
    return std::exchange(_drawListDirty, false);
}

} // namespace ruvo::uikit
