#pragma once

// Particle systems as plain data: the emitter's settings (main, emission, shape, renderer) and the list of live
// particles that the simulation moves on the world's clock. Drawing them is the render back end's business; it reads
// Particles() and the renderer settings.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace ruvo::engine {

// A value drawn between two constants for each particle (equal ends: a constant).
struct ParticleRange {
    float Min = 0;
    float Max = 0;
    ParticleRange() = default;
    ParticleRange(float constant)
        : Min(constant)
        , Max(constant)
    { }
    ParticleRange(float min, float max)
        : Min(min)
        , Max(max)
    { }
};

struct ParticleSystemMain {
    float Duration = 5; // seconds of one emission cycle
    bool Loop = true;
    float StartDelay = 0;
    ParticleRange StartLifetime = 5;
    ParticleRange StartSpeed = 5;
    ParticleRange StartSize = 1;
    ParticleRange StartRotation = 0; // degrees
    Color StartColor {1, 1, 1, 1};
    float GravityModifier = 0; // times 9.81 units per second squared, downwards on Y
    int MaxParticles = 1000;
    bool PlayOnAwake = true;
    float SimulationSpeed = 1;
    bool UseUnscaledTime = false;
};

struct ParticleBurst {
    float Time = 0; // seconds into the cycle
    int Count = 1;
    int Cycles = 1;
    float Interval = 0.01f;
};

struct ParticleSystemEmission {
    bool Enabled = true;
    float RateOverTime = 10; // particles per second
    std::vector<ParticleBurst> Bursts;
};

enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };

// Where particles start and which way they fly: Sphere and Hemisphere (+Z half) outwards from inside the radius; Cone
// from a disc of the radius, within Angle degrees of +Z; Box from inside Scale, along +Z; Circle in the XY plane within
// Arc degrees, outwards; Edge along X over the radius, along +Y. Disabled: from the origin along +Z.
struct ParticleSystemShape {
    bool Enabled = true;
    ParticleSystemShapeType ShapeType = ParticleSystemShapeType::Cone;
    float Radius = 1;
    float Angle = 25;
    float Arc = 360;
    Vector3 Scale {1, 1, 1};
};

// What the render back end needs to place the particles among the other drawn things.
struct ParticleSystemRenderer {
    bool Enabled = true;
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
    std::string Material;
};

struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float StartLifetime = 0;
    float RemainingLifetime = 0;
    float StartSize = 0;
    float Size = 0;
    float Rotation = 0;
    Color StartColor;
    Color CurrentColor;
    std::uint32_t RandomSeed = 0;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// An emitter on its object. It simulates in Update by the frame's scaled time (unscaled with UseUnscaledTime) times
// SimulationSpeed; Simulate steps it by hand. The random draws come from RandomSeed, so one seed always gives the same
// particles. The ...(withChildren) operations apply to the particle systems below the object too.
class ParticleSystem : public Component {
public:
    ParticleSystemMain Main;
    ParticleSystemEmission Emission;
    ParticleSystemShape Shape;
    ParticleSystemRenderer Renderer;
    std::optional<AnimationCurve> SizeOverLifetime; // factor over the particle's age, 0 to 1
    std::optional<AnimationCurve> AlphaOverLifetime; // factor of the start colour's alpha over its age
    std::uint32_t RandomSeed = 0;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Steps by t seconds (with restart: from the beginning, fresh random draws), and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits count particles at once (beyond the emission module), within MaxParticles.
    void Emit(int count);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsStopped() const { return !_playing && _particles.empty(); }
    bool IsEmitting() const { return _playing && !_paused && _emitting; }
    // Whether it emits or has live particles.
    bool IsAlive() const { return IsEmitting() || !_particles.empty(); }
    float Time() const { return static_cast<float>(_time); }
    std::size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Copies up to out.size() particles; answers how many.
    std::size_t GetParticles(std::span<Particle> out) const;
    void SetParticles(std::span<const Particle> particles);

protected:
    void Awake() override;
    void Update() override;

private:
    template<class F> void ForTree(bool withChildren, F&& action);
    void Restart();
    void Step(float seconds);
    void EmitOne();
    float Draw(const ParticleRange& range);
    float Unit();

    std::vector<Particle> _particles;
    std::mt19937 _random;
    double _time = 0; // seconds since the start of playing, including the start delay
    float _emitDebt = 0;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
};

} // namespace ruvo::engine
