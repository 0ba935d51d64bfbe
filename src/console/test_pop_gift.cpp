/*
 * Polls the keyboard each frame and, on Space, walks the getter table, skipping entries that lack
 * an attribute or a function since the log line uses both.
 */
#include "console/test_pop_gift.h"

#include "data/labels/user_labels.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "store/gifts/gift_label_getters.h"

namespace console {

void TestPopGift::OnFrame() {
  if (!Owner().GetInput().KeyDown(engine::Key::Space)) return;
  for (const store::GiftLabelGetter& getter : store::GiftPopConditionLabelGetters::GetMethodInfos())
    if (getter.Attribute && getter.Invoke)
      engine::Log::Error(getter.Attribute->Field + "  " + data::LabelText(getter.Invoke(0)));
}

}  // namespace console
