#include "platform/ui/WindowRenderBackend.h"

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cstring>

namespace ruvo::uikit {

namespace {

static_assert(sizeof(DrawVertex) == 32, "vertices are compared as bytes: no padding between their floats");

bool SameVertices(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(DrawVertex)) == 0);
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b)
{
    return a.Kind == b.Kind && a.Texture == b.Texture && a.Material == b.Material && a.Clip == b.Clip
        && a.StencilLevel == b.StencilLevel && a.Indices == b.Indices && SameVertices(a.Vertices, b.Vertices);
}

bool IsTargetOf(const DrawList& list, const Texture2D* texture)
{
    return std::any_of(list.Passes.begin(), list.Passes.end(),
        [&](const DrawPass& pass) { return pass.Target && pass.Target.get() == texture; });
}

// The version of each command's texture; a texture that a pass of the list draws into counts as unchanged, since
// what it holds follows from the list itself (the software back end bumps its version at every frame).
template<class Visit> void EachVersion(const DrawList& list, Visit visit)
{
    for (const DrawPass& pass : list.Passes)
        for (const DrawCommand& command : pass.Commands) {
            const Texture2D* texture = command.Texture.get();
            visit(!texture || IsTargetOf(list, texture) ? 0 : texture->Version());
        }
}

// Textured, alpha-blended triangles and scissors only: what the renderer's geometry call draws as the software
// back end does. Stencil masks, target textures and repeating textures need the software back end.
bool NeedsOnlyGeometry(const DrawList& list)
{
    for (const DrawPass& pass : list.Passes) {
        if (pass.Target)
            return false;
        for (const DrawCommand& command : pass.Commands)
            if (command.Kind != DrawCommandKind::Triangles || command.StencilLevel != 0
                || (command.Texture && command.Texture->Wrap != TextureWrapMode::Clamp))
                return false;
    }
    return true;
}

} // namespace

WindowRenderBackend::WindowRenderBackend(DesktopWindow& window)
    : _window(window)
{ }

bool WindowRenderBackend::SameAsShown(const DrawList& list) const
{
    if (!_hasShown || list.ScreenWidth != _shown.ScreenWidth || list.ScreenHeight != _shown.ScreenHeight
        || list.Passes.size() != _shown.Passes.size())
        return false;
    for (std::size_t p = 0; p < list.Passes.size(); ++p) {
        const DrawPass &a = list.Passes[p], &b = _shown.Passes[p];
        if (a.Target != b.Target || a.TargetWidth != b.TargetWidth || a.TargetHeight != b.TargetHeight
            || !(a.Viewport == b.Viewport) || a.ClearColor != b.ClearColor || a.Commands.size() != b.Commands.size())
            return false;
        for (std::size_t c = 0; c < a.Commands.size(); ++c)
            if (!SameCommand(a.Commands[c], b.Commands[c]))
                return false;
    }
    std::size_t index = 0;
    bool same = true;
    EachVersion(list, [&](std::uint64_t version) {
        same = same && index < _shownVersions.size() && _shownVersions[index] == version;
        ++index;
    });
    return same && index == _shownVersions.size();
}

void WindowRenderBackend::Remember(const DrawList& list)
{
    _shown = list;
    _shownVersions.clear();
    EachVersion(list, [&](std::uint64_t version) { _shownVersions.push_back(version); });
    _hasShown = true;
}

void WindowRenderBackend::Render(const DrawList& list)
{
    // Nothing can be seen: the next frame that can be is drawn in full.
    if (!_window.IsShowing()) {
        _hasShown = false;
        return;
    }
    if (!_window.NeedsRedraw() && SameAsShown(list)) {
        ++_unchanged;
        return;
    }
    // The versions are taken before drawing, since drawing into a target texture changes its version.
    Remember(list);
    _lastByGeometry = NeedsOnlyGeometry(list) && _window.PresentGeometry(list);
    if (_lastByGeometry) {
        ++_geometryFrames;
    } else {
        _software.Render(list);
        _window.Present(_software.Frame());
    }
    ++_presented;
}

std::optional<media::RgbaImage> WindowRenderBackend::ReadScreen() const
{
    if (!_lastByGeometry)
        return _software.Frame();
    return _window.ReadGeometryFrame();
}

} // namespace ruvo::uikit
