#pragma once
// The multiplier reel: cells of multipliers roll up through a window until asked to stop on one.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/ui/sprite.h"

namespace economy {

class TurnAdsControl final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/TurnAdsControl";
  enum class _Status { None = 0, Start = 1, End = 2 };
  static constexpr float kSpeed = 500;
  static constexpr float kInterval = 82;
  static constexpr float kFirstCellY = -90;
  static constexpr int kCells = 5;
  // Plates of the multipliers 2 to 6; others show a blank cell.
  static constexpr int kDigitSprites = 5;
  static constexpr int kFirstMultiple = 2;

  // A cell: a "Plate" picture and a "Num" text under a node.
  using CellBuilder = std::function<engine::SceneObject*(engine::SceneObject& parent)>;
  struct Parts {
    engine::Handle<engine::SceneObject> tfContent, imgCellNum;
    CellBuilder makeCell;
    std::vector<engine::SpritePtr> spNums;  // index k shows the multiplier k + 2
  };

  explicit TurnAdsControl(Parts parts) : parts_(std::move(parts)) {}

  std::function<void(int multiple)> func_callback_end;

  // Stops on the next cell that reaches the line y 0 and reports its multiplier; while already stopping (or with
  // nothing to roll) the callback hears the current multiplier at once.
  void SetEnd(std::function<void(int multiple)> callback);

  _Status Status() const { return nStatus_; }
  int Multiple() const { return nMul_; }
  const std::vector<int>& Strip() const { return ltMultiples_; }
  // Top first.
  const std::vector<engine::Handle<engine::SceneObject>>& Cells() const { return ltCellNums_; }
  int CellMultiple(std::size_t cell) const { return cellMuls_.at(cell); }

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  void BuildStrip();
  void DrawCell(std::size_t cell, int stripIndex);
  void Roll(float step);
  void Settle(float step);

  Parts parts_;
  std::vector<engine::Handle<engine::SceneObject>> ltCellNums_;
  std::vector<int> cellMuls_;
  std::vector<int> ltMultiples_;
  _Status nStatus_ = _Status::None;
  int nCellIndex_ = 0;
  int nMul_ = kFirstMultiple;
  float nHeight_ = 0;
};

void RegisterTurnAdsControlTemplate();

}  // namespace economy
