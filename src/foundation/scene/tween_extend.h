#pragma once
// The game's own tweens: curved moves, a delayed call and a counting label. Each ends with its node or target.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"

namespace engine {
class Text;
}

namespace foundation {

class TweenExtend {
 public:
  using Node = engine::SceneObject*;
  using Point = glm::vec3;

  // From the first point to the last over `duration`; the points between are controls. Four points make a cubic
  // curve, otherwise the first three a quadratic one; fewer are logged and give an empty tween.
  static engine::Tween DOLocalBezier(Node node, float duration, std::vector<Point> points);
  static engine::Tween DOBezier(Node node, float duration, std::vector<Point> points);
  static engine::Tween DOLocalBezier(Node node, float duration, Point p1, Point p2, Point p3);
  static engine::Tween DOLocalBezier(Node node, float duration, Point p1, Point p2, Point p3, Point p4);
  static engine::Tween DOBezier(Node node, float duration, Point p1, Point p2, Point p3);
  static engine::Tween DOBezier(Node node, float duration, Point p1, Point p2, Point p3, Point p4);
  static engine::Tween DOLocalBezierWorldPosition(Node node, float duration, Point p1, Point p2, Point p3,
                                                  std::vector<int> carriedValues,
                                                  std::function<void(Node, const std::vector<int>&)> completed);

  static engine::Tween DelayCall(const engine::Lifetimed* target, float delay, std::function<void()> callback);
  // Counts linearly and writes `textOf(value)` whenever the value changes.
  static engine::Tween DOCounter(engine::Text* target, int start, int end, float duration,
                                 std::function<std::string(int)> textOf);
};

}  // namespace foundation
