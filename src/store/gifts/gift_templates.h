#pragma once

namespace store {

// "Prefabs/UI/Gift/GiftDialog", "GiftDialogNoAds" (no crossed-out price), "GiftReviveDialog" and "RewardItem".
void RegisterGiftTemplates();

}  // namespace store
