#pragma once

#include "platform/engine/Asset.h"
#include "platform/engine/Value.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace ruvo::engine {

// One key of a curve: the value at a time, with the slopes (value per second) on which the curve arrives and leaves.
// An infinite out-tangent holds the value until the next key (a step).
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve or clip does outside its keys: Once and Clamp hold the end value, Loop repeats, PingPong goes back
// and forth, ClampForever holds like Clamp (for clips: it keeps playing at the end).
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A function of time through keys, cubic Hermite between two keys. Keys are kept sorted by time; two keys never share
// a time. An empty curve is 0 everywhere; a curve of one key is that key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends (the usual ease in and out).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::size_t Length() const { return _keys.size(); }
    // The index of the new key, or -1 when a key of that time exists.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe {time, value, 0, 0}); }
    // Replaces the key at index (it may move in the order); the new index, or -1 for a bad index or a time taken
    // by another key.
    int MoveKey(std::size_t index, Keyframe key);
    void RemoveKey(std::size_t index);

    WrapMode PreWrapMode = WrapMode::Clamp;
    WrapMode PostWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> _keys;
};

// A curve registered as a resource (the screens' transition curves).
class CurveAsset final : public Asset {
public:
    CurveAsset(std::string name, AnimationCurve curve)
        : Asset(std::move(name))
        , Curve(std::move(curve))
    { }
    std::string_view TypeName() const override { return "Curve"; }
    AnimationCurve Curve;
};

// Two-dimensional gradient noise in [0, 1]: smooth, the same for the same point, about 0.5 at whole numbers.
float PerlinNoise(float x, float y);

// Linear interpolation, t clamped to [0, 1]; LerpUnclamped lets curves overshoot.
inline float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

} // namespace ruvo::engine
