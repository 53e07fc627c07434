#include "core/common/messages/Response.h"

#include "core/wire/TypeRegistry.h"

namespace ruvo {

Response<void> Response<void>::Failure(ErrorPtr error)
{
    Response response;
    response.Error = std::move(error);
    response.IsSuccess = false;
    return response;
}

namespace detail {

std::string DataTypeName(const std::type_info& type)
{
    return wire::TypeDisplayName(type);
}

} // namespace detail

RUVO_WIRE_DEFINE(90, Response<void>);

} // namespace ruvo
