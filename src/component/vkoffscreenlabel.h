#pragma once

#include <Qt>

class QLabel;
class QPainter;
class QRect;

// Delegates paint their cells with labels that never show: the stylesheet styles them by object
// name, so a list looks like the rest of the theme without a widget per row. The caller owns the label.
QLabel* offscreenLabel(const char* objectName, Qt::Alignment alignment, bool wrap);
void renderLabel(QPainter* painter, QLabel* label, const QRect& area);
