#pragma once

// What the toolkit hands a render back end each frame: passes (one per camera, then the overlay canvases), each a
// list of commands in drawing order. Positions are target pixels from the bottom-left corner; vertex colours
// already carry canvas-group and render alpha. A back end needs only textured, alpha-blended triangles, a scissor
// rectangle and an 8-bit stencil to draw it, so a GPU back end maps each command to one draw call.

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::uikit {

class Material;
class Texture2D;

struct DrawVertex {
    Vector3 Position;
    Vector2 Uv0;
    Vector2 Uv1;
    Color32 Color;
};

enum class DrawCommandKind {
    // Alpha-blended triangles where the stencil equals StencilLevel.
    Triangles,
    // Where the triangles cover (texture alpha times vertex alpha above zero) and the stencil equals
    // StencilLevel - 1, the stencil becomes StencilLevel.
    BeginMask,
    // The same shape again: where the stencil equals StencilLevel it goes back to StencilLevel - 1.
    EndMask,
    // One-pixel line segments, alpha-blended where the stencil equals StencilLevel: the vertices in pairs, each
    // pair one segment from the first to the second (colour interpolated along it); the texture and the indices are
    // not used. A camera's post-render step draws these after its pass.
    Lines,
};

struct DrawCommand {
    DrawCommandKind Kind = DrawCommandKind::Triangles;
    std::shared_ptr<const uikit::Texture2D> Texture; // never null
    std::shared_ptr<const uikit::Material> Material; // never null
    std::optional<Rect> Clip; // scissor, in target pixels
    int StencilLevel = 0;
    std::vector<DrawVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::int64_t SourceId = 0; // instance id of the graphic it came from
};

struct DrawPass {
    std::shared_ptr<Texture2D> Target; // null: the screen
    int TargetWidth = 0, TargetHeight = 0;
    Rect Viewport; // target pixels
    std::optional<Color> ClearColor; // cleared inside the viewport first
    std::vector<DrawCommand> Commands;
};

struct DrawList {
    int ScreenWidth = 0, ScreenHeight = 0;
    std::vector<DrawPass> Passes;
    // Which making of a list this is: the toolkit gives every list it makes a new number, so a back end handed the
    // same number again knows the commands are those it drew last (their textures' contents may still have
    // changed). 0: not known; the list is drawn.
    std::uint64_t Serial = 0;
};

} // namespace ruvo::uikit
