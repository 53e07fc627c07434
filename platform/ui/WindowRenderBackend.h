#pragma once

#include "platform/ui/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace ruvo::uikit {

class DesktopWindow;

// Shows the draw list in a desktop window: the software back end rasterizes it at the screen's resolution and
// the window stretches that frame over itself, so the window shows exactly what screenshot tests see (masks and
// all, which a renderer without a stencil could not draw). A frame whose draw list equals the last one shown (the
// same commands, vertices, clips and texture contents) is neither rasterized nor presented again, unless the
// window lost its pixels: an idle screen costs the list's comparison, not a full-screen redraw. Nothing is drawn
// while the window is minimized or has no pixels. Main thread only.
class WindowRenderBackend final : public IRenderBackend {
public:
    explicit WindowRenderBackend(DesktopWindow& window);

    void Render(const DrawList& list) override;
    // The last frame drawn, at the screen's resolution (rows from the top).
    std::optional<media::RgbaImage> ReadScreen() const override { return _software.Frame(); }

    std::uint64_t PresentedFrames() const { return _presented; }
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
    std::uint64_t _presented = 0;
    std::uint64_t _unchanged = 0;
};

} // namespace ruvo::uikit
