#pragma once
// A small reward cell: a prop's icon and an amount.
#include <string_view>

#include "data/prop_id.h"
#include "engine/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class PropItem final : public engine::Component {
 public:
  // The "+" marker and the received tick are optional.
  PropItem(engine::Image* icon, engine::Text* count, engine::SceneObject* add = nullptr,
           engine::SceneObject* hook = nullptr)
      : icon_(icon), count_(count), add_(add), hook_(hook) {}

  // "X3", or "30m" of unlimited energy.
  void SetInfo(int id, int count);
  // A received reward shows its tick in place of its count.
  void SetInfo(int id, int count, bool isGet);
  // "id:count".
  void SetInfo(std::string_view info, bool showAdd);
  // The count without its "X".
  void SetFailPropInfo(int id, int count, bool showAdd);
  data::PropID GetPropId() const { return propId_; }

 private:
  void SetProp(int id);

  engine::Image* icon_;
  engine::Text* count_;
  engine::SceneObject* add_;
  engine::SceneObject* hook_;
  data::PropID propId_{};
};

}  // namespace economy
