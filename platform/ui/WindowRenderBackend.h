#pragma once

#include "platform/ui/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace ruvo::uikit {

class DesktopWindow;

// Shows the draw list in a desktop window, at the screen's resolution, stretched over the window. A list of
// textured, alpha-blended triangles and scissors is drawn by the window's renderer (its geometry call, on the
// graphics processor where there is one), with the software back end's rules (pixel centres, clipping, straight
// alpha, bilinear or nearest sampling); a list that needs a stencil mask, a target texture or a repeating texture
// is rasterized by the software back end and shown as a picture, so the window always shows what screenshot tests
// see. A frame whose draw list equals the last one shown (the same commands, vertices, clips and texture
// contents) is not drawn again unless the window lost its pixels: an idle screen costs the list's comparison, not
// a full-screen redraw. Nothing is drawn while the window is minimized or has no pixels. Main thread only.
class WindowRenderBackend final : public IRenderBackend {
public:
    explicit WindowRenderBackend(DesktopWindow& window);

    void Render(const DrawList& list) override;
    // The last frame drawn, at the screen's resolution (rows from the top).
    std::optional<media::RgbaImage> ReadScreen() const override;

    std::uint64_t PresentedFrames() const { return _presented; }
    // Of those, the frames the window's renderer drew itself.
    std::uint64_t GeometryFrames() const { return _geometryFrames; }
    std::uint64_t UnchangedFrames() const { return _unchanged; }

private:
    bool SameAsShown(const DrawList& list) const;
    void Remember(const DrawList& list);

    DesktopWindow& _window;
    SoftwareRenderBackend _software;
    bool _hasShown = false;
    DrawList _shown;
    // The texture versions of the shown list's commands, in command order.
    std::vector<std::uint64_t> _shownVersions;
    bool _lastByGeometry = false;
    std::uint64_t _presented = 0;
    std::uint64_t _geometryFrames = 0;
    std::uint64_t _unchanged = 0;
};

} // namespace ruvo::uikit
