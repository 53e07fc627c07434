/*
 * Reads and moves transforms through parent space, and answers ordering questions about the object
 * tree. The position setters end in SetLocalPosition, which measures the present place with
 * LocalPosition and shifts a rectangle by the difference; SetParentKeepingWorldPosition reaches it
 * through SetWorldPosition. CompareHierarchyOrder combines GetCommonAncestor with the depth-first
 * count of DistToRoot. The class keeps no state, so results depend on the tree at the moment of
 * the call.
 */
#include "ui/widgets/TransformExtensions.h"

#include "ui/framework/bindings/PropertyBinding.h"

namespace ruvo::ui {

uikit::Vector3 TransformExtensions::LocalPosition(const uikit::Transform& transform)
{
    const uikit::Vector3 world = transform.Position();
    const uikit::Transform* parent = transform.ParentTransform();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void TransformExtensions::SetLocalPosition(uikit::Transform& transform, uikit::Vector3 local)
{
    auto* rect = dynamic_cast<uikit::RectTransform*>(&transform);
    if (!rect) {
        transform.SetLocalPosition(local);
        return;
    }
    // The anchored position moves the rectangle in its parent's units, so the shift carries over as it is.
    const uikit::Vector3 now = LocalPosition(transform);
    // With the origin at local Y 100, a target of 95 and an anchored Y of 20, the shift is -5 and
    // the anchored Y becomes 15.
    const uikit::Vector2 anchored = rect->AnchoredPosition();
    rect->SetAnchoredPosition({anchored.X + (local.X - now.X), anchored.Y + (local.Y - now.Y)});
    // Read again after the anchored position has changed, so that writing X and Y back keeps the
    // move just made and only Z shifts.
    const uikit::Vector3 own = rect->LocalPosition();
    rect->SetLocalPosition({own.X, own.Y, own.Z + (local.Z - now.Z)});
}

void TransformExtensions::SetWorldPosition(uikit::Transform& transform, uikit::Vector3 world)
{
    const uikit::Transform* parent = transform.ParentTransform();
    SetLocalPosition(transform, parent ? parent->InverseTransformPoint(world) : world);
}

uikit::Vector3 TransformExtensions::WorldToParentSpace(const uikit::Transform& transform, uikit::Vector3 world)
{
    const uikit::Transform* parent = transform.ParentTransform();
    return (parent ? *parent : transform).InverseTransformPoint(world);
}

void TransformExtensions::SetParentKeepingWorldPosition(engine::GameObject& object, engine::GameObject* parent)
{
    auto* transform = uikit::Transform::Of(object);
    // Taken before the parent changes, since the new parent can alter where the object stands in
    // the world.
    const uikit::Vector3 world = transform ? transform->Position() : uikit::Vector3 {};
    object.SetParent(parent);
    if (transform)
        SetWorldPosition(*transform, world);
}

int TransformExtensions::ActiveChildCount(const engine::GameObject& node)
{
    int count = 0;
    for (const engine::GameObject* child : node.Children())
        count += child->ActiveInHierarchy() ? 1 : 0;
    return count;
}

bool TransformExtensions::IsLastSibling(const engine::GameObject* node)
{
    if (!node || !node->Parent())
        return true;
    return node->GetSiblingIndex() + 1 == node->Parent()->ChildCount();
}

engine::GameObject* TransformExtensions::GetCommonAncestor(engine::GameObject* a, engine::GameObject* b)
{
    if (!a || !b)
        return nullptr;
    // Climbing from b meets the nearest ancestors first, so the first one that also holds a is the
    // answer.
    for (engine::GameObject* candidate = b; candidate; candidate = candidate->Parent())
        if (a->IsChildOf(*candidate))
            return candidate;
    return nullptr;
}

int TransformExtensions::DistToRoot(const engine::GameObject& root, const engine::GameObject& target, int& counter)
{
    // The counter is shared by the whole recursion and has to start at 0. The root then counts as
    // 1, which leaves 0 free to mean not found.
    ++counter;
    if (&root == &target)
        return counter;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (const int found = DistToRoot(*root.GetChild(i), target, counter); found != 0)
            return found;
    return 0;
}

int TransformExtensions::DistanceToRootDFS(const engine::GameObject* target, const engine::GameObject* root)
{
    if (!target || !root)
        return -1;
    int counter = 0;
    // Taking 1 off turns the root's count of 1 into 0 and a failed search's 0 into -1.
    return DistToRoot(*root, *target, counter) - 1;
}

int TransformExtensions::CompareHierarchyOrder(engine::GameObject* a, engine::GameObject* b)
{
    if (!a || !b)
        return 0;
    // Both nodes lie under the ancestor, so neither distance is -1. Places 4 and 5 give -1, so a
    // comes first.
    if (engine::GameObject* ancestor = GetCommonAncestor(a, b))
        return DistanceToRootDFS(a, ancestor) - DistanceToRootDFS(b, ancestor);
    const auto topOf = [](engine::GameObject* node) {
        while (node->Parent())
            node = node->Parent();
        return node;
    };
    return static_cast<int>(topOf(a)->GetSiblingIndex()) - static_cast<int>(topOf(b)->GetSiblingIndex());
}

std::string TransformExtensions::GetHierarchyString(const engine::GameObject* node)
{
    return node ? HierarchyPath(node) : std::string();
}

void TransformExtensions::SetPivot(uikit::RectTransform* rect, uikit::Vector2 pivot)
{
    if (!rect)
        return;
    const uikit::Vector2 size {rect->GetRect().Width, rect->GetRect().Height};
    const uikit::Vector2 change {pivot.X - rect->Pivot().X, pivot.Y - rect->Pivot().Y};
    const uikit::Vector3 scale = rect->LocalScale();
    rect->SetPivot(pivot);
    const uikit::Vector2 anchored = rect->AnchoredPosition();
    // For size 80 by 40, scale 2 by 1 and a pivot going from the centre to {0, 1}, the change is
    // {-0.5, 0.5} and the anchored position shifts by {-80, 20}.
    rect->SetAnchoredPosition({anchored.X + size.X * change.X * scale.X, anchored.Y + size.Y * change.Y * scale.Y});
}

} // namespace ruvo::ui
