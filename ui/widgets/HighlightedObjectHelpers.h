#pragma once

// Two helpers of the guided flows that work on an element the new-user guidance knows by a tag:
// RepositionHighlightedObject lifts the tagged element under itself while it is enabled (keeping the element's
// world position) and puts it back under its old parent, at its old place, at the end of the frame in which it is
// disabled (destroying it when the old parent has gone); AlignWithHighlightedObject moves its own object onto the
// tagged element, plus offsets, when it is enabled (with yOnly only the height changes).
//
// The tagged elements are the new-user guidance's; until it is built, GetHighlightTargetTransform is a seam that
// finds none. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Seams.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace ruvo::ui {

struct HighlightTargets {
    // The element registered under the tag, or none (the new-user guidance binds it).
    static inline engine::Hook<uikit::RectTransform*(const std::string&)> GetHighlightTargetTransform {
        "NewUserExperienceManager::GetHighlightTargetTransform"};
};

class RepositionHighlightedObject final : public engine::Component, public engine::Reflectable {
public:
    std::string highlightTag;

    static void Register(engine::TypeRegistry& registry);

    engine::GameObject* MovedObject() const { return previouslyMovedObject.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::GameObject> previousParent;
    uikit::Vector3 previousLocalPosition {0, 0, 0};
    engine::Handle<engine::GameObject> previouslyMovedObject;
};

class AlignWithHighlightedObject final : public engine::Component, public engine::Reflectable {
public:
    std::string highlightTag;
    uikit::Vector3 offsets {0, 0, 0};
    bool yOnly = false;

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
};

} // namespace ruvo::ui
