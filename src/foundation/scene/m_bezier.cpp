/*
 * Evaluates the Bernstein form of the curves and samples it at even steps of t, which are not even
 * distances along the curve. The Creator overloads share one template, and the CreatorBy overloads
 * first turn offsets into positions.
 */
#include "foundation/scene/m_bezier.h"

namespace foundation {
namespace {

using Point = MBezier::Point;

template <class... Points>
std::vector<Point> Trace(int vertexCount, Points... points) {
  // The end is added outside the loop, so it is exact despite rounding in the steps. A
  // `vertexCount` of 4 gives t = 0, 0.25, 0.5, 0.75 and 1.
  std::vector<Point> trace{MBezier::GetPoint(0, points...)};
  for (int i = 1; i < vertexCount; ++i) trace.push_back(MBezier::GetPoint(i * (1.f / vertexCount), points...));
  trace.push_back(MBezier::GetPoint(1, points...));
  return trace;
}

}  // namespace

Point MBezier::GetPoint(float t, Point p0, Point p1, Point p2) {
  const float s = 1 - t;
  return s * s * p0 + 2 * s * t * p1 + t * t * p2;
}

Point MBezier::GetPoint(float t, Point p0, Point p1, Point p2, Point p3) {
  const float s = 1 - t;
  return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

std::vector<Point> MBezier::Creator(Point p0, Point p1, Point p2, int vertexCount) {
  return Trace(vertexCount, p0, p1, p2);
}

std::vector<Point> MBezier::Creator(Point p0, Point p1, Point p2, Point p3, int vertexCount) {
  return Trace(vertexCount, p0, p1, p2, p3);
}

std::vector<Point> MBezier::CreatorBy(Point p0, Point p1, Point p2, int vertexCount) {
  // Just the control point is an offset; `p2` is the end and stays absolute.
  return Creator(p0, p0 + p1, p2, vertexCount);
}

std::vector<Point> MBezier::CreatorBy(Point p0, Point p1, Point p2, Point p3, int vertexCount) {
  return Creator(p0, p0 + p1, p0 + p2, p3, vertexCount);
}

}  // namespace foundation
