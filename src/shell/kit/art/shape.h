#pragma once
// Flat shapes as signed distances (negative inside), Y up. Angles are degrees, anticlockwise from the right.
#include <functional>
#include <vector>

namespace shell::kit::art {

struct Point {
  float x, y;
};

class Shape {
 public:
  explicit Shape(std::function<float(float x, float y)> distance) : distance_(std::move(distance)) {}
  float operator()(float x, float y) const { return distance_(x, y); }

  Shape operator|(const Shape& other) const;
  Shape operator&(const Shape& other) const;
  Shape operator-(const Shape& other) const;
  // Growing rounds the corners.
  Shape Grown(float by) const;
  Shape Edge(float width) const;
  Shape Moved(float dx, float dy) const;
  Shape Turned(float degrees) const;
  Shape Scaled(float factor) const;
  // Together with its mirror image across x = 0.
  Shape Mirrored() const;
  // `count` copies around the origin; the shape should point to the right.
  Shape Around(int count) const;

 private:
  std::function<float(float, float)> distance_;
};

Shape Circle(float x, float y, float radius);
Shape Ellipse(float x, float y, float radiusX, float radiusY);
Shape Box(float x, float y, float width, float height, float cornerRadius = 0);
Shape Line(std::vector<Point> points, float width);
Shape Polygon(std::vector<Point> points);
// Around the origin.
Shape Arc(float radius, float from, float to, float width);
Shape Star(int tips, float outerRadius, float innerRadius);

}  // namespace shell::kit::art
