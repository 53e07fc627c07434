/*
 * Evaluates keyframed curves and two-dimensional gradient noise, and blends numbers, vectors and
 * colors. A curve's keys stay sorted by strictly increasing, finite time: the constructor, the
 * factories and MoveKey all insert through AddKey, which refuses anything else, and Evaluate
 * relies on that order for its binary search. Evaluate first brings an outside time into the key
 * range by the wrap mode, then runs a cubic between the two neighbouring keys. The noise keeps no
 * state and shares only the interpolation helpers.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ruvo::engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    // Keys may come in any order. Of two with the same time the first is kept, and a key whose
    // time is not finite is dropped.
    for (const auto& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({{timeStart, valueStart, 0, 0}});
    // The slope is the first key's out tangent and the second's in tangent, which makes the cubic
    // a straight line: from (0, 0) to (2, 4) the slope is 2, and time 1 gives 2.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({{timeStart, valueStart, 0, 0}});
    // Zero tangents flatten both ends: from (0, 0) to (1, 1), time 0.25 gives about 0.156.
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key)
{
    // A NaN time would break the ordering that the binary searches need.
    if (!std::isfinite(key.Time))
        return -1;
    // Finds the first key that is not earlier, so a key with an equal time can only be at this
    // position.
    auto at = std::lower_bound(
        _keys.begin(), _keys.end(), key.Time, [](const Keyframe& k, float time) { return k.Time < time; });
    if (at != _keys.end() && at->Time == key.Time)
        return -1;
    auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(std::size_t index, Keyframe key)
{
    if (index >= _keys.size())
        return -1;
    Keyframe old = _keys[index];
    // The old key goes first, so that a change of value at the same time does not collide with
    // itself. If the new key is refused, the old one returns to its former place. With keys at 0,
    // 1 and 2, moving index 0 to time 1.5 returns 1.
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
    int placed = AddKey(key);
    if (placed < 0)
        AddKey(old);
    return placed;
}

void AnimationCurve::RemoveKey(std::size_t index)
{
    if (index < _keys.size())
        _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {

// Maps a time outside [start, end] into it by the wrap mode.
float Wrap(float time, float start, float end, WrapMode mode)
{
    float length = end - start;
    if (length <= 0)
        return start;
    switch (mode) {
    case WrapMode::Loop:
        // floor, unlike truncation, also works before the start: over [0, 2], time -0.5 is in
        // cycle -1 and becomes 1.5.
        return start + (time - start - length * std::floor((time - start) / length));
    case WrapMode::PingPong: {
        // One cycle runs forth and back, twice the length: over [0, 2], time 3 becomes 1 on the
        // way back, and time 5 becomes 1 on the way forth again.
        float cycle = std::fmod(std::fabs(time - start), 2 * length);
        return start + (cycle <= length ? cycle : 2 * length - cycle);
    }
    default:
        return std::clamp(time, start, end);
    }
}

float Hermite(const Keyframe& a, const Keyframe& b, float time)
{
    float span = b.Time - a.Time;
    // A tangent that is not finite makes a step: the value of `a` holds until the time of `b`.
    if (!std::isfinite(a.OutTangent) || !std::isfinite(b.InTangent))
        return a.Value;
    float s = (time - a.Time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by the
    // span. At s = 0 only a.Value remains, at s = 1 only b.Value.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

} // namespace

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    if (_keys.size() == 1 || !std::isfinite(time))
        return _keys.front().Value;
    float start = _keys.front().Time;
    float end = _keys.back().Time;
    if (time < start)
        time = Wrap(time, start, end, PreWrapMode);
    else if (time > end)
        time = Wrap(time, start, end, PostWrapMode);
    // Finds the first key strictly later than the time, so a time exactly on a key starts the
    // segment to its right.
    auto next
        = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    // These two checks keep `next - 1` and `next` inside the vector; the last key's own time ends
    // here.
    if (next == _keys.end())
        return _keys.back().Value;
    if (next == _keys.begin())
        return _keys.front().Value;
    return Hermite(*(next - 1), *next, time);
}

// --- noise: gradient noise over the classic permutation of 0..255

namespace {

constexpr std::array<std::uint8_t, 256> Permutation = {151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7,
    225, 140, 36, 103, 30, 69, 142, 8, 99, 37, 240, 21, 10, 23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252,
    219, 203, 117, 35, 11, 32, 57, 177, 33, 88, 237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71,
    134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122, 60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40,
    244, 102, 143, 54, 65, 25, 63, 161, 1, 216, 80, 73, 209, 76, 132, 187, 208, 89, 18, 169, 200, 196, 135, 130, 116,
    188, 159, 86, 164, 100, 109, 198, 173, 186, 3, 64, 52, 217, 226, 250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82,
    85, 212, 207, 206, 59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223, 183, 170, 213, 119, 248, 152, 2, 44, 154, 163,
    70, 221, 153, 101, 155, 167, 43, 172, 9, 129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104,
    218, 246, 97, 228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249, 14, 239, 107,
    49, 192, 214, 31, 181, 199, 106, 157, 184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205, 93, 222,
    114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180};

int Hash(int x, int y)
{
    // Masking repeats the lattice every 256 cells and also handles negative cells: -1 & 255 is
    // 255, the neighbour of cell 0.
    return Permutation[static_cast<std::size_t>((Permutation[static_cast<std::size_t>(x & 255)] + y) & 255)];
}

float Gradient(int hash, float x, float y)
{
    // The low three bits pick one of eight directions; the result is the dot product of that
    // direction with the offset from the corner.
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

float Fade(float t)
{
    // The first and second derivatives are zero at 0 and 1, so neighbouring cells join without a
    // visible crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    // Far from the origin floats lose the fraction; wrapping by the period (256) keeps the pattern.
    x = std::fmod(x, 256.0f);
    y = std::fmod(y, 256.0f);
    // floor keeps the offset in the cell from going negative: x = -0.25 is in cell -1 with dx =
    // 0.75.
    float fx = std::floor(x);
    float fy = std::floor(y);
    int xi = static_cast<int>(fx);
    int yi = static_cast<int>(fy);
    float dx = x - fx;
    float dy = y - fy;
    float u = Fade(dx);
    float v = Fade(dy);
    // Each corner gets the offset measured from itself, hence the -1 on the far sides. On a
    // lattice point the near offset and both weights are 0, so the noise there is exactly 0.5.
    float n00 = Gradient(Hash(xi, yi), dx, dy);
    float n10 = Gradient(Hash(xi + 1, yi), dx - 1, dy);
    float n01 = Gradient(Hash(xi, yi + 1), dx, dy - 1);
    float n11 = Gradient(Hash(xi + 1, yi + 1), dx - 1, dy - 1);
    float value = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // The gradients above bound the value to [-1, 1].
    return std::clamp(0.5f + 0.5f * value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t)
{
    // A t outside [0, 1] gives the nearer end; the vector and color overloads clamp in the same
    // way.
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
{
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
Color Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return {LerpUnclamped(a.X, b.X, t), LerpUnclamped(a.Y, b.Y, t)};
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return {LerpUnclamped(a.X, b.X, t), LerpUnclamped(a.Y, b.Y, t), LerpUnclamped(a.Z, b.Z, t)};
}
Color LerpUnclamped(const Color& a, const Color& b, float t)
{
    // Alpha is blended like the other channels, without weighting them by it, and a t outside [0,
    // 1] can carry a channel past both inputs.
    return {
        LerpUnclamped(a.R, b.R, t), LerpUnclamped(a.G, b.G, t), LerpUnclamped(a.B, b.B, t), LerpUnclamped(a.A, b.A, t)};
}

} // namespace ruvo::engine
