#pragma once

// IJsonSerializer: a serializer that also turns objects into JSON text and JSON text into objects. The
// services register their JSON serializer under this interface.

#include "core/wire/ISerializer.h"

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ruvo {

class IJsonSerializer : public virtual ISerializer {
public:
    // Reads JSON text as an object of `type` (what the implementation can make of it).
    virtual wire::WireResult<std::any> DeserializeJson(std::string_view json, const std::type_info& type) const = 0;
    virtual wire::WireResult<std::string> SerializeToString(const std::any& obj) const = 0;
};

} // namespace ruvo
