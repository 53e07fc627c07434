/*
 * Writes a text snapshot of a world's visible UI to a file as frames end. The end-of-frame hook
 * limits how often Write runs, and Write replaces the file only when the entries from Describe
 * differ from the last ones it put there. Describe makes two passes, first over elements that can
 * be pressed and then over texts. Both rely on RectOf, which turns world corners into top-left
 * pixels and rejects what has no size or lies off the screen.
 */
#include "app/automation/ScreenProbe.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace ruvo::app {

namespace {

std::string PathOf(const engine::GameObject& object)
{
    std::string path = object.Name();
    for (const auto* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

// Keeps a text inside one tab-separated field: a line break becomes a backslash and an n, a tab or
// carriage return becomes a space.
std::string OneLine(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out;
}

struct ScreenRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Valid = false;
};

// The object's rectangle in screen pixels from the top-left corner (screen-space canvases draw in screen pixels
// from the bottom-left).
ScreenRect RectOf(const engine::GameObject& object)
{
    const auto* rect = object.GetComponent<uikit::RectTransform>();
    if (!rect)
        return {};
    const auto corners = rect->GetWorldCorners();
    float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.X);
        maxX = std::max(maxX, corner.X);
        minY = std::min(minY, corner.Y);
        maxY = std::max(maxY, corner.Y);
    }
    // lround has no defined result for NaN or infinity, so such corners end here as not valid.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return {};
    const float height = static_cast<float>(uikit::Screen::Height());
    ScreenRect out;
    out.X = static_cast<int>(std::lround(minX));
    // The y axis flips here, so the top edge comes from maxY: on a 300-pixel screen, corners from
    // y 240 to 280 give Y 20 and H 40.
    out.Y = static_cast<int>(std::lround(height - maxY));
    out.W = static_cast<int>(std::lround(maxX - minX));
    out.H = static_cast<int>(std::lround(maxY - minY));
    // Only what lies (at least partly) on the screen is there for a person.
    out.Valid = out.W > 0 && out.H > 0 && out.X < uikit::Screen::Width() && out.Y < uikit::Screen::Height()
        && out.X + out.W > 0 && out.Y + out.H > 0;
    return out;
}

} // namespace

ScreenProbe::ScreenProbe(engine::World& world, std::filesystem::path file)
    : _world(world)
    , _file(std::move(file))
{
    _hook = _world.AddPhaseHook(engine::FramePhase::EndOfFrame, [this] {
        const auto now = std::chrono::steady_clock::now();
        if (now < _next)
            return;
        // Counted from this probe and not from the old deadline, so a long frame is not followed
        // by a burst of catch-up writes.
        _next = now + ProbeInterval;
        Write();
    });
}

std::string ScreenProbe::Describe() const
{
    std::ostringstream out;
    const auto* ui = uikit::UiSystem::Find(_world);
    // Everything a press can act on: controls, and the tap and press handlers of other elements (cells, dice).
    std::set<const engine::GameObject*> listed;
    for (auto* component : _world.FindObjectsOfType<engine::Component>()) {
        auto* selectable = dynamic_cast<uikit::Selectable*>(component);
        if (!selectable && !dynamic_cast<uikit::IPointerClickHandler*>(component)
            && !dynamic_cast<uikit::IPointerDownHandler*>(component))
            continue;
        if (!component->IsActiveAndEnabled())
            continue;
        auto& object = component->GetGameObject();
        // An object with several matching components gets one entry. The test comes after the
        // active check, so a disabled component does not use up that entry.
        if (!listed.insert(&object).second)
            continue;
        const auto rect = RectOf(object);
        if (!rect.Valid)
            continue;
        // A press at the centre goes to the topmost graphic there; it reaches this element when that graphic is
        // the element's own or one below it.
        bool hit = false;
        if (ui) {
            // The raycast takes y from the bottom, so the centre is flipped back: X 20, Y 20, W
            // 100, H 40 on a 300-pixel-high screen asks at (70, 260).
            const auto hits = ui->Raycast(uikit::Vector2 {static_cast<float>(rect.X) + rect.W / 2.0f,
                static_cast<float>(uikit::Screen::Height() - rect.Y) - rect.H / 2.0f});
            hit = !hits.empty() && hits.front()->GetGameObject().IsChildOf(object);
        }
        // The loop may have reached the object through a plain handler; a Selectable beside it
        // still decides INTERACTABLE. Without one the element counts as interactable.
        if (!selectable)
            selectable = object.GetComponent<uikit::Selectable>();
        const bool interactable = !selectable || selectable->IsInteractable();
        std::string label;
        if (const auto* text = object.GetComponentInChildren<uikit::Text>())
            label = OneLine(text->GetText());
        out << "button\t" << PathOf(object) << '\t' << rect.X << '\t' << rect.Y << '\t' << rect.W << '\t' << rect.H
            << '\t' << (interactable ? 1 : 0) << '\t' << (hit ? 1 : 0) << '\t' << label << '\n';
    }
    // This pass is independent of the first, so a button's caption appears both as the button's
    // label and as a text entry.
    for (auto* text : _world.FindObjectsOfType<uikit::Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty())
            continue;
        const auto rect = RectOf(text->GetGameObject());
        if (!rect.Valid)
            continue;
        out << "text\t" << PathOf(text->GetGameObject()) << '\t' << rect.X << '\t' << rect.Y << '\t' << rect.W << '\t'
            << rect.H << '\t' << OneLine(text->GetText()) << '\n';
    }
    return out.str();
}

void ScreenProbe::Write()
{
    auto body = Describe();
    // The header stays out of the comparison, since its frame number would otherwise force a
    // rewrite at every probe.
    if (body == _written)
        return;
    const auto temporary = std::filesystem::path(_file.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "screen\t" << uikit::Screen::Width() << '\t' << uikit::Screen::Height() << "\tframe\t"
            << _world.GetTime().FrameCount() << '\n'
            << body;
        if (!out) {
            LogManager::Instance().GetLogger("ScreenProbe")->Error("cannot write " + temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, _file, error);
    if (error) {
        LogManager::Instance()
            .GetLogger("ScreenProbe")
            ->Error("cannot write " + _file.string() + ": " + error.message());
        return;
    }
    // Remembered only after the rename succeeded, so a failed write is tried again at a later
    // probe even if the screen has not changed.
    _written = std::move(body);
}

} // namespace ruvo::app
