// Compiled into the library so that the enumeration's wire registration is part of every program
// that links it.
#include "core/common/messages/HttpStatusCode.h"
