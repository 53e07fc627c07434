#pragma once

// MessagePack writer of the platform SDK layer: the encoding of its analytics batches. Every value takes the
// shortest form the format allows (positive and negative fixint, fixstr, fixmap and fixarray first); floats
// keep their width (float 32 or float 64). Text is written as it is, so callers pass UTF-8.

#include "platform/engine/Value.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ruvo::sdk {

class MsgPackWriter {
public:
    void Nil() { _bytes.push_back(0xc0); }
    void Bool(bool value) { _bytes.push_back(value ? 0xc3 : 0xc2); }
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void Text(std::string_view value);
    void ArrayHeader(std::size_t count);
    void MapHeader(std::size_t count);
    // A dynamic value: none, bool, integers, float, double, text, enumerations (their number) and sequences;
    // any other kind has no MessagePack form here and is written as nil.
    void Write(const engine::Value& value);

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    void Big(std::uint64_t value, int bytes);
    std::vector<std::uint8_t> _bytes;
};

// Whether Write gives the value its own MessagePack form.
bool HasMsgPackForm(const engine::Value& value);

} // namespace ruvo::sdk
