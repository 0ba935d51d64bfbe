/*
 * Draws the bank's gold as a pig, a bar and a count on two widgets, which read the same manager
 * and keep no amount of their own. Building a widget creates its nodes, attaches its component and
 * calls UpdateInfo once; later a purchase calls it again through the store's event. The home
 * widget jumps straight to the current amount, while the victory widget counts up to it with a
 * tween. Both drop their subscriptions when destroyed, since the callbacks capture the widget.
 */
#include "economy/pigbank/pig_bank_widgets.h"

#include <algorithm>
#include <string>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/other.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "economy/pigbank/pig_bank_purchases.h"
#include "engine/animation/animator.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/m_button.h"

namespace economy {
namespace {

using engine::Animated;
using engine::AnimationClip;
namespace kit = shell::kit;

PigBankManager& Bank() { return PigBankManager::Instance(); }

void OpenFromWidget(shell::MButton*) {
  OpenPigBankDialog();
  engine::Service<data::AnalyticsPort>().HomeFrameOpen("GoldPig", true);
}

// 0 while filling, 1 when full.
void SetLook(const PigWidgetNodes& nodes, bool full) {
  nodes.progressBack->SetColor(full ? kit::kGold : kit::kWhite);
}

// "idle" and "get" loop, while "into" and "out" play once. All four begin and end at scale 1, so
// neither a loop nor a finished state leaves a jump in size.
void AddPigStates(engine::Animator& pig) {
  pig.AddState(AnimationClip("idle").Animate("", Animated::Scale, {{0, 1}, {0.8f, 1.05f}, {1.6f, 1}}).Loop());
  pig.AddState(AnimationClip("get").Animate("", Animated::Scale, {{0, 1}, {0.3f, 1.15f}, {0.6f, 1}}).Loop());
  pig.AddState(AnimationClip("into").Animate("", Animated::Scale, {{0, 1}, {0.15f, 0.9f}, {0.4f, 1}}));
  pig.AddState(AnimationClip("out").Animate("", Animated::Scale, {{0, 1}, {0.2f, 1.2f}, {0.5f, 1}}));
}

PigWidgetNodes BuildNodes(engine::SceneObject& slot) {
  PigWidgetNodes nodes{};
  nodes.button = kit::AsButton(kit::TouchArea(slot, "Button"));
  kit::Stretch(&nodes.button->Object());
  using Cell = shell::EntranceCell;
  engine::Image* pig = kit::Picture(slot, "Pig", kit::Icon::Pig, Cell::kButton);
  nodes.pigSpine = pig->Object().AddComponent<engine::Animator>();
  AddPigStates(*nodes.pigSpine);
  const kit::Place bar{Cell::kPlate.x, Cell::kPlate.y, Cell::kPlate.width - 6, 22};
  nodes.progress = kit::ProgressBar(slot, "Progress", bar, kit::Tone::Yellow);
  // The kit hands back the bar's fill; the image that changes colour sits on the fill's parent.
  nodes.progressBack = nodes.progress->Object().Parent()->GetComponent<engine::Image>();
  nodes.text = kit::Label(slot, "Text", "", Cell::kPlate, kit::Outlined(Cell::kLabelSize));
  const kit::Place corner = Cell::kCorner;
  engine::Text* badge = kit::Badge(slot, "Full", {corner.x, Cell::kButton.y + corner.y, corner.width, corner.height});
  badge->SetText("!");
  // The text's parent is kept, so that hiding the badge hides its back along with the exclamation
  // mark.
  nodes.fullButton = badge->Object().Parent();
  return nodes;
}

}  // namespace

void PigBankItem::OnCreated() {
  nodes_.button->onClick.AddListener(&OpenFromWidget);
  OnPigBankBought(this, [this] { UpdateInfo(); });
}

void PigBankItem::OnDestroyed() { foundation::DispatcherMgr::OffAll(this); }

void PigBankItem::UpdateInfo() {
  const int now = Bank().NowGold();
  const int ceiling = Bank().MaxGoldReward();
  // Two thresholds are at work. With a smallest payout of 500 and a ceiling of 1200, for example,
  // holding 700 swaps the count for the badge while the pig stays idle; the full look starts at
  // 1200.
  nodes_.fullButton->SetActive(now >= Bank().MixGoldReward());
  nodes_.text->Object().SetActive(now < Bank().MixGoldReward());
  nodes_.text->SetText(foundation::Format("{0}/{1}", now, ceiling));
  const bool full = now >= ceiling;
  SetLook(nodes_, full);
  // A ceiling of 0 counts as full, yet PigBankFill gives 0 for it, so the full case sets 1 itself.
  nodes_.progress->SetFillAmount(full ? 1.f : PigBankFill(now, ceiling));
  nodes_.pigSpine->Play(full ? "get" : "idle");
}

void PigItemInVictory::OnCreated() {
  nodes_.button->onClick.AddListener(&OpenFromWidget);
  OnPigBankBought(this, [this] { UpdateInfo(); });
}

void PigItemInVictory::OnActivated() { animator_->Play("cup-show"); }

void PigItemInVictory::OnDestroyed() {
  // The tween's callbacks capture this widget, so the tween has to stop before the widget is gone.
  count_.Kill();
  foundation::DispatcherMgr::OffAll(this);
}

void PigItemInVictory::UpdateInfo() {
  // A count still running would go on drawing over the new state and could end in ShowFull. It is
  // stopped before the unlock check, so a hidden widget has none running either.
  count_.Kill();
  if (!Bank().IsUnlock()) return Object().SetActive(false);
  Object().SetActive(true);
  const int now = Bank().NowGold();
  nodes_.fullButton->SetActive(now >= Bank().MixGoldReward());
  nodes_.text->Object().SetActive(now < Bank().MixGoldReward());
  // The starting amount is the holding less one win's drop: 480 when 500 are held and a win drops
  // 20. With only 5 held the floor gives 0 instead of -15.
  const int before = std::max(now - Bank().PigAddGold(), 0);
  if (now < Bank().MaxGoldReward()) {
    SetLook(nodes_, false);
    nodes_.pigSpine->Play("into");
    CountUp(before, false);
  } else if (data::DB::Other().PigBankIsFullShowed() == 0) {
    // While the record's value is 0, the bar climbs first and the full look waits for the end of
    // the count. With another value the full look appears at once.
    CountUp(before, true);
  } else {
    ShowFull();
  }
}

void PigItemInVictory::ShowFull() {
  SetLook(nodes_, true);
  nodes_.pigSpine->Play("out");
  Draw(Bank().NowGold());
  // Has to follow Draw, which sets the fill from the amounts and would overwrite this one.
  nodes_.progress->SetFillAmount(1);
}

void PigItemInVictory::Draw(int value) {
  nodes_.text->SetText(foundation::Format("{0}/{1}", value, Bank().MaxGoldReward()));
  nodes_.progress->SetFillAmount(PigBankFill(value, Bank().MaxGoldReward()));
}

void PigItemInVictory::CountUp(int from, bool endsFull) {
  Draw(from);
  // The tween runs on floats and each step cuts the value down to a whole amount, so 480.9 is
  // drawn as 480.
  count_ = engine::tween::Value(static_cast<float>(from), static_cast<float>(Bank().NowGold()), kCountSeconds,
                                [this](float value) { Draw(static_cast<int>(value)); })
               .OnComplete([this, endsFull] {
                 // The holding is read again, so the count ends on the exact amount whatever the
                 // last step drew.
                 Draw(Bank().NowGold());
                 if (endsFull) ShowFull();
               });
}

void BuildPigBankItem(engine::SceneObject& slot) {
  slot.AddComponent<PigBankItem>(BuildNodes(slot))->UpdateInfo();
}

void BuildPigItemInVictory(engine::SceneObject& slot) {
  PigWidgetNodes nodes = BuildNodes(slot);
  auto* animator = slot.AddComponent<engine::Animator>();
  // This animator sits on the slot, apart from the pig's own, so the widget's entrance can play
  // while the pig runs its own state.
  animator->AddState(AnimationClip("cup-show").Animate("", Animated::Scale, {{0, 0.6f}, {0.25f, 1.1f}, {0.4f, 1}}));
  slot.AddComponent<PigItemInVictory>(nodes, animator)->UpdateInfo();
}

}  // namespace economy
