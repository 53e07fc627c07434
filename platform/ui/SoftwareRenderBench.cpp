// The software back end's fill rate on a phone-sized screen (1080 x 1920), against the physical limit
// of the same machine: a memcpy of a frame buffer of the same size. Each frame is one pass with one full-screen
// quad (two triangles): flat colour opaque and alpha-blended (the white texture, as an image without a sprite),
// a bilinear texture stretched over the screen, the quad inside a stencil mask the size of the screen, and the
// pass's clear alone. Items per second are screen pixels per second of CPU time.
#include "platform/ui/DrawList.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Texture.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace ruvo::uikit {
namespace {

DrawCommand Quad(float width, float height, Color32 color, std::shared_ptr<const Texture2D> texture,
    DrawCommandKind kind = DrawCommandKind::Triangles, int stencil = 0)
{
    DrawCommand command;
    command.Kind = kind;
    command.Texture = std::move(texture);
    command.Material = Material::DefaultMaterial();
    command.StencilLevel = stencil;
    command.Vertices = {{{0, 0, 0}, {0, 0}, {}, color}, {{0, height, 0}, {0, 1}, {}, color},
        {{width, height, 0}, {1, 1}, {}, color}, {{width, 0, 0}, {1, 0}, {}, color}};
    command.Indices = {0, 1, 2, 2, 3, 0};
    return command;
}

DrawList Frame(int width, int height, std::vector<DrawCommand> commands, bool clear)
{
    DrawList list;
    list.ScreenWidth = width;
    list.ScreenHeight = height;
    DrawPass pass;
    pass.TargetWidth = width;
    pass.TargetHeight = height;
    pass.Viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (clear)
        pass.ClearColor = Color {0.1f, 0.1f, 0.2f, 1};
    pass.Commands = std::move(commands);
    list.Passes.push_back(std::move(pass));
    return list;
}

// A 256 x 256 picture with every texel different, sampled bilinearly.
std::shared_ptr<const Texture2D> Picture()
{
    auto texture = std::make_shared<Texture2D>(256, 256, "Picture");
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            texture->SetPixel(x, y,
                {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y), 255});
    return texture;
}

void Report(benchmark::State& state, std::int64_t pixels)
{
    state.SetItemsProcessed(state.iterations() * pixels);
}

enum class Scene { ClearOnly, Opaque, Blended, Textured, Masked };

void Render(benchmark::State& state, Scene scene)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const auto& white = Texture2D::WhiteTexture();
    std::vector<DrawCommand> commands;
    switch (scene) {
    case Scene::ClearOnly:
        break;
    case Scene::Opaque:
        commands.push_back(Quad(w, h, {200, 120, 40, 255}, white));
        break;
    case Scene::Blended:
        commands.push_back(Quad(w, h, {200, 120, 40, 128}, white));
        break;
    case Scene::Textured:
        commands.push_back(Quad(w, h, {255, 255, 255, 255}, Picture()));
        break;
    case Scene::Masked:
        commands.push_back(Quad(w, h, {255, 255, 255, 255}, white, DrawCommandKind::BeginMask, 1));
        commands.push_back(Quad(w, h, {200, 120, 40, 255}, white, DrawCommandKind::Triangles, 1));
        commands.push_back(Quad(w, h, {255, 255, 255, 255}, white, DrawCommandKind::EndMask, 1));
        break;
    }
    const DrawList list = Frame(width, height, std::move(commands), scene == Scene::ClearOnly);
    SoftwareRenderBackend backend;
    backend.Render(list); // the frame buffer is made once
    for (auto _ : state) {
        backend.Render(list);
        benchmark::DoNotOptimize(backend.Frame().pixels.data());
        benchmark::ClobberMemory();
    }
    Report(state, static_cast<std::int64_t>(width) * height);
}

// The limit: one frame buffer copied into another of the same size, both resident.
void MemcpyFrameBuffer(benchmark::State& state)
{
    const auto pixels = static_cast<std::int64_t>(state.range(0)) * state.range(1);
    std::vector<std::uint8_t> from(static_cast<std::size_t>(pixels) * 4, 7), to(from.size(), 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    Report(state, pixels);
}

void ClearOnly(benchmark::State& state)
{
    Render(state, Scene::ClearOnly);
}
void OpaqueQuad(benchmark::State& state)
{
    Render(state, Scene::Opaque);
}
void BlendedQuad(benchmark::State& state)
{
    Render(state, Scene::Blended);
}
void TexturedQuad(benchmark::State& state)
{
    Render(state, Scene::Textured);
}
void MaskedQuad(benchmark::State& state)
{
    Render(state, Scene::Masked);
}

#define RUVO_SCREEN_SIZES Args({1080, 1920})->Unit(benchmark::kMillisecond)
BENCHMARK(MemcpyFrameBuffer)->RUVO_SCREEN_SIZES;
BENCHMARK(ClearOnly)->RUVO_SCREEN_SIZES;
BENCHMARK(OpaqueQuad)->RUVO_SCREEN_SIZES;
BENCHMARK(BlendedQuad)->RUVO_SCREEN_SIZES;
BENCHMARK(TexturedQuad)->RUVO_SCREEN_SIZES;
BENCHMARK(MaskedQuad)->RUVO_SCREEN_SIZES;

} // namespace
} // namespace ruvo::uikit
