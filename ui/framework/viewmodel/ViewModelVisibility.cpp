// Visibility and culling of view models: hiding a view without deactivating its object, and following whether its
// rectangle overlaps a mask so that content and work are kept only while it can be seen.

#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/bindings/BindingUtilities.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include <algorithm>
#include <typeinfo>

namespace ruvo::ui {

namespace {

// The nearest view model on the object's parent or above it.
ViewModel* ParentViewModel(const engine::GameObject& object)
{
    // Starting one level up keeps a view model from finding itself or a sibling on its own object.
    engine::GameObject* parent = object.Parent();
    return parent ? parent->GetComponentInParent<ViewModel>() : nullptr;
}

struct CanvasRect {
    float MinX, MinY, MaxX, MaxY;
};

// A rectangle's corners 0 and 2 in the space of the given transform (or world space without one).
CanvasRect InSpace(const uikit::RectTransform& rect, const uikit::Transform* space, engine::Vector2 minOffset,
    engine::Vector2 maxOffset)
{
    const auto corners = rect.GetWorldCorners();
    engine::Vector3 a = corners[0];
    engine::Vector3 b = corners[2];
    if (space) {
        a = space->InverseTransformPoint(a);
        b = space->InverseTransformPoint(b);
    }
    // The corners are sorted again because a turned or flipped space can swap them: X values of 50
    // and -50 still give MinX -50 and MaxX 50. The offsets are added last, in units of the target
    // space, so a negative minOffset widens the rectangle.
    return {std::min(a.X, b.X) + minOffset.X, std::min(a.Y, b.Y) + minOffset.Y, std::max(a.X, b.X) + maxOffset.X,
        std::max(a.Y, b.Y) + maxOffset.Y};
}

} // namespace

// Returns the cached group, else one found on the object, else a newly added one. The cache is a
// handle, so a destroyed group reads as null and the search runs again. The result is never null
// on the first two paths, and callers use it unchecked.
uikit::CanvasGroup* ViewModel::Group()
{
    if (auto* group = static_cast<uikit::CanvasGroup*>(_group.Get()))
        return group;
    auto* group = GetComponent<uikit::CanvasGroup>();
    if (!group) {
        engine::Console::LogWarning("A CanvasGroup was added at run time to " + Name()
            + ", which may cause raycast issues: add one to the object and save the scene.");
        group = &GetGameObject().AddComponent<uikit::CanvasGroup>();
    }
    _group = group;
    return group;
}

// Does nothing if the value is unchanged, so observers hear real changes only. The view's own
// state is applied first, then the parent's visibility group and the subscribers are told, and
// animators and raycast targets are handled last.
void ViewModel::SetIsVisible(bool visible)
{
    if (visible == _visible)
        return;
    _visible = visible;
    ApplyVisibility();
    if (engine::GameObject* parent = GetGameObject().Parent())
        if (auto* group = parent->GetComponent<ViewModelVisibilityGroup>())
            group->HandleChildViewModelVisible(this, visible);
    OnVisibilityChanged.Invoke(visible);
    if (!DisableVisibilityChangedOptimisations)
        HandleAnimatorsAndRaycastTargets();
}

// Kept apart from SetIsVisible so that coming back in front of the camera cannot show a view that
// was hidden on purpose. It raises no visibility event and pauses no animators.
void ViewModel::SetIsBehind3d(bool behind)
{
    if (behind == _behind3d)
        return;
    _behind3d = behind;
    ApplyVisibility();
}

// Combines both reasons for hiding: the view shows only if it is visible and not behind the
// camera. The object stays active throughout.
void ViewModel::ApplyVisibility()
{
    const bool shown = _visible && !_behind3d;
    uikit::CanvasGroup* group = Group();
    // While visibility is animated the alpha is left alone, so as not to fight the animation;
    // input is still switched at once.
    if (!IsVisibilityAnimated)
        group->Alpha = shown ? 1.0f : 0.0f;
    group->BlocksRaycasts = shown;
    group->Interactable = shown;
    if (disableChildrenClipMasksWhenHidden)
        for (auto* mask : GetComponentsInChildren<uikit::RectMask2D>(true))
            mask->SetEnabled(shown);
}

// Hiding switches off what is running and remembers it; showing restores exactly those components.
// It looks at _visible alone, so a view that is merely behind the camera keeps its animators
// going.
void ViewModel::HandleAnimatorsAndRaycastTargets()
{
    if (!_visible) {
        for (auto* animator : GetComponentsInChildren<engine::Animator>(false)) {
            // An animator that is already off is not remembered, so showing the view will not
            // start it.
            if (!animator->Enabled())
                continue;
            if (resetAnimatorsWhenHidden) {
                // Has to happen before the animator is disabled: the current state of layer 0 is
                // played from 1.0 and updated, so that the view does not freeze halfway through
                // it.
                const auto state = animator->GetCurrentAnimatorStateInfo(0);
                animator->Play(state.Name, 0, 1.0f);
                animator->Update(1.0f);
            }
            animator->SetEnabled(false);
            _pausedAnimators.emplace_back(animator);
        }
        for (auto* graphic : GetComponentsInChildren<uikit::Graphic>(false)) {
            if (!graphic->RaycastTarget)
                continue;
            graphic->RaycastTarget = false;
            _pausedRaycastTargets.emplace_back(graphic);
        }
        return;
    }
    // A component may have been destroyed while the view was hidden, so each handle is checked
    // before use. Both lists are emptied afterwards, or the next showing would switch on
    // components paused by an earlier one.
    for (const auto& animator : _pausedAnimators)
        if (auto* component = animator.Get())
            component->SetEnabled(true);
    for (const auto& graphic : _pausedRaycastTargets)
        if (auto* component = static_cast<uikit::Graphic*>(graphic.Get()))
            component->RaycastTarget = true;
    _pausedAnimators.clear();
    _pausedRaycastTargets.clear();
}

// Gives the first hidden view model in the order of the search, or null if none is hidden. Being
// behind the camera does not count as hidden here.
ViewModel* ViewModel::InvisibleParent() const
{
    for (ViewModel* viewModel : GetComponentsInParent<ViewModel>(false))
        if (!viewModel->_visible)
            return viewModel;
    return nullptr;
}

// --- Culling ---

bool ViewModel::UpdateIsCulled()
{
    // Without a mask nothing is worked out and the answer is false, whatever the stored state is.
    if (!cullAgainst)
        return false;
    RedetermineCullState();
    return IsCulled();
}

// First half of a culling pass: it decides the state and notes whether it changed, while Cull()
// does the work that follows. A manually culled view counts as culled without measuring, and so
// does one that lacks a rectangle or a mask.
void ViewModel::RedetermineCullState()
{
    bool culled = true;
    if (!_manuallyCulled) {
        const auto* own = uikit::RectTransform::Of(GetGameObject());
        const auto* canvas = GetComponentInParent<uikit::Canvas>();
        const uikit::Transform* space = canvas ? uikit::Transform::Of(canvas->GetGameObject()) : nullptr;
        if (own && cullAgainst) {
            // Both rectangles are brought into the canvas's space, so the mask offsets are in
            // canvas units. A view from 0 to 100 next to a mask from 100 to 200 is culled, as 100
            // < 100 fails; with a minimum offset of -20 the mask starts at 80 and the view is
            // kept.
            const CanvasRect a = InSpace(*own, space, {0, 0}, {0, 0});
            const CanvasRect m = InSpace(*cullAgainst, space, maskMinOffset, maskMaxOffset);
            // Rectangles that only share an edge do not overlap.
            culled = !(a.MinX < m.MaxX && m.MinX < a.MaxX && a.MinY < m.MaxY && m.MinY < a.MaxY);
        }
    }
    // Compared before the new state is stored; after SetIsCulled the difference would be lost.
    _cullChanged = culled != IsCulled();
    SetIsCulled(culled);
}

// Second half of the pass, to be run after RedetermineCullState, whose change flag it reads but
// does not clear. Without a content prefab it only calls the hidden or visible hook; with one it
// also returns the content to a pool or fetches it from there.
void ViewModel::Cull()
{
    if (!cullAgainst || !_cullChanged)
        return;
    engine::GameObject* prefab = visiblePooledContentPrefab.Get();
    if (!prefab) {
        if (IsCulled())
            OnContentHidden();
        else
            OnContentVisible();
        return;
    }
    // The prefab's name is filled in once and then kept, so later passes use the same pool name.
    // The slow-device prefab goes by that name too.
    if (visiblePoolName.empty())
        visiblePoolName = prefab->Name();
    engine::GameObject* slowPrefab = visiblePooledContentPrefabSlowDevice.Get();
    auto& pool = SceneObjectInstancePool::GetPool(
        visiblePoolName, slowPrefab && DeviceQualityManager::IsSlowDevice() ? slowPrefab : prefab, false, false);
    if (IsCulled()) {
        engine::GameObject* content = _content.Get();
        // Nothing to give back: no content was fetched, the view is destroyed, or the content is
        // already in the pool. The last check prevents returning one instance twice.
        if (!content || _destroyed || _contentReturned)
            return;
        if (!neverRecyclePooledContent) {
            pool.Return(*content, true);
            _contentReturned = true;
            if (setReturnedPoolItemsAsInactive)
                content->SetActive(false);
            // Collected first because UnregisterCullingSubscriber erases from _cullingSubscribers,
            // which would invalidate a loop running over it.
            std::vector<ViewModel*> subscribers;
            for (const auto& entry : _cullingSubscribers)
                if (auto* vm = static_cast<ViewModel*>(entry.Subscriber.Get()))
                    subscribers.push_back(vm);
            for (ViewModel* vm : subscribers)
                UnregisterCullingSubscriber(vm);
        }
        OnContentHidden();
        return;
    }
    // With neverRecyclePooledContent the instance stays attached from the first showing on, so the
    // fetch and rewiring are skipped and just the visible hook runs.
    if (!(neverRecyclePooledContent && _content)) {
        engine::GameObject* content = pool.GetWithCachedViewModel(nullptr, -1).Instance;
        _content = content;
        _contentReturned = false;
        if (content) {
            if (setReturnedPoolItemsAsInactive)
                content->SetActive(true);
            // Comes before the nested models subscribe, as they look for their parent from the new
            // position. Scale and position are then reset, since a pooled instance can bring along
            // those of its previous place.
            content->SetParent(&GetGameObject());
            if (auto* rect = uikit::RectTransform::Of(*content)) {
                rect->SetLocalScale({1, 1, 1});
                rect->SetAnchoredPosition({0, 0});
            }
            auto* collector = content->GetComponent<BindingsCollector>();
            if (!collector)
                collector = &content->AddComponent<BindingsCollector>();
            // A recycled instance still points at the cell that had it before: point it at this one.
            for (PropertyBinding* binding : collector->PropertyBindings())
                if (ViewModel* bound = binding->GetViewModel(); bound && typeid(*bound) == typeid(*this))
                    binding->SetViewModel(this);
            // Only bindings whose model has exactly this view's class are redirected; those bound
            // to another class, such as a model nested in the content, keep their target.
            for (CommandBinding* binding : collector->CommandBindings())
                if (ViewModel* bound = binding->GetViewModel(); bound && typeid(*bound) == typeid(*this))
                    binding->SetViewModel(this);
            // Returning the content removed the subscriptions, so nested models that follow their
            // parent have to sign up again each time it is fetched.
            for (ViewModel* nested : content->GetComponentsInChildren<ViewModel>(false))
                if (nested->subscribeToParentCulling)
                    nested->SubscribeToParentsCulling();
            // Runs after the bindings point here, so that the refresh fills the content from this
            // view's data.
            RefreshContent();
        }
    }
    OnContentVisible();
}

// Null is ignored. The subscriber takes over the current state at once, because the two events
// tell it about later changes only. Registering twice creates two entries, each needing its own
// removal.
void ViewModel::RegisterCullingSubscriber(ViewModel* subscriber)
{
    if (!subscriber)
        return;
    CullingSubscriber entry;
    entry.Subscriber = subscriber;
    subscriber->SetIsCulled(IsCulled());
    // The callbacks hold a handle and not the raw pointer, so a subscriber destroyed in the
    // meantime is skipped.
    engine::Handle<engine::Component> handle(subscriber);
    entry.Hidden = OnContentHiddenSubscribedActions.Subscribe([handle] {
        if (auto* vm = static_cast<ViewModel*>(handle.Get()))
            vm->OnParentContentHidden();
    });
    entry.Visible = OnContentVisibleSubscribedActions.Subscribe([handle] {
        if (auto* vm = static_cast<ViewModel*>(handle.Get()))
            vm->OnParentContentVisible();
    });
    _cullingSubscribers.push_back(entry);
}

// Removes the first entry of this subscriber along with both event subscriptions; an unknown
// subscriber is ignored. The tokens are read before the erase, which ends the entry's life.
void ViewModel::UnregisterCullingSubscriber(ViewModel* subscriber)
{
    auto it = std::find_if(_cullingSubscribers.begin(), _cullingSubscribers.end(),
        [subscriber](const CullingSubscriber& entry) { return entry.Subscriber.Get() == subscriber; });
    if (it == _cullingSubscribers.end())
        return;
    OnContentHiddenSubscribedActions.Unsubscribe(it->Hidden);
    OnContentVisibleSubscribedActions.Unsubscribe(it->Visible);
    _cullingSubscribers.erase(it);
}

void ViewModel::SubscribeToParentsCulling()
{
    ViewModel* parent = ParentViewModel(GetGameObject());
    // Remembered so that unsubscribing goes to the parent that holds the entry, even if the object
    // has been moved elsewhere since.
    _cullingParent = parent;
    if (parent)
        parent->RegisterCullingSubscriber(this);
}

void ViewModel::UnsubscribeToParentsCulling()
{
    if (auto* parent = static_cast<ViewModel*>(_cullingParent.Get()))
        parent->UnregisterCullingSubscriber(this);
    _cullingParent = nullptr;
}

// Lets the visibility of the parent view decide whether this one is culled. The token is kept with
// the parent, as both are needed to unsubscribe.
void ViewModel::RegisterCullingToParentVisiblity()
{
    ViewModel* parent = ParentViewModel(GetGameObject());
    _visibilityParent = parent;
    if (!parent)
        return;
    engine::Handle<engine::Component> self(this);
    _visibilityParentToken = parent->OnVisibilityChanged.Subscribe([self](bool visible) {
        if (auto* vm = static_cast<ViewModel*>(self.Get()))
            vm->ManuallySetCullingState(visible);
    });
    // The event reports changes only, so the parent's present state has to be read once here.
    _manuallyCulled = !parent->IsVisible();
}

void ViewModel::UnregisterCullingToParentVisiblity()
{
    if (auto* parent = static_cast<ViewModel*>(_visibilityParent.Get()))
        parent->OnVisibilityChanged.Unsubscribe(_visibilityParentToken);
    _visibilityParent = nullptr;
}

// --- Positioning ---

void ViewModel::UpdatePosition()
{
    // Places the view over a target in the world and then, if asked, keeps it inside the canvas.
    // The second step works without a target too. Without a rectangle or a surrounding canvas
    // nothing is moved.
    auto* rect = uikit::RectTransform::Of(GetGameObject());
    auto* canvas = GetComponentInParent<uikit::Canvas>();
    auto* canvasRect = canvas ? uikit::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    if (!rect || !canvasRect)
        return;
    const uikit::Rect area = canvasRect->GetRect();
    const float w = area.Width;
    const float h = area.Height;
    if (engine::GameObject* target = positionOverObject.Get()) {
        auto* camera = static_cast<uikit::Camera*>(positionOverCamera.Get());
        if (!camera)
            camera = shell::CameraManager::MainCamera(GetWorld());
        const auto* transform = uikit::Transform::Of(*target);
        if (camera && transform) {
            engine::Vector3 world = transform->Position();
            world = {world.X + positionOverWorldOffset.X, world.Y + positionOverWorldOffset.Y,
                world.Z + positionOverWorldOffset.Z};
            const uikit::Rect pixels = camera->PixelRect();
            const engine::Vector2 screen = camera->WorldToScreenPoint(world);
            // The position becomes a share of the camera's pixel area; an area without width or
            // height gives 0 instead of a division by zero.
            float x = pixels.Width > 0 ? (screen.X - pixels.X) / pixels.Width : 0;
            float y = pixels.Height > 0 ? (screen.Y - pixels.Y) / pixels.Height : 0;
            const float depth = world.Z - camera->WorldPosition().Z;
            bool place = true;
            // A target behind the camera is either pinned to the edge, and then must not count as
            // hidden, or hides the view. Mirroring turns x = 0.25 into 0.75.
            if (depth < 0 && clampToScreenEdges) {
                x = 1 - x; // mirrored and pinned to the bottom edge
                y = 0;
                SetIsBehind3d(false);
            } else if (depth < 0) {
                SetIsBehind3d(true);
                place = false;
            } else {
                SetIsBehind3d(false);
            }
            // Turns the share into an offset from the canvas centre: with a width of 800, x = 0.75
            // gives 0.75 * 800 - 400 = 200. A hidden view keeps its old position.
            if (place)
                rect->SetAnchoredPosition(
                    {x * w - w / 2 + positionOverCanvasOffset.X, y * h - h / 2 + positionOverCanvasOffset.Y});
        }
    }
    if (!clampToScreenEdges)
        return;
    // Measured after the placement above, in canvas space with the centre as zero, so the edges
    // lie at plus and minus half the size.
    const CanvasRect bounds = InSpace(*rect, canvasRect, {0, 0}, {0, 0});
    engine::Vector2 position = rect->AnchoredPosition();
    // Shifts by the overhang alone: with a width of 800, a right edge at 430 moves the view 30 to
    // the left. The right side is tested first, so a view wider than the canvas lines up with its
    // right edge; below, the top wins in the same way.
    if (bounds.MaxX > w / 2)
        position.X -= bounds.MaxX - w / 2;
    else if (bounds.MinX < -w / 2)
        position.X += -w / 2 - bounds.MinX;
    if (bounds.MaxY > h / 2)
        position.Y -= bounds.MaxY - h / 2;
    else if (bounds.MinY < -h / 2)
        position.Y += -h / 2 - bounds.MinY;
    rect->SetAnchoredPosition(position);
}

// --- Start and destruction of visibility, culling and parent subscriptions ---

void ViewModel::StartVisibilityAndNavigation()
{
    _started = true;
    // Following the parent and culling against a mask exclude each other. If both are set, a
    // warning is logged and neither is started, while the steps after this block still run.
    if (subscribeToParentCulling && (findCullAgainstMask || cullAgainst)) {
        engine::Console::LogWarning("A view model that follows its parent's culling cannot cull against a mask "
                                    "itself: "
            + Name());
    } else if (subscribeToParentCulling) {
        SubscribeToParentsCulling();
    } else {
        if (findCullAgainstMask) {
            // Starting out as culled makes the first pass that finds the view inside the mask
            // count as a change, which is what lets Cull() bring in the content.
            SetIsCulled(true);
            engine::GameObject* parent = GetGameObject().Parent();
            // Looked for from the parent upwards, so a mask on the view's own object is not used.
            // A rectangular mask is preferred, even if a stencil mask is nearer.
            uikit::RectMask2D* rectMask = parent ? parent->GetComponentInParent<uikit::RectMask2D>() : nullptr;
            if (rectMask) {
                cullAgainst = uikit::RectTransform::Of(rectMask->GetGameObject());
            } else if (auto* stencil = parent ? parent->GetComponentInParent<uikit::Mask>() : nullptr) {
                cullAgainst = uikit::RectTransform::Of(stencil->GetGameObject());
            }
        }
        if (cullAgainst)
            TandriApplication::Instance()->AddCullingViewModel(this);
    }
    if (manuallyCullWhenParentNotVisible)
        RegisterCullingToParentVisiblity();
    SubscribeToParents();
    if (positionOverObject || clampToScreenEdges)
        UpdatePosition();
}

// Undoes what the start set up, including parts that were never started: the two parent links are
// null in that case and are passed over.
void ViewModel::EndVisibilityAndNavigation()
{
    // The application may already be shut down when the view ends, so it is asked for only while
    // active.
    if (TandriApplication::IsActive())
        TandriApplication::Instance()->RemoveCullingViewModel(this);
    UnsubscribeToParentsCulling();
    UnregisterCullingToParentVisiblity();
    UnsubscribeFromParents();
}

} // namespace ruvo::ui
