#pragma once

// The reversible scrambler of bytes (local files, bodies marked Obfuscated) and of integers held in
// memory. Every byte is XORed with one mask byte, a deployment setting shared with the server and
// with stored files (DeploymentSettings; MissingDeploymentSetting when it is not configured). The
// position of a byte plays no part, so data may be scrambled in pieces of any size, and each byte
// operation is its own inverse.
//
// A scrambled integer is a double: the integer with its low 8 bits flipped, plus a random fraction
// in [0, 1) with the integer's sign, so two scramblings of one value almost always differ. The
// fraction comes from the shared random source (IRandom in the service locator), whose draws are
// safe from any thread. Exact for every 32-bit value.

#include <cstdint>
#include <span>

namespace ruvo::ObfuscatorUtility {

// Scrambles `count` bytes from `offset` in place; a count of zero or less changes nothing. A range
// past the end of the array is std::out_of_range (nothing is changed then).
void Obfuscate(std::span<std::uint8_t> array, std::int32_t offset, std::int32_t count);
std::uint8_t Obfuscate(std::uint8_t value);

double ObfuscateValue(std::int32_t value);
std::int32_t UnobfuscateValue(double value);
// The scrambled integer plus a fraction in [0, 1) (minus it for a negative integer), never reaching
// the next integer: what ObfuscateValue returns for the fraction it draws.
double WithFraction(std::int32_t integer, double fraction);

} // namespace ruvo::ObfuscatorUtility
