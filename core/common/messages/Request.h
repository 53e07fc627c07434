#pragma once

// Base of every request body record. It adds nothing to the wire: a derived request is a plain
// message whose own fields are numbered from 1. Its one behaviour is the record's own validation,
// which sending a request never runs; the results are informative only.

#include "core/common/ValidationResult.h"

namespace ruvo {

class Request {
public:
    virtual ~Request() = default;

    // The common validator, which finds nothing wrong. An override calls the base first and adds one
    // message per rule of its own that the record breaks.
    virtual ValidationResult IsValid() const { return ValidationUtil::Validate(*this); }

protected:
    Request() = default;
    Request(const Request&) = default;
    Request(Request&&) = default;
    Request& operator=(const Request&) = default;
    Request& operator=(Request&&) = default;
};

} // namespace ruvo
