/*
 * Hands values and triggers straight to the particle bindings and reads the result back from the
 * particle system on the same object. The fixture gives each test its own object with one system
 * and two bursts. The last test adds an inactive child system as well, for the bindings that work
 * on everything below their element.
 */
#include "ui/bindings/ParticleBindings.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class ParticleBindingTest : public testing::EngineFixture {
protected:
    ParticleBindingTest()
    {
        Effect = &World().CreateGameObject("Effect");
        System = &Effect->AddComponent<engine::ParticleSystem>();
        // Counts of 1 and 3 match none of the expected results, so a burst the binding skipped
        // would fail the check.
        System->Emission.Bursts = {{0, 1}, {0.5f, 3}};
    }
    engine::GameObject* Effect = nullptr;
    engine::ParticleSystem* System = nullptr;
};

TEST_F(ParticleBindingTest, BurstAndRateFollowTheirLimits)
{
    auto& burst = Effect->AddComponent<ParticleDazuBurstBinding>();
    burst._minRate = 10;
    burst._maxRate = 30;
    auto& rate = Effect->AddComponent<ParticleEmissionRateBinding>();
    struct Case {
        engine::Value value;
        int burst;
    };
    // With limits 10 and 30, 0.5 gives 10 + 20 * 0.5 = 20, 2.0 is clamped to 1 and gives 30, an
    // empty value counts as 0, and the text "0.25" is read as a number and gives 15.
    for (const Case& c : {Case {0.5f, 20}, Case {2.0f, 30}, Case {engine::Value {}, 10}, Case {"0.25", 15}}) {
        burst.ReceiveValue(c.value);
        for (const auto& b : System->Emission.Bursts)
            EXPECT_EQ(b.Count, c.burst) << c.value.TypeName();
    }
    // Both limits are still 0, so 12 passes through; once the maximum is 100, 0.25 is a share and
    // gives 25.
    rate.ReceiveValue(12.0f);
    EXPECT_FLOAT_EQ(System->Emission.RateOverTime, 12);
    rate._maxRate = 100;
    rate.ReceiveValue(0.25f);
    EXPECT_FLOAT_EQ(System->Emission.RateOverTime, 25);
}

TEST_F(ParticleBindingTest, ColourKeepsTheStartAlphaWhenAsked)
{
    System->Main.StartColor = {1, 1, 1, 0.4f};
    auto& colour = Effect->AddComponent<ParticleColorBinding>();
    colour.ReceiveValue(engine::Color {1, 0, 0, 1});
    EXPECT_EQ(System->Main.StartColor, (engine::Color {1, 0, 0, 0.4f}));
    colour._keepOriginalAlpha = false;
    colour.ReceiveValue(engine::Color {0, 1, 0, 1});
    EXPECT_EQ(System->Main.StartColor, (engine::Color {0, 1, 0, 1}));
    EXPECT_THROW(colour.ReceiveValue("red"), std::invalid_argument);
}

TEST_F(ParticleBindingTest, TriggersPlayStopAndSwitchEmission)
{
    System->Stop();
    auto& emission = Effect->AddComponent<ParticleEmissionTriggerBinding>();
    // _enableEmission is left false, so the trigger starts the stopped system and still turns its
    // emission off.
    emission.Fire({});
    EXPECT_TRUE(System->IsPlaying());
    EXPECT_FALSE(System->Emission.Enabled);
    auto& child = World().CreateGameObject("Sparks", Effect);
    auto& sparks = child.AddComponent<engine::ParticleSystem>();
    // Deactivated before the stop binding is added, so the stop reaches this system only if
    // inactive ones are gathered too.
    child.SetActive(false);
    auto& stopAll = Effect->AddComponent<ChildrenParticleTriggerStopTrigger>();
    sparks.Play(false);
    stopAll.Fire({});
    EXPECT_FALSE(System->IsPlaying());
    EXPECT_FALSE(sparks.IsPlaying());

    sparks.Renderer.Enabled = false; // drew nothing to begin with
    auto& show = Effect->AddComponent<ChildrenParticleRendererActiveBinding>();
    show.ReceiveValue(false);
    EXPECT_FALSE(System->Renderer.Enabled);
    show.ReceiveValue(true);
    EXPECT_TRUE(System->Renderer.Enabled);
    EXPECT_FALSE(sparks.Renderer.Enabled); // back as it was
    // An integer 1 does not pass for true: it is reported with one warning.
    show.ReceiveValue(std::int32_t {1});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "non bool value"), 1u);
}

} // namespace
} // namespace ruvo::ui
