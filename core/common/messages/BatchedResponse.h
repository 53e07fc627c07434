#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/KeyValuePair.h"
#include "core/wire/Record.h"

#include <vector>

namespace ruvo {

// The reply to a batch. Error, IsSuccess and Trace describe the batch as a whole; Data holds one
// byte string per call, in the order of the batch's entries: entry i is the complete reply body of
// call i, which that call decodes as if it had come alone.
class BatchedResponse : public Response<std::vector<Bytes>> {
public:
    static constexpr auto WireFields() { return Response<std::vector<Bytes>>::WireFields(); }
};
RUVO_WIRE_DECLARE(86, BatchedResponse);

} // namespace ruvo
