#pragma once

// Runs the sale screen cases; needs a QApplication. Answers the process exit code.
int runScreenBench(bool quick);
