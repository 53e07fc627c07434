// Compiled into the library so that the reply's wire registration is part of every program that
// links it, whether or not the program includes the header itself.
#include "core/games/GameGetResponse.h"
