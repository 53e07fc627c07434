#include "core/common/ObfuscatorUtility.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/IRandom.h"

#include <cmath>
#include <stdexcept>

namespace ruvo::ObfuscatorUtility {

void Obfuscate(std::span<std::uint8_t> array, std::int32_t offset, std::int32_t count)
{
    if (count <= 0)
        return;
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > array.size())
        throw std::out_of_range("Obfuscate: range outside the array");
    const std::uint8_t mask = DeploymentSettings::RequireScrambleMask();
    for (std::uint8_t& byte : array.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)))
        byte ^= mask;
}

std::uint8_t Obfuscate(std::uint8_t value)
{
    return value ^ DeploymentSettings::RequireScrambleMask();
}

double ObfuscateValue(std::int32_t value)
{
    const std::int32_t x = value ^ DeploymentSettings::RequireScrambleMask();
    return WithFraction(x, CommonServiceFactory::GetService<IRandom>().Random().NextDouble());
}

double WithFraction(std::int32_t integer, double fraction)
{
    // Far from zero a double keeps too few bits below the point: a fraction close to 1 would round
    // the sum up to the next integer, which reads back as another value (or, past the int32 range,
    // saturates). Such a sum is kept just short of the next integer instead.
    const double whole = integer;
    const double next = integer >= 0 ? whole + 1.0 : whole - 1.0;
    const double sum = integer >= 0 ? whole + fraction : whole - fraction;
    return sum == next ? std::nextafter(next, whole) : sum;
}

std::int32_t UnobfuscateValue(double value)
{
    // Truncation toward zero; a double outside the int32 range (never a scrambled value) saturates
    // rather than being undefined.
    const double truncated = std::trunc(value);
    std::int32_t integer;
    if (!(truncated >= -2147483648.0))
        integer = INT32_MIN;
    else if (truncated > 2147483647.0)
        integer = INT32_MAX;
    else
        integer = static_cast<std::int32_t>(truncated);
    return integer ^ DeploymentSettings::RequireScrambleMask();
}

} // namespace ruvo::ObfuscatorUtility
