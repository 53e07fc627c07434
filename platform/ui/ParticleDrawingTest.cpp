/*
 * Checks where particle systems land in the draw list and how long they keep it being made again.
 * The first test reads the source ids of the last pass's commands while it changes the renderer's
 * layer, order and enabled flag. The second compares the registry's build counter across stepped
 * frames, once with live particles and once after they have died.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::RectSpec;

// Particle systems below canvases draw by their renderer's sorting layer and order among the canvases, one quad per
// particle, and keep the draw list fresh while they live.
class ParticleDrawingTest : public ruvo::testing::EngineFixture {
protected:
    // Later names draw above earlier ones: Default, then Back, then Front. The layers are set
    // through a static call and outlive the fixture, so the destructor replaces them with an empty
    // list.
    ParticleDrawingTest() { SortingLayer::SetLayers({"Default", "Back", "Front"}); }
    ~ParticleDrawingTest() override { SortingLayer::SetLayers({}); }

    // The instance ids of the draw list's commands, in drawing order.
    std::vector<std::int64_t> Order()
    {
        std::vector<std::int64_t> ids;
        const auto list = Ui.BuildDrawList();
        // Reading back() needs a list with at least one pass.
        for (const auto& command : list.Passes.back().Commands)
            ids.push_back(command.SourceId);
        return ids;
    }

    ScopedScreen Screen {{200, 150, 160, ScreenOrientation::LandscapeLeft, {0, 0, 200, 150}}};
    // Declared after Screen, so it is built with that screen in place and destroyed before the
    // screen goes.
    UiSystem Ui {World()};
};

TEST_F(ParticleDrawingTest, ParticlesDrawOnTheirRenderersLayerAmongTheCanvases)
{
    auto& back = AddCanvas(World(), "BackCanvas");
    back.GetComponent<Canvas>()->SortingLayerName = "Back";
    auto& backPanel = AddRect(World(), back, "Panel", testing::Stretch()).AddComponent<Image>();
    auto& front = AddCanvas(World(), "FrontCanvas");
    front.GetComponent<Canvas>()->SortingLayerName = "Front";
    auto& frontPanel = AddRect(World(), front, "Panel", testing::Stretch()).AddComponent<Image>();

    auto& object = AddRect(World(), back, "Sparkles", RectSpec {});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.Main.StartSpeed = 0;
    // Nothing is emitted over time, so the three particles from Emit are the ones counted below.
    particles.Emission.RateOverTime = 0;
    particles.Emit(3);
    StepFrames(1);

    ASSERT_EQ(particles.ParticleCount(), 3u);
    // The commands are copied out of the temporary draw list, which keeps the iterator found below
    // valid.
    const auto drawn = Ui.BuildDrawList().Passes.back().Commands;
    const auto quads = std::find_if(
        drawn.begin(), drawn.end(), [&](const DrawCommand& c) { return c.SourceId == particles.InstanceId(); });
    ASSERT_NE(quads, drawn.end());
    // Three quads of 4 vertices and 6 indices each make 12 and 18.
    EXPECT_EQ(quads->Vertices.size(), 12u) << "a quad per particle";
    EXPECT_EQ(quads->Indices.size(), 18u);

    particles.Renderer.SortingLayerName = "Default";
    EXPECT_EQ(
        Order(), (std::vector<std::int64_t> {particles.InstanceId(), backPanel.InstanceId(), frontPanel.InstanceId()}))
        << "below both canvases, though it sits in the back one";
    particles.Renderer.SortingLayerName = "Front";
    // On the same layer as the front canvas, the order of 1 puts the particles after its panel.
    particles.Renderer.SortingOrder = 1;
    EXPECT_EQ(
        Order(), (std::vector<std::int64_t> {backPanel.InstanceId(), frontPanel.InstanceId(), particles.InstanceId()}));
    particles.Renderer.Enabled = false;
    EXPECT_EQ(Order(), (std::vector<std::int64_t> {backPanel.InstanceId(), frontPanel.InstanceId()}));
}

TEST_F(ParticleDrawingTest, TheListIsMadeAgainEveryFrameWhileParticlesLive)
{
    auto& canvas = AddCanvas(World());
    auto& object = AddRect(World(), canvas, "Sparkles", RectSpec {});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    // Emission ends after 0.2 seconds and a particle lives 0.5, so the last is gone by about 0.7,
    // well within the 1.5 seconds advanced below.
    particles.Main.StartLifetime = 0.5f;
    particles.Main.Loop = false;
    particles.Main.Duration = 0.2f;
    StepFrames(2);
    // Read after two frames, so builds caused by setting up the scene are already in the count.
    const auto builds = Ui.Registry().DrawListBuilds();
    StepFrames(3);
    EXPECT_EQ(Ui.Registry().DrawListBuilds(), builds + 3) << "moving particles";
    AdvanceTime(1.5);
    ASSERT_FALSE(particles.IsAlive());
    // Read anew, because the builds made while the last particles were still alive have raised the
    // counter.
    const auto settled = Ui.Registry().DrawListBuilds();
    StepFrames(3);
    EXPECT_EQ(Ui.Registry().DrawListBuilds(), settled) << "nothing left to move";
}

} // namespace
} // namespace ruvo::uikit
