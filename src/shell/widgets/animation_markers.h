#pragma once
// Mark animated nodes for authoring; they do nothing while the game runs.
#include "engine/component.h"

namespace shell {

class AnimHelper final : public engine::Component {};
class PreviewAnimator final : public engine::Component {};

}  // namespace shell
