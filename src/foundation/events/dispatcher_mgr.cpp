/*
 * Implements the bus on one shared Tables service: three tables of handler lists and a map of
 * request functions. Additions, emits, requests and Clear reach it through Bus(), while the other
 * removals use BusOrNull() and do nothing without a bus. Walks and removals go through
 * Table::With, which keeps the list alive while it is used and then drops the key if nothing is
 * left in it.
 */
#include "foundation/events/dispatcher_mgr.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"
#include "foundation/events/handler_list.h"

namespace foundation {
namespace {

using List = HandlerList<bool(const Message&, bool)>;

// Lists are shared, so that a walk outlives the dropping of its key.
class Table {
 public:
  void Add(std::string_view key, MessageHandler handler) {
    auto& list = lists_[std::string(key)];
    if (!list) list = std::make_shared<List>();
    list->Add(std::move(handler));
  }
  void AddUnique(std::string_view key, MessageHandler handler) {
    // Equality needs a recorded operation, so a lambda without an owner never counts as a
    // duplicate and is added again each time.
    const auto list = Find(key);
    if (!list || !list->Contains(handler)) Add(key, std::move(handler));
  }

  // Runs `use` on the key's list, if it has one, and drops the key when that leaves it empty.
  template <class Use>
  void With(std::string_view key, Use use) {
    const auto list = Find(key);
    if (!list) return;
    const std::string ownKey(key);  // a handler may destroy the text that `key` views
    use(*list);
    // Looked up afresh, because handlers run by `use` may have erased the key or registered it
    // anew with another list.
    const auto it = lists_.find(ownKey);
    if (it != lists_.end() && it->second->Empty()) lists_.erase(it);
  }
  template <class Use>
  void WithEach(Use use) {
    // The keys are copied first, since With erases from the map; a key that is gone by its turn is
    // skipped.
    std::vector<std::string> keys;
    for (const auto& [key, list] : lists_) keys.push_back(key);
    for (const std::string& key : keys) With(key, use);
  }

 private:
  std::shared_ptr<List> Find(std::string_view key) const {
    const auto it = lists_.find(key);
    return it == lists_.end() ? nullptr : it->second;
  }

  std::map<std::string, std::shared_ptr<List>, std::less<>> lists_;
};

struct Tables {
  Table global;
  Table once;
  Table ordinary;
  std::map<std::string, DispatcherMgr::Request, std::less<>> requests;
};

Tables& Bus() { return engine::Service<Tables>(); }

// Removals come from destructors too, when the bus may be gone.
Tables* BusOrNull() { return engine::FindService<Tables>(); }

// During a walk this only marks the entries: handlers not yet reached are skipped, and the
// callables live until the walk ends.
void ClearList(List& list) { list.Clear(); }

auto Removing(const MessageHandler& handler) {
  // Captures by reference, so the result must not outlive `handler`.
  return [&handler](List& list) { list.Remove(handler); };
}

auto RemovingOwner(const void* owner) {
  // A null owner matches every handler that was registered without one.
  return [owner](List& list) { list.RemoveIf([owner](const MessageHandler& h) { return h.Owner() == owner; }); };
}

}  // namespace

void DispatcherMgr::AddMethod(std::string_view key, MessageHandler handler) {
  Bus().ordinary.AddUnique(key, std::move(handler));
}

void DispatcherMgr::AddMethodG(std::string_view key, MessageHandler handler) {
  Bus().global.AddUnique(key, std::move(handler));
}

void DispatcherMgr::AddMethodOnce(std::string_view key, MessageHandler handler) {
  // Duplicates are kept here, so a handler registered twice runs twice in the next emit that fits
  // it.
  Bus().once.Add(key, std::move(handler));
}

void DispatcherMgr::AddMethodBack(std::string_view key, Request function) {
  // Empty functions are kept out, so Ask can call whatever it finds.
  if (function) Bus().requests.emplace(key, std::move(function));
}

void DispatcherMgr::DelMethod(std::string_view key, const MessageHandler& handler) {
  if (Tables* bus = BusOrNull()) bus->ordinary.With(key, Removing(handler));
}

void DispatcherMgr::DelMethodG(std::string_view key, const MessageHandler& handler) {
  if (Tables* bus = BusOrNull()) bus->global.With(key, Removing(handler));
}

void DispatcherMgr::Off(std::string_view key) {
  if (Tables* bus = BusOrNull()) bus->ordinary.With(key, ClearList);
}

void DispatcherMgr::OffG(std::string_view key) {
  if (Tables* bus = BusOrNull()) bus->global.With(key, ClearList);
}

void DispatcherMgr::OffOwner(std::string_view key, const void* owner) {
  if (Tables* bus = BusOrNull()) bus->ordinary.With(key, RemovingOwner(owner));
}

void DispatcherMgr::OffAll(const void* owner) {
  Tables* bus = BusOrNull();
  if (!bus) return;
  // Request functions carry no owner and stay.
  for (Table* table : {&bus->global, &bus->once, &bus->ordinary}) table->WithEach(RemovingOwner(owner));
}

void DispatcherMgr::Clear() {
  Tables& bus = Bus();
  bus.once.WithEach(ClearList);
  bus.ordinary.WithEach(ClearList);
  bus.requests.clear();
}

void DispatcherMgr::Deliver(const Message& emitted) {
  // A handler may destroy the text behind the emitted key, so the message views a copy that lasts
  // through all three tables.
  const std::string key(emitted.key);
  const Message message{key, emitted.args};
  const auto runAll = [&](List& list) {
    list.Walk(WalkOrder::NewestFirst, [&](auto& handler, std::size_t) { handler.Invoke(message, true); });
  };
  // The first call only asks whether the message fits, so a one-parameter handler stays registered
  // when two arguments arrive. Removal comes before the real run, so that a nested emit of the
  // same key cannot run the handler again. The walk delays compaction, which keeps both `index`
  // and `handler` valid after RemoveAt.
  const auto spendAll = [&](List& list) {
    list.Walk(WalkOrder::NewestFirst, [&](auto& handler, std::size_t index) {
      if (!handler.Invoke(message, false)) return;
      list.RemoveAt(index);
      handler.Invoke(message, true);
    });
  };
  Tables& bus = Bus();
  // Each table is searched at its turn, so an ordinary handler added by a global one can still run
  // in this emit.
  bus.global.With(key, runAll);
  bus.once.With(key, spendAll);
  bus.ordinary.With(key, runAll);
}

std::any DispatcherMgr::Ask(std::string_view key, const std::any& value) {
  const auto& requests = Bus().requests;
  const auto it = requests.find(key);
  // EmitB turns this empty answer into nullopt, just as when the function itself returns an empty
  // value.
  if (it == requests.end()) return {};
  const Request function = it->second;  // it may clear the table
  return function(value);
}

}  // namespace foundation
