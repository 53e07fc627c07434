#pragma once

#include "platform/media/JpegCodec.h"
#include "platform/ui/DrawList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo::uikit {

// Draws the frame's draw list. Called once per frame on the main thread, after every mesh is built.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
    // The screen as last drawn (rows from the top), for screenshots; none when the back end keeps no pixels.
    virtual std::optional<media::RgbaImage> ReadScreen() const { return std::nullopt; }
};

// Draws nothing: the back end of headless runs.
class NullRenderBackend final : public IRenderBackend {
public:
    void Render(const DrawList& list) override;
    std::uint64_t FrameCount() const { return _frames; }
    std::size_t LastCommandCount() const { return _lastCommands; }

private:
    std::uint64_t _frames = 0;
    std::size_t _lastCommands = 0;
};

// Rasterizes the draw list on the processor into an RGBA image of the screen (and into the pixels of target
// textures): triangles with the top-left fill rule (shared edges are drawn once), colours and UVs interpolated
// across each triangle, textures sampled bilinearly or by nearest pixel with clamping or repeating, straight-alpha
// blending, scissor and an 8-bit stencil per pass; line segments one pixel wide. Every material draws as the default
// one. A list the toolkit made once and hands over again (the same serial) whose textures, target textures
// included, still hold what they held when it was drawn is not drawn again: the pixels would be the same.
class SoftwareRenderBackend final : public IRenderBackend {
public:
    void Render(const DrawList& list) override;
    // The screen after the last frame (rows from the top); opaque black before anything was drawn into it.
    const media::RgbaImage& Frame() const { return _frame; }
    std::optional<media::RgbaImage> ReadScreen() const override { return _frame; }
    // Frames rasterised, and frames handed over again unchanged and so not drawn.
    std::uint64_t DrawnFrames() const { return _drawn; }
    std::uint64_t UnchangedFrames() const { return _unchanged; }

private:
    bool SameAsDrawn(const DrawList& list) const;

    media::RgbaImage _frame;
    std::uint64_t _drawnSerial = 0;
    // The versions of the drawn list's textures after it was drawn: each command's, then each pass's target.
    std::vector<std::uint64_t> _drawnVersions;
    std::uint64_t _drawn = 0;
    std::uint64_t _unchanged = 0;
};

} // namespace ruvo::uikit
