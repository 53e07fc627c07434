/*
 * Checks emission, seeding, bursts, limits, shapes and control of child systems. Make creates each
 * system on an inactive object, so a test can finish the settings before activation wakes it. Some
 * tests then activate the object and advance frames of 1/8 s, while others drive it directly
 * through Simulate or Emit. The expected counts follow from that frame length, so changing it
 * means working them out again.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ruvo::engine {
namespace {

class ParticleSystemTest : public testing::EngineFixture {
protected:
    // An eighth of a second is exact in binary, so sums of frame times and emission debt reach
    // whole numbers without rounding.
    void SetUp() override { FrameInterval = std::chrono::milliseconds(125); }

    // The defaults here, a lifetime of one second and a speed of 2, are what the counts and speeds
    // in the tests rest on.
    ParticleSystem& Make(const char* name, GameObject* parent = nullptr)
    {
        GameObject& object = World().CreateGameObject(name, parent);
        object.SetActive(false); // settings first, then Awake starts it
        auto& system = object.AddComponent<ParticleSystem>();
        system.Main.StartLifetime = 1;
        system.Main.StartSpeed = 2;
        system.RandomSeed = 7;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime)
{
    ParticleSystem& system = Make("Sparks");
    system.Emission.RateOverTime = 8;
    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    std::vector<std::size_t> counts;
    // The particle of frame 1 has aged eight steps by frame 9. Dead ones are removed before new
    // ones are emitted, so the count stays at 8 and never shows 9.
    for (int frame = 0; frame < 12; ++frame) {
        StepFrames(1);
        counts.push_back(system.ParticleCount());
    }
    // One particle per frame of 1/8 s; each lives a second, so eight are alive from then on.
    EXPECT_EQ(counts, (std::vector<std::size_t> {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}));
    for (const Particle& particle : system.Particles()) {
        float speed = std::sqrt(particle.Velocity.X * particle.Velocity.X + particle.Velocity.Y * particle.Velocity.Y
            + particle.Velocity.Z * particle.Velocity.Z);
        EXPECT_NEAR(speed, 2, 1e-4);
        EXPECT_GT(particle.Velocity.Z, 0); // a cone of 25 degrees around +Z
        EXPECT_GT(particle.RemainingLifetime, 0);
    }
}

TEST_F(ParticleSystemTest, OneSeedGivesTheSameParticlesAndAnotherSeedOthers)
{
    // Works on an inactive object: Simulate restarts the system, which applies the seed set just
    // before. Sizes are copied out because the system is destroyed before returning.
    auto run = [&](std::uint32_t seed) {
        ParticleSystem& system = Make("Seeded");
        system.RandomSeed = seed;
        // A real range is needed, since equal ends would give the same size for any seed.
        system.Main.StartSize = {0.5f, 1.5f};
        system.Simulate(1);
        std::vector<float> sizes;
        for (const Particle& particle : system.Particles())
            sizes.push_back(particle.Size);
        World().DestroyImmediate(&system.GetGameObject());
        return sizes;
    };
    auto first = run(11);
    EXPECT_GE(first.size(), 9u); // ten a second, each living a second
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST_F(ParticleSystemTest, ABurstOfARunThatDoesNotLoopEndsTheSystem)
{
    ParticleSystem& system = Make("Confetti");
    system.Main.Loop = false;
    system.Main.Duration = 0.5f;
    system.Main.MaxParticles = 12;
    system.Main.GravityModifier = 1;
    system.Emission.RateOverTime = 0;
    // Each entry is a time in the cycle and a count.
    system.Emission.Bursts = {{0, 10}, {0.25f, 10}};
    system.GetGameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(system.ParticleCount(), 10u);
    // The second frame covers 0.125 up to 0.25 and leaves out its end, so the burst at 0.25 fires
    // in the third. Only 2 of its 10 particles fit under the limit of 12.
    StepFrames(2);
    EXPECT_EQ(system.ParticleCount(), 12u); // capped
    EXPECT_TRUE(system.IsAlive());
    StepFrames(2);
    EXPECT_FALSE(system.IsEmitting());
    // Four steps of gravity take about 4.9 off the vertical speed, more than the starting speed of
    // 2, so the sign is certain whatever the direction drawn.
    float fallen = system.Particles().front().Velocity.Y;
    EXPECT_LT(fallen, 0); // gravity has pulled it down
    // The bursts came in frames 1 and 3 and live eight frames, so the last particles die in frame
    // 11; this runs to frame 13.
    StepFrames(8);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, AHugeSpanARunawayRateAndATinyCycleStayBounded)
{
    ParticleSystem& system = Make("Storm");
    system.Main.Duration = 0.0001f;
    system.Main.MaxParticles = 50;
    system.Emission.RateOverTime = 1e30f;
    system.Emission.Bursts = {{0, 5}};
    // The step cap turns this into 10000 steps of 100000 s, each spanning vast numbers of cycles.
    // Limits on cycles, debt and particles keep the work per step small.
    system.Simulate(1e9f); // far past where a float step count or time would stop moving
    EXPECT_EQ(system.ParticleCount(), 50u);
    system.Play();
    StepFrames(3);
    EXPECT_EQ(system.ParticleCount(), 50u);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticles)
{
    struct Case {
        ParticleSystemShapeType Shape;
        bool (*Fits)(const Particle&);
    };
    // The bounds follow from the radius of 2 set below and the default box scale of 1, which
    // reaches 0.5 to either side. The sphere allows a little extra for rounding.
    const Case cases[] = {
        {ParticleSystemShapeType::Sphere,
            [](const Particle& p) { return std::hypot(p.Position.X, p.Position.Y, p.Position.Z) <= 2.0001f; }},
        {ParticleSystemShapeType::Hemisphere, [](const Particle& p) { return p.Position.Z >= 0 && p.Velocity.Z >= 0; }},
        {ParticleSystemShapeType::Box,
            [](const Particle& p) { return std::fabs(p.Position.X) <= 0.5f && p.Velocity.Z > 0; }},
        {ParticleSystemShapeType::Circle, [](const Particle& p) { return p.Position.Z == 0 && p.Velocity.Z == 0; }},
        {ParticleSystemShapeType::Edge,
            [](const Particle& p) { return std::fabs(p.Position.X) <= 2 && p.Position.Y == 0 && p.Velocity.Y > 0; }},
    };
    for (const auto& c : cases) {
        ParticleSystem& system = Make("Shaped");
        system.Shape.ShapeType = c.Shape;
        system.Shape.Radius = 2;
        // Emit needs no playing system, and no step follows, so the checks see particles exactly
        // as they were emitted.
        system.Emit(50);
        for (const Particle& particle : system.Particles())
            ASSERT_TRUE(c.Fits(particle)) << static_cast<int>(c.Shape);
        World().DestroyImmediate(&system.GetGameObject());
    }
}

TEST_F(ParticleSystemTest, PauseStopAndClearReachTheChildren)
{
    ParticleSystem& parent = Make("Fireworks");
    ParticleSystem& child = Make("Trail", &parent.GetGameObject());
    child.GetGameObject().SetActive(true);
    parent.GetGameObject().SetActive(true);
    StepFrames(4);
    ASSERT_GT(child.ParticleCount(), 0u);
    parent.Pause();
    // A copy, not a reference, so that it can be compared with the position after more frames.
    auto frozen = child.Particles().front().Position;
    StepFrames(2);
    EXPECT_EQ(child.Particles().front().Position, frozen);
    EXPECT_TRUE(child.IsPaused());
    parent.Play();
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(child.IsAlive()); // stopped emitting, its particles fly on
    // Clearing is what makes the child count as stopped: that state needs an empty particle list
    // as well as a system that is not playing.
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_TRUE(child.IsStopped());
    EXPECT_EQ(parent.Renderer.SortingLayerName, "Default");
}

} // namespace
} // namespace ruvo::engine
