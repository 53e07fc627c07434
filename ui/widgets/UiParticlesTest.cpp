/*
 * Runs the particle components in a small test scene and checks the layer, scale, shape size and
 * clip bounds they write. The fixture sets up named sorting layers and two nested canvases on
 * different ones, and a helper builds particle objects with their settings in place before they
 * are enabled. Layer changes are checked straight after the call that causes them, whereas
 * per-frame results need a stepped frame first. The last test compares a rendered picture.
 */
#include "ui/widgets/UiParticles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiTestScene.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

// A sorting-layer group as the scenes' groups behave: it passes its layer to every element that registers once it
// has one, and again when the layer changes.
class FakeGroup final : public engine::Component, public ISortableLayerGroup {
public:
    // An element registering before the group has a layer gets nothing yet and waits for Change;
    // one registering later is given the layer inside this call.
    void RegisterSortableLayer(ISortableLayer& element) override
    {
        Elements.push_back(&element);
        if (!Layer.empty())
            element.SetSortingLayer(Layer);
    }
    void UnregisterSortableLayer(ISortableLayer& element) override { std::erase(Elements, &element); }
    void Change(std::string layer)
    {
        Layer = std::move(layer);
        for (auto* element : Elements)
            element->SetSortingLayer(Layer);
    }
    std::vector<ISortableLayer*> Elements;
    std::string Layer;
};

// Particle systems on rects below the test scene's canvas, which draws on "Back"; an inner canvas sorts on its own on
// "Front".
class UiParticlesTest : public testing::WidgetSceneTest {
protected:
    UiParticlesTest()
    {
        // The list's order gives the indices a canvas's layer is resolved through: "Back" is 1 and
        // "Front" is 2.
        uikit::SortingLayer::SetLayers({"Default", "Back", "Front", "Groups"});
        Canvas->GetComponent<uikit::Canvas>()->SortingLayerName = "Back";
        Inner = &AddRect(World(), *Canvas, "Inner", uikit::testing::Stretch());
        auto& inner = Inner->AddComponent<uikit::Canvas>();
        inner.OverrideSorting = true;
        inner.SortingLayerName = "Front";
    }
    // The layer list is static and would otherwise carry over into other tests, so it is emptied
    // here.
    ~UiParticlesTest() override { uikit::SortingLayer::SetLayers({}); }

    // The object is inactive while its components are added, so that OnEnable runs only at the end
    // and finds the particle system and both settings in place. The rect is 200 by 80, which the
    // expected emitter sizes rely on.
    engine::ParticleSystem& Sparkles(engine::GameObject& parent, bool inheritLayer = true, bool scaleEmitter = false)
    {
        auto& object = AddRect(
            World(), parent, "Sparkles", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80}});
        object.SetActive(false);
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        auto& ui = object.AddComponent<ParticleSystemUI>();
        ui._inheritSortingLayer = inheritLayer;
        ui._scaleEmitter = scaleEmitter;
        object.SetActive(true);
        return particles;
    }

    engine::GameObject* Inner = nullptr;
};

TEST_F(UiParticlesTest, ParticlesDrawOnTheNearestCanvasesLayerUnlessAGroupHandsThemOne)
{
    auto& particles = Sparkles(*Inner);
    EXPECT_EQ(particles.Renderer.SortingLayerName, "Front") << "the nested canvas's layer, not the root's";

    // No frame is stepped: the parent-change callback drops the cached inner canvas and reads the
    // layer again during the call.
    particles.GetGameObject().SetParent(Canvas);
    EXPECT_EQ(particles.Renderer.SortingLayerName, "Back") << "a new parent is read at once";

    auto& unbound = Sparkles(*Inner, false);
    EXPECT_EQ(unbound.Renderer.SortingLayerName, "Default") << "told not to inherit: left alone";
    // Even a direct call, such as a group would make, is ignored while inheritance is off.
    unbound.GetComponent<ParticleSystemUI>()->SetSortingLayer("Front");
    EXPECT_EQ(unbound.Renderer.SortingLayerName, "Default");

    // Under a group the group alone decides, when it has a layer and whenever it changes it.
    auto& group = Inner->AddComponent<FakeGroup>();
    // Created after the group was added, because a component looks for its group when it is
    // enabled; the first particle system was enabled earlier and isn't in the group's list.
    auto& grouped = Sparkles(*Inner);
    EXPECT_EQ(grouped.Renderer.SortingLayerName, "Default") << "the group has no layer yet, the canvas's is not taken";
    group.Change("Groups");
    EXPECT_EQ(grouped.Renderer.SortingLayerName, "Groups");
    grouped.GetGameObject().SetActive(false);
    EXPECT_TRUE(group.Elements.empty() || group.Elements.back() != grouped.GetComponent<ParticleSystemUI>())
        << "switched off, it leaves the group";
    // Enabling again repeats the search and the registration, so the element is back at the end of
    // the list.
    grouped.GetGameObject().SetActive(true);
    EXPECT_EQ(group.Elements.back(), grouped.GetComponent<ParticleSystemUI>());
    EXPECT_EQ(grouped.GetComponent<ParticleSystemUI>()->SortingLayerController(), &group);
}

TEST_F(UiParticlesTest, EmittersTakeTheSizeOfTheirRectByShapeAndTheParentsScale)
{
    using Shape = engine::ParticleSystemShapeType;
    // The values expected after one frame. A radius of 1 and a scale of (1, 1, 1) are what the
    // shape starts with, so they show that the component left that field alone.
    struct Case {
        Shape Kind;
        float Radius;
        uikit::Vector3 Scale;
    };
    const Case cases[] = {
        {Shape::Cone, 40, {1, 1, 1}}, {Shape::Sphere, 40, {1, 1, 1}}, {Shape::Hemisphere, 40, {1, 1, 1}},
        {Shape::Circle, 40, {1, 1, 1}}, {Shape::Box, 1, {200, 80, 0}},
        {Shape::Edge, 1, {1, 1, 1}}, // an edge has no area: left alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        auto& particles = Sparkles(*Canvas, true, true);
        // The kind is set after enabling, which works because the emitter is sized just before the
        // canvases are drawn, in the frame stepped next.
        particles.Shape.ShapeType = c.Kind;
        StepFrames(1);
        EXPECT_EQ(particles.Shape.Radius, c.Radius);
        EXPECT_EQ(particles.Shape.Scale, c.Scale);
        World().Destroy(&particles.GetGameObject());
    }
    auto& unscaled = Sparkles(*Canvas, true, false);
    StepFrames(1);
    EXPECT_EQ(unscaled.Shape.Radius, 1) << "not asked to size the emitter";

    // The particle object takes its parent's world scale every frame.
    auto& holder = AddRect(World(), *Canvas, "Holder", uikit::testing::Stretch());
    uikit::RectTransform::Of(holder)->SetLocalScale({2, 3, 1});
    auto& scaled = Sparkles(holder);
    StepFrames(1);
    EXPECT_EQ(uikit::RectTransform::Of(scaled.GetGameObject())->LocalScale(), (uikit::Vector3 {2, 3, 1}));
    // A second scale shows that the value is replaced and not multiplied onto the previous one,
    // which would give (1, 1.5, 1) here.
    uikit::RectTransform::Of(holder)->SetLocalScale({0.5f, 0.5f, 1});
    StepFrames(1);
    EXPECT_EQ(uikit::RectTransform::Of(scaled.GetGameObject())->LocalScale(), (uikit::Vector3 {0.5f, 0.5f, 1}));
}

TEST_F(UiParticlesTest, TheClipAreaReachesTheMaterialsEveryFrameAndIsClearedWhenSwitchedOff)
{
    // A root rect of 300 x 400 world units whose bottom-left corner is at (-150, -200).
    auto& area = World().CreateGameObject("ClipArea");
    // Kept inactive until the materials are assigned, so the clip has its full list when it is
    // enabled.
    area.SetActive(false);
    auto& rect = area.AddComponent<uikit::RectTransform>();
    rect.SetSizeDelta({300, 400});
    auto sparkle = std::make_shared<uikit::Material>("Particles/Clipped", "Sparkle");
    auto smoke = std::make_shared<uikit::Material>("Particles/Clipped", "Smoke");
    auto& clip = area.AddComponent<ParticleClip>();
    // The empty entry in the middle checks that it is skipped and that the material after it still
    // gets its bounds.
    clip._particleMaterials = {sparkle, nullptr, smoke};
    area.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(sparkle->GetVector(ParticleClip::BoundsProperty), (uikit::Vector4 {0, 0, 300, 400}));
    EXPECT_EQ(smoke->GetVector(ParticleClip::BoundsProperty), (uikit::Vector4 {0, 0, 300, 400}));

    // Moving the rect shifts both corners equally, so the centre becomes (50, 20) and the size
    // stays 300 by 400.
    rect.SetAnchoredPosition({50, 20});
    StepFrames(1);
    EXPECT_EQ(sparkle->GetVector(ParticleClip::BoundsProperty), (uikit::Vector4 {50, 20, 300, 400}));

    area.SetActive(false);
    // Checked without stepping a frame, since the zeros are written while the object is being
    // disabled.
    EXPECT_EQ(sparkle->GetVector(ParticleClip::BoundsProperty), (uikit::Vector4 {}));
    EXPECT_EQ(smoke->GetVector(ParticleClip::BoundsProperty), (uikit::Vector4 {}));
    // A clip still listening would write (0, 0, 300, 400) in the next frame, so the zeros that
    // remain prove the subscription has ended.
    rect.SetAnchoredPosition({0, 0});
    StepFrames(1);
    EXPECT_EQ(sparkle->GetVector(ParticleClip::BoundsProperty), (uikit::Vector4 {})) << "no longer updated";
    EXPECT_EQ(clip.GetBounds(nullptr), (uikit::Vector4 {}));
}

TEST_F(UiParticlesTest, ParticlesAreDrawnOnTheLayerOfTheCanvasTheySitIn)
{
    // A cover canvas on the root's layer, above the root: the root's particles (gold, left) stay behind its panel,
    // the nested canvas's (cyan, right) draw over it.
    auto& cover = uikit::testing::AddCanvas(World(), "Cover", 1);
    // With the cover on the same layer as the root, their canvas order decides between those two,
    // while the inner canvas's "Front" comes later in the layer list and so draws above both.
    cover.GetComponent<uikit::Canvas>()->SortingLayerName = "Back";
    AddRect(World(), cover, "Panel", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 50}})
        .AddComponent<uikit::Image>()
        .SetColor({0.15f, 0.25f, 0.6f, 1});
    struct Emitter {
        engine::GameObject* Parent;
        float X;
        uikit::Color Colour;
    };
    std::vector<engine::ParticleSystem*> systems;
    for (const Emitter& e : {Emitter {Canvas, -45, {1, 0.8f, 0.2f, 1}}, Emitter {Inner, 45, {0.3f, 0.95f, 1, 1}}}) {
        auto& particles = Sparkles(*e.Parent, true, true);
        uikit::RectTransform::Of(particles.GetGameObject())->SetAnchoredPosition({e.X, 0});
        // An 80 by 80 rect gives a radius of 40, so the emitters at -45 and 45 don't overlap. Each
        // reaches past the 120 by 50 panel, so the gold particles are hidden only where the panel
        // covers them.
        uikit::RectTransform::Of(particles.GetGameObject())->SetSizeDelta({80, 80});
        particles.Shape.ShapeType = engine::ParticleSystemShapeType::Circle;
        // With no speed the particles stay where they are born, and the fixed seed below makes
        // those places repeatable, as the picture comparison needs.
        particles.Main.StartSpeed = 0;
        particles.Main.StartSize = 7;
        particles.Main.StartColor = e.Colour;
        particles.Emission.RateOverTime = 60;
        particles.RandomSeed = 11;
        systems.push_back(&particles);
    }
    StepFrames(1); // the emitters take their rects' size before they emit
    for (auto* particles : systems) {
        EXPECT_EQ(particles->Shape.Radius, 40);
        // Advances each system by one second, enough for about 60 particles at the given rate; the
        // frame stepped afterwards brings them to the screen.
        particles->Simulate(1);
    }
    StepFrames(1);
    ExpectScreen("UiParticlesOnTheirCanvasesLayers");
}

} // namespace
} // namespace ruvo::ui
