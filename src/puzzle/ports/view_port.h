#pragma once
// What the model asks of a product's view.
#include <glm/vec3.hpp>

namespace puzzle {

class Product;

class ViewPort {
 public:
  virtual ~ViewPort() = default;

  virtual bool HasProductView(Product* /*product*/) { return false; }
  // Shows the real look of a question-mark block; the caller then clears its extra kind.
  virtual void FromQuestionMarkBlockToNone(Product* /*product*/) {}
  // Answers whether the object was shown.
  virtual bool DestroyProductObject(Product* /*product*/) { return false; }
  virtual void UpdateProductObject(Product* /*product*/, bool /*isShow*/) {}
  virtual void ReenterState(Product* /*product*/) {}
  virtual glm::vec3 WorldPosition(Product* /*product*/) { return glm::vec3(0.f); }
};

}  // namespace puzzle
