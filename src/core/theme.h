#pragma once

#include <QHash>
#include <QString>

namespace Theme
{

// Name -> value of the variables the stylesheet declared ("/*@name:value;*/").
QHash<QString, QString>& variables();
QString variable(const QString& name);

// Collects the variables of `styleSheet` and replaces its «tokens»: font-size classes become point
// sizes, «@name» the variable's value, anything else is removed.
QString process(const QString& styleSheet, double fontBase);

// Reads ":/main/<theme>.qss" followed by its "_desktop" companion. Empty when the theme is missing.
QString load(const QString& theme);

} // namespace Theme
