/*
 * Draws floats, coin flips and whole numbers from one source, chosen anew on each call so that the
 * shared generator takes over once registered.
 */
#include "ui/widgets/RandomRange.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"

namespace ruvo::ui {

namespace {

RandomGenerator& Source()
{
    if (auto* shared = CommonServiceFactory::GetServiceIfExists<IRandom>())
        return shared->Random();
    static RandomGenerator fallback(20240601);
    return fallback;
}

} // namespace

float RandomRange(float minimum, float maximum)
{
    return minimum + static_cast<float>(Source().NextDouble()) * (maximum - minimum);
}

bool RandomCoinFlip()
{
    return Source().Next(2) == 1;
}

int RandomInt(int minimum, int maximum)
{
    // The upper bound of Next is exclusive: RandomInt(1, 6) asks for Next(1, 7).
    return maximum <= minimum ? minimum : Source().Next(minimum, maximum + 1);
}

} // namespace ruvo::ui
