#pragma once

// Registers the keyboard drivers, and the displays built into the serial keyboards, with the
// device factory. The keyboards route keys into widgets, so they live outside the GUI-free device
// library: a program (or test) that wants them calls this once before the first keyboard().
void registerKeyboards();
