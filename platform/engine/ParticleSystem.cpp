/*
 * Simulates particles on the CPU: a step ages and moves the live ones, drops the dead, then emits
 * new ones from bursts and from a steady rate. Update feeds the step with frame time, while
 * Simulate feeds it with slices of a given span. Play, Pause and Stop only switch three flags
 * (playing, paused, emitting) that the step reads, so they take effect at the next step. All
 * random values come from one generator, so the number and order of draws decide what a seed
 * produces.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruvo::engine {

namespace {

constexpr float Gravity = 9.81f;
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;

Vector3 Scaled(const Vector3& v, float s)
{
    return {v.X * s, v.Y * s, v.Z * s};
}

} // namespace

// Runs the action on this system alone, or on those the search through the object's tree returns.
// The public operations share it, so their lambdas must use the system passed in and not this.
template<class F> void ParticleSystem::ForTree(bool withChildren, F&& action)
{
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Awake()
{
    // Seeding here as well covers a system that does not play on awake but gets particles through
    // Emit.
    _random.seed(RandomSeed);
    if (Main.PlayOnAwake)
        Play(false);
}

// Back to the state of a first run. Reseeding is what makes a restarted run repeat the same
// particles; the flags are left to the caller.
void ParticleSystem::Restart()
{
    _random.seed(RandomSeed);
    _particles.clear();
    _time = 0;
    _emitDebt = 0;
}

void ParticleSystem::Play(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& system) {
        // A paused system just resumes: its clock, particles and random sequence stay as they
        // were.
        if (system._paused) {
            system._paused = false;
            return;
        }
        if (!system._playing) {
            if (system._particles.empty()) {
                system.Restart();
            } else { // particles of the last run fly on; the emission starts over
                system._time = 0;
                system._emitDebt = 0;
            }
            system._playing = true;
            system._emitting = true;
        }
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& system) {
        if (system._playing || !system._particles.empty())
            system._paused = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    ForTree(withChildren, [behavior](ParticleSystem& system) {
        system._playing = false;
        system._emitting = false;
        // The pause must go too, or Step would return early and the remaining particles would hang
        // in place.
        system._paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

// Does not apply SimulationSpeed: t is simulated time. A system that is not playing restarts even
// when restart is false, and a zero, negative or non-finite t takes no step but still leaves it
// paused.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart)
{
    ForTree(withChildren, [t, restart](ParticleSystem& system) {
        if (restart || !system._playing) {
            system.Restart();
            system._playing = true;
            system._emitting = true;
        }
        system._paused = false;
        // Long spans go in steps of about a frame, so emission and motion come out as they would frame by frame (very
        // long ones in fewer, longer steps).
        constexpr double StepSeconds = 1.0 / 60;
        constexpr double MaxSteps = 10000;
        if (std::isfinite(t) && t > 0) {
            // Rounding up keeps slices at or below 1/60 s: 0.04 s gives ceil(2.4) = 3 steps of
            // about 0.0133 s. Beyond roughly 166 s the cap of 10000 holds and the slices grow
            // instead.
            double steps = std::min(std::ceil(t / StepSeconds), MaxSteps);
            auto each = static_cast<float>(t / steps);
            for (double i = 0; i < steps; ++i)
                system.Step(each);
        }
        system._paused = true;
    });
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < Main.MaxParticles; ++i)
        EmitOne();
}

std::size_t ParticleSystem::GetParticles(std::span<Particle> out) const
{
    std::size_t count = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), count, out.begin());
    return count;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    // A negative MaxParticles is raised to 0 before the cast, which would otherwise turn it into a
    // huge size. Particles beyond the limit are dropped from the end.
    std::size_t count = std::min(particles.size(), static_cast<std::size_t>(std::max(Main.MaxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

float ParticleSystem::Unit()
{
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

// Equal ends consume no random number, so turning a constant into a real range shifts the later
// draws and changes what a given seed yields.
float ParticleSystem::Draw(const ParticleRange& range)
{
    return range.Min == range.Max ? range.Min : LerpUnclamped(range.Min, range.Max, Unit());
}

// Builds one particle from the shape and main settings. It does not check MaxParticles; callers do
// that before each call. Reordering the draws would change the result of existing seeds.
void ParticleSystem::EmitOne()
{
    Particle particle;
    particle.RandomSeed = static_cast<std::uint32_t>(_random());
    Vector3 direction {0, 0, 1};
    Vector3 position;
    if (Shape.Enabled) {
        switch (Shape.ShapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            // A uniform height plus a uniform angle spreads directions evenly over the sphere,
            // without crowding at the poles.
            float z = 2 * Unit() - 1;
            float around = 2 * std::numbers::pi_v<float> * Unit();
            float ring = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {ring * std::cos(around), ring * std::sin(around), z};
            if (Shape.ShapeType == ParticleSystemShapeType::Hemisphere)
                direction.Z = std::fabs(direction.Z);
            // Volume grows with the cube of the distance, so the cube root fills the ball evenly:
            // a draw of 0.125 lands at half the radius.
            position = Scaled(direction, Shape.Radius * std::cbrt(Unit()));
            break;
        }
        case ParticleSystemShapeType::Cone: {
            float around = 2 * std::numbers::pi_v<float> * Unit();
            // The same idea for a disc, whose area grows with the square: a draw of 0.25 lands at
            // half the radius.
            float distance = Shape.Radius * std::sqrt(Unit());
            position = {distance * std::cos(around), distance * std::sin(around), 0};
            float tilt = std::clamp(Shape.Angle, 0.0f, 90.0f) * DegreesToRadians * Unit();
            // The tilt reuses the angle of the start position, so particles lean away from the
            // axis and the cone opens outwards.
            direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
            break;
        }
        case ParticleSystemShapeType::Box:
            position
                = {(Unit() - 0.5f) * Shape.Scale.X, (Unit() - 0.5f) * Shape.Scale.Y, (Unit() - 0.5f) * Shape.Scale.Z};
            break;
        case ParticleSystemShapeType::Circle: {
            float around = std::clamp(Shape.Arc, 0.0f, 360.0f) * DegreesToRadians * Unit();
            direction = {std::cos(around), std::sin(around), 0};
            position = Scaled(direction, Shape.Radius * std::sqrt(Unit()));
            break;
        }
        case ParticleSystemShapeType::Edge:
            position = {(2 * Unit() - 1) * Shape.Radius, 0, 0};
            direction = {0, 1, 0};
            break;
        }
    }
    particle.Position = position;
    particle.Velocity = Scaled(direction, Draw(Main.StartSpeed));
    particle.StartLifetime = std::max(Draw(Main.StartLifetime), 0.0f);
    particle.RemainingLifetime = particle.StartLifetime;
    particle.StartSize = Draw(Main.StartSize);
    particle.Size = particle.StartSize * (SizeOverLifetime ? SizeOverLifetime->Evaluate(0) : 1);
    particle.Rotation = Draw(Main.StartRotation);
    particle.StartColor = Main.StartColor;
    particle.CurrentColor = Main.StartColor;
    if (AlphaOverLifetime)
        particle.CurrentColor.A *= AlphaOverLifetime->Evaluate(0);
    // A particle without lifetime is discarded, though its draws are spent. Step divides by
    // StartLifetime and relies on this.
    if (particle.StartLifetime > 0)
        _particles.push_back(particle);
}

// Advances by one slice. Motion comes before the playing check, so particles of a stopped system
// fly on until they die.
void ParticleSystem::Step(float seconds)
{
    if (_paused || seconds <= 0)
        return;
    // Age and move the live particles first; the new ones start where they are emitted.
    for (auto& particle : _particles) {
        particle.RemainingLifetime -= seconds;
        particle.Velocity.Y -= Gravity * Main.GravityModifier * seconds;
        particle.Position.X += particle.Velocity.X * seconds;
        particle.Position.Y += particle.Velocity.Y * seconds;
        particle.Position.Z += particle.Velocity.Z * seconds;
        // Runs from 0 at birth to 1 at death; clamping the remaining time keeps the curves from
        // being read past 1 in the last step.
        float age = 1 - std::max(particle.RemainingLifetime, 0.0f) / particle.StartLifetime;
        if (SizeOverLifetime)
            particle.Size = particle.StartSize * SizeOverLifetime->Evaluate(age);
        if (AlphaOverLifetime)
            particle.CurrentColor.A = particle.StartColor.A * AlphaOverLifetime->Evaluate(age);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.RemainingLifetime <= 0; });
    if (_playing && !_emitting && _particles.empty())
        _playing = false; // a run that does not loop is over
    if (!_playing || !_emitting)
        return;

    // Emission covers the window from before up to, but not including, after. It is measured from
    // the end of the start delay, so it is negative while the delay runs.
    double before = _time - Main.StartDelay;
    _time += seconds;
    double after = _time - Main.StartDelay;
    if (after <= 0)
        return;
    before = std::max(before, 0.0);
    double duration = std::max(Main.Duration, 0.0001f);
    // The last window is cut at the end of the cycle, so a long step emits only for the part that
    // was left.
    if (!Main.Loop && after >= duration) {
        after = duration;
        _emitting = false;
    }
    if (!Emission.Enabled)
        return;
    auto room = [&] { return static_cast<int>(_particles.size()) < Main.MaxParticles; };
    // Bursts: each cycle of the emission repeats them at their times (at most a few cycles in one step, so a stalled
    // frame of a very short cycle cannot emit without end).
    constexpr int MaxCyclesPerStep = 16;
    for (const auto& burst : Emission.Bursts)
        for (int repeat = 0; repeat < std::max(burst.Cycles, 1); ++repeat) {
            double at = burst.Time + static_cast<double>(repeat) * burst.Interval;
            if (at >= duration)
                break;
            // The first cycle whose burst is not before the window. With a duration of 5, a burst
            // at 1 and before at 12, ceil(11 / 5) = 3 gives second 16.
            double first = Main.Loop ? std::max(std::ceil((before - at) / duration), 0.0) : 0.0;
            for (int k = 0; k < MaxCyclesPerStep; ++k) {
                double when = (first + k) * duration + at;
                if (when >= after)
                    break;
                // The start of the window counts and its end does not, so a burst on the border of
                // two steps fires once, in the later one.
                if (when >= before)
                    for (int i = 0; i < burst.Count && room(); ++i)
                        EmitOne();
                if (!Main.Loop)
                    break;
            }
        }
    // Never owe more than the system can hold, so a huge rate costs no more than a full system.
    _emitDebt = std::min(_emitDebt + static_cast<float>(Emission.RateOverTime * (after - before)),
        static_cast<float>(std::max(Main.MaxParticles, 0)) + 1);
    // The fraction left over carries to the next step: 10 per second at 0.125 s adds 1.25, so one
    // particle comes out and 0.25 stays. Debt is paid off even when there is no room, so a full
    // system does not catch up later.
    while (_emitDebt >= 1) {
        _emitDebt -= 1;
        if (room())
            EmitOne();
    }
}

void ParticleSystem::Update()
{
    const GameTime& time = GetWorld().GetTime();
    auto delta = static_cast<float>(Main.UseUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
    // A SimulationSpeed of zero or less freezes the system, as Step ignores such spans.
    Step(delta * Main.SimulationSpeed);
}

} // namespace ruvo::engine
