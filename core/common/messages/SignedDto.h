#pragma once

// Base of the records that carry a signature issued by the server in a `Signature` field of their
// own (numbered in each record's own table). It adds nothing to the wire and nothing to the record:
// it only marks the type. The client stores and re-encodes the signature with its record and never
// computes or verifies it. Kept empty and non-virtual so that derived records stay plain aggregates.

namespace ruvo {

struct SignedDto { };

} // namespace ruvo
