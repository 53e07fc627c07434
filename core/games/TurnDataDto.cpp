// Compiled into the library so that the cached turn records' wire registrations are part of every
// program that links it.
#include "core/games/TurnDataDto.h"
