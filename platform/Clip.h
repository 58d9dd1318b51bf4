#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <initializer_list>
#include <span>
#include <vector>

namespace platform {

// Whether every coordinate can be drawn: finite, and within ±1e30, far beyond any image yet
// small enough that differences and products of coordinates stay finite.
bool allDrawable(std::initializer_list<double> values);
bool allDrawable(std::span<const QPointF> points);

// How far beyond the image figures are kept before they are cut, beyond the pen's reach.
constexpr double kClipMargin = 64;

// The image rectangle grown by margin on every side: what lies outside it cannot reach a
// pixel of the image, so figures are cut to it before they are rasterised.
QRectF grownImageRect(const QSize& image, double margin);

// Cuts the segment ab to the rectangle (Liang–Barsky). False when nothing of it is inside.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& rect);

// Cuts a closed polygon to the rectangle (Sutherland–Hodgman). Edges that come out along the
// rectangle's border lie outside the image and add no pixel to an even-odd fill.
std::vector<QPointF> clipPolygon(std::span<const QPointF> polygon, const QRectF& rect);

} // namespace platform
