#pragma once

class Behaviour;

// Sets up and opens a window that nothing in the game leads to, with a sample where it needs one. False when the
// object is no such window.
bool OpenWithSample(Behaviour& window);
