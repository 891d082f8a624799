#pragma once

#include <QColor>

// A colour from the theme's variables; a value that is not a "#" colour falls back, so a theme
// without the variable still paints.
QColor themeColor(const char* variable, const char* fallback);
