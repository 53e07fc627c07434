#pragma once

// Game randomness for the widgets: draws from the shared random source (IRandom, registered at start-up), or from a
// fixed-seed generator of their own before it exists. Main thread.

namespace ruvo::ui {

// A number drawn evenly from minimum to maximum (minimum itself when the two are equal).
float RandomRange(float minimum, float maximum);
// True or false with equal chance.
bool RandomCoinFlip();
// A whole number drawn evenly from minimum to maximum, both included (minimum when maximum is not above it).
int RandomInt(int minimum, int maximum);

} // namespace ruvo::ui
