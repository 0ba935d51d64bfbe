/*
 * Turns a policy's name into a new policy object; the seed matters only to the random one.
 */
#include "levelbot/move_policy.h"

#include "levelbot/greedy_policy.h"
#include "levelbot/random_policy.h"

namespace levelbot {

std::unique_ptr<MovePolicy> MakePolicy(std::string_view name, uint32_t seed) {
  if (name == "greedy") return std::make_unique<GreedyPolicy>();
  if (name == "random") return std::make_unique<RandomPolicy>(seed);
  return nullptr;
}

}  // namespace levelbot
