#pragma once

// Positions of scene objects in their parent's space and in world space, for widgets that move elements: a rect
// transform's place in its parent follows its anchored position, so moving one means shifting that (and the local
// z); a plain transform moves by its local position. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace ruvo::ui {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Where the object's origin sits in its parent's space (world space for a root).
    static uikit::Vector3 LocalPosition(const uikit::Transform& transform);
    // Moves the object so that its origin sits there in its parent's space.
    static void SetLocalPosition(uikit::Transform& transform, uikit::Vector3 local);
    // Moves the object so that its origin lands on the world position.
    static void SetWorldPosition(uikit::Transform& transform, uikit::Vector3 world);
    // Turns a world point into the space of the transform's parent (of the transform itself when it has none).
    static uikit::Vector3 WorldToParentSpace(const uikit::Transform& transform, uikit::Vector3 world);
    // Moves the object under a new parent and puts its origin back where it was in the world.
    static void SetParentKeepingWorldPosition(engine::GameObject& object, engine::GameObject* parent);

    // Hierarchy queries (a null node is a missing one). The direct children active in the hierarchy.
    static int ActiveChildCount(const engine::GameObject& node);
    // True for a missing node, a top-level one, or its parent's last child.
    static bool IsLastSibling(const engine::GameObject* node);
    // The nearest node that is both or an ancestor of both (a node counts as its own ancestor); none for a missing
    // node or two separate hierarchies.
    static engine::GameObject* GetCommonAncestor(engine::GameObject* a, engine::GameObject* b);
    // Walks the root's subtree depth first (parent before children, children in order), adding 1 to the counter
    // for every node visited; answers the counter when the target is visited, 0 when it is not in the subtree.
    static int DistToRoot(const engine::GameObject& root, const engine::GameObject& target, int& counter);
    // The target's place in that walk from the root: 0 for the root itself, -1 outside the subtree.
    static int DistanceToRootDFS(const engine::GameObject* target, const engine::GameObject* root);
    // Negative when a is drawn before b (earlier in the depth-first order of their common ancestor; for separate
    // hierarchies, by their top-level nodes' order), 0 for the same node or a missing one.
    static int CompareHierarchyOrder(engine::GameObject* a, engine::GameObject* b);
    // "->Canvas->Panel": the names from the top-level node down; empty for a missing node.
    static std::string GetHierarchyString(const engine::GameObject* node);
    // Moves a rectangle's pivot without moving the rectangle on screen.
    static void SetPivot(uikit::RectTransform* rect, uikit::Vector2 pivot);
};

} // namespace ruvo::ui
