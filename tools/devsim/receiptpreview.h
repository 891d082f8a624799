#pragma once

#include "devsim/printermodels.h"

#include <QImage>
#include <QRect>
#include <QVector>

// What a printed receipt looks like: 576 dots wide (80 mm paper at 203 dpi), font A 12 x 24 dots,
// font B 9 x 17, double size doubling both, QR symbols at the module size the drivers ask for (6).
// Needs a QGuiApplication (offscreen is enough) for the text.
QImage renderReceipt(const QVector<PrintedLine>& lines, QVector<QRect>* qrAreas = nullptr);

// The modules of the symbol the printer builds for a payload (model 2, level M), row by row.
QVector<QVector<bool>> qrModules(const QString& payload);
// Reads the symbol back from a rendered area (the area renderReceipt reported, quiet zone included).
QVector<QVector<bool>> readQrModules(const QImage& image, const QRect& area, int modules);
