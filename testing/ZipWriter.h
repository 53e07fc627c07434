#pragma once

// Test support: the archive writer, under the names the tests use.

#include "platform/engine/ZipWriter.h"

namespace ruvo::testing {

using engine::WriteZip;
using engine::ZipBytes;
using engine::ZipEntry;

} // namespace ruvo::testing
