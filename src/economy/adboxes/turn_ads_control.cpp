/*
 * Rolls a column of reused cells upward over a shuffled strip of multipliers and stops on one.
 * OnCreated makes the cells, OnStarted builds the strip and starts the roll, and OnFrame calls
 * Roll until SetEnd switches it to Settle, which brings a cell to the line y 0 and reports its
 * multiplier. The cells are kept top first with cellMuls_ in the same order, and nCellIndex_ is
 * the strip index of the top cell; a change to one must keep the others in step.
 */
#include "economy/adboxes/turn_ads_control.h"

#include <algorithm>

#include "data/config/cf_const.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/helpers/list_extend.h"
#include "foundation/helpers/m_math.h"
#include "foundation/text/format.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using shell::TransformExtend;

float Y(const SceneObject& cell) { return cell.GetTransform().LocalPosition().y; }
void SetY(SceneObject& cell, float y) { TransformExtend::SetLocPosY(&cell, y); }

}  // namespace

// Without a content node or a cell builder the reel stays empty, and SetEnd then answers at once.
// The cells start at y -90, -172, -254, -336 and -418.
void TurnAdsControl::OnCreated() {
  SceneObject* content = parts_.tfContent.Get();
  if (!content || !parts_.makeCell) return;
  for (int i = 0; i < kCells; ++i) {
    SceneObject* cell = parts_.makeCell(*content);
    SetY(*cell, kFirstCellY - kInterval * i);
    ltCellNums_.emplace_back(cell);
    cellMuls_.push_back(0);
  }
  if (parts_.imgCellNum) parts_.imgCellNum->SetActive(false);
  // This height is the y at which Roll takes a cell off the top; the registered template makes it
  // 164.
  if (const auto* rect = content->Rect()) nHeight_ = rect->SizeDelta().y;
}

void TurnAdsControl::OnStarted() {
  BuildStrip();
  for (std::size_t i = 0; i < ltCellNums_.size(); ++i) DrawCell(i, static_cast<int>(i) + nCellIndex_);
  nStatus_ = _Status::Start;
}

void TurnAdsControl::BuildStrip() {
  ltMultiples_.clear();
  for (const std::vector<int>& row : data::cf_const::Instance().victoryStarAdsMul) {
    if (row.size() < 3 || row[1] > row[2] || row[1] < 0) {
      engine::Log::Error("cf_const.victoryStarAdsMul: a row is not [multiplier, fewest, most]; skipped");
      continue;
    }
    // Random leaves its upper end out, hence the + 1: a row [3, 2, 4] puts two, three or four 3s
    // on the strip.
    const int copies = foundation::MMath::Random(row[1], row[2] + 1);
    ltMultiples_.insert(ltMultiples_.end(), copies, row[0]);
  }
  if (ltMultiples_.empty()) engine::Log::Error("cf_const.victoryStarAdsMul: the reel has no multipliers");
  // The rows were added as blocks, so without the shuffle equal multipliers would roll by in a
  // run.
  foundation::ListExt::Shuffle(ltMultiples_);
}

// The index wraps round the strip, so a strip shorter than the column repeats: with 3 entries,
// index 5 shows entry 2. The multiplier is stored even when it has no plate, so Settle still
// reports the real value.
void TurnAdsControl::DrawCell(std::size_t cell, int stripIndex) {
  SceneObject* node = ltCellNums_[cell].Get();
  if (!node) return;
  const int multiple =
      ltMultiples_.empty() ? 0 : ltMultiples_[static_cast<std::size_t>(stripIndex) % ltMultiples_.size()];
  cellMuls_[cell] = multiple;
  // Multiplier 2 takes sprite 0 and 6 takes sprite 4; 7 would give 5, past the end of five
  // sprites, and the cell stays blank.
  const int sprite = multiple - kFirstMultiple;
  const bool drawn = sprite >= 0 && sprite < static_cast<int>(parts_.spNums.size());
  // An empty strip was logged once by BuildStrip and is not logged again for each cell.
  if (!drawn && !ltMultiples_.empty())
    engine::Log::Error(foundation::Format("TurnAdsControl: no digit sprite for the multiplier {0}", multiple));
  if (SceneObject* plate = node->Find("Plate")) {
    plate->SetActive(drawn);
    if (auto* image = plate->GetComponent<engine::Image>(); image && drawn) image->SetSprite(parts_.spNums[sprite]);
  }
  if (SceneObject* num = node->Find("Num")) {
    num->SetActive(drawn);
    if (auto* text = num->GetComponent<engine::Text>()) text->SetText(drawn ? foundation::Format("x{0}", multiple) : "");
  }
}

void TurnAdsControl::OnFrame() {
  const float step = kSpeed * static_cast<float>(Owner().Time().deltaTime);
  if (nStatus_ == _Status::Start) Roll(step);
  else if (nStatus_ == _Status::End) Settle(step);
}

void TurnAdsControl::Roll(float step) {
  for (const auto& cell : ltCellNums_)
    if (cell) SetY(*cell, Y(*cell) + step);
  // A cell that left the window at the top comes back one pitch below the bottom one, at most once a frame.
  for (std::size_t moved = 0; moved < ltCellNums_.size() && ltCellNums_.front() && Y(*ltCellNums_.front()) >= nHeight_;
       ++moved) {
    SceneObject& top = *ltCellNums_.front();
    // Placed from the bottom cell, not from a fixed y, so the pitch holds however far the frame
    // overshot: with the top at 166 and the bottom at -162, the cell goes to -244.
    if (ltCellNums_.back()) SetY(top, Y(*ltCellNums_.back()) - kInterval);
    std::rotate(ltCellNums_.begin(), ltCellNums_.begin() + 1, ltCellNums_.end());
    std::rotate(cellMuls_.begin(), cellMuls_.begin() + 1, cellMuls_.end());
    // At least 1, since an empty strip would make the next line divide by zero.
    const int length = std::max<int>(1, static_cast<int>(ltMultiples_.size()));
    nCellIndex_ = (nCellIndex_ + 1) % length;
    // The new bottom cell continues the strip: after the first move nCellIndex_ is 1, so cell 4
    // shows index 5.
    DrawCell(ltCellNums_.size() - 1, static_cast<int>(ltCellNums_.size()) - 1 + nCellIndex_);
  }
}

// Cells above the line run on at full speed while the others approach it at 0.8 of it. The column
// is walked from the top, so the first cell found at or below the line is the nearest, and it is
// the one that stops the reel.
void TurnAdsControl::Settle(float step) {
  for (std::size_t i = 0; i < ltCellNums_.size(); ++i) {
    SceneObject* cell = ltCellNums_[i].Get();
    if (!cell) continue;
    const float y = Y(*cell);
    if (y > 0) {
      SetY(*cell, y + step);
      continue;
    }
    // Clamped so that no cell jumps over the line: with a step of 10, y -30 moves to -22 and y -6
    // lands on 0. The clamp gives exactly 0, which makes the equality test below reliable.
    const float settled = std::min(0.f, y + 0.8f * step);
    SetY(*cell, settled);
    if (settled == 0) {
      nMul_ = cellMuls_[i];
      // Status and multiplier are set before the callback, so it can read both from the reel.
      nStatus_ = _Status::None;
      if (func_callback_end) func_callback_end(nMul_);
      return;
    }
  }
}

// A second call during the stop does not replace the first callback; it hears nMul_ as it stands,
// which is 2 until a cell has settled.
void TurnAdsControl::SetEnd(std::function<void(int multiple)> callback) {
  if (nStatus_ == _Status::End || ltMultiples_.empty() || ltCellNums_.empty()) {
    if (callback) callback(nMul_);
    return;
  }
  func_callback_end = std::move(callback);
  nStatus_ = _Status::End;
}

void RegisterTurnAdsControlTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(TurnAdsControl::kPath, [](SceneObject& root) {
    root.MakeRect();
    kit::Panel(root, "Back", kit::Skin::Plate, {0, 0, 180, 230});
    SceneObject* window = kit::Viewport(root, "Window", {0, 0, 160, 210});
    TurnAdsControl::Parts parts;
    parts.tfContent = kit::Node(window, "Content", {0, 0, 160, 2 * TurnAdsControl::kInterval});
    parts.makeCell = [](SceneObject& parent) {
      SceneObject* cell = kit::Node(parent, "Cell", {0, 0, 150, 76});
      kit::Panel(cell, "Plate", kit::Skin::Rounded, {0, 0, 150, 76});
      kit::Label(cell, "Num", "", {0, 0, 140, 70}, kit::Outlined(44));
      return cell;
    };
    parts.imgCellNum = parts.makeCell(*parts.tfContent);
    using enum kit::Tone;
    // The order is the mapping: Blue is the plate of multiplier 2, Red that of 6.
    for (const kit::Tone tone : {Blue, Green, Purple, Orange, Red}) parts.spNums.push_back(kit::ButtonSprite(tone));
    kit::Picture(root, "Line", kit::Icon::Arrow, {-95, 0, 36, 36}, kit::kGold);
    root.AddComponent<TurnAdsControl>(std::move(parts));
  });
}

}  // namespace economy
