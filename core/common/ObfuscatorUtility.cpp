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
    const double fraction = CommonServiceFactory::GetService<IRandom>().Random().NextDouble();
    return value >= 0 ? x + fraction : x - fraction;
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
