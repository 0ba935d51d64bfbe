/*
 * Keeps callback chains in one shared registry under text keys. The static calls look a chain up
 * by key and pass the work on to it; where no chain is found, they do nothing.
 */
#include "foundation/triggers/linear_trigger.h"

#include "engine/services.h"
#include "foundation/triggers/keyed_records.h"

namespace foundation {
namespace {

KeyedRecords<LinearTriggerOne>& Chains() { return engine::Service<KeyedRecords<LinearTriggerOne>>(); }

}  // namespace

LinearTriggerOne& LinearTriggerOne::Push(std::function<void()> func) {
  methods_.push_back(std::move(func));
  return *this;
}

LinearTriggerOne& LinearTriggerOne::Prepend(std::function<void()> func) {
  methods_.insert(methods_.begin(), std::move(func));
  return *this;
}

void LinearTriggerOne::Next() {
  // index_ counts the steps already taken: once a chain of two has run both, it is 2 and further
  // calls do nothing until Push adds a third.
  if (index_ >= methods_.size()) return;
  if (const auto method = methods_[index_++]) method();  // a copy: it may change the chain
}

std::shared_ptr<LinearTriggerOne> LinearTrigger::Create(const std::string& key) {
  // Resolved once, because NewKey generates another number at each call with an empty key. The
  // same string must serve the registry and the chain's own key.
  const std::string used = Chains().NewKey(key);
  auto chain = Chains().GetOrCreate(used);
  chain->key = used;
  chain->Clear();
  return chain;
}

void LinearTrigger::Clear(const std::string& key) { Chains().Remove(key); }

void LinearTrigger::Push(std::function<void()> func, const std::string& key) {
  if (const auto chain = Chains().Find(key)) chain->Push(std::move(func));
}

void LinearTrigger::Prepend(std::function<void()> func, const std::string& key) {
  if (const auto chain = Chains().Find(key)) chain->Prepend(std::move(func));
}

void LinearTrigger::Next(const std::string& key) {
  if (const auto chain = Chains().Find(key)) chain->Next();
}

}  // namespace foundation
