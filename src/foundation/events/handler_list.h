#pragma once
// An ordered list of delegates that its own handlers may change while it is being walked.
#include <cstddef>
#include <vector>

#include "foundation/delegate.h"

namespace foundation {

enum class WalkOrder { OldestFirst, NewestFirst };

template <class Signature>
class HandlerList {
 public:
  using Handler = Delegate<Signature>;

  HandlerList() { entries_.reserve(4); }

  void Add(Handler handler) {
    if (!handler) return;
    RemoveIf([](const Handler& h) { return h.Expired(); });
    entries_.push_back({std::move(handler), false});
  }
  bool Contains(const Handler& handler) const { return IndexOf(handler) < entries_.size(); }
  bool Empty() const { return entries_.size() == removed_; }

  // Removes the first equal handler.
  void Remove(const Handler& handler) {
    const std::size_t index = IndexOf(handler);
    if (index < entries_.size()) RemoveAt(index);
  }
  void RemoveAt(std::size_t index) {
    Mark(entries_[index]);
    Compact();
  }
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    for (Entry& entry : entries_)
      if (!entry.removed && predicate(entry.handler)) Mark(entry);
    Compact();
  }
  void Clear() {
    RemoveIf([](const Handler&) { return true; });
  }

  // Calls visit(callable, index) for the handlers held now, except those removed or expired before their turn.
  template <class Visit>
  void Walk(WalkOrder order, Visit&& visit) {
    const WalkScope scope(*this);
    const std::size_t count = entries_.size();
    for (std::size_t step = 0; step < count; ++step) {
      const std::size_t index = order == WalkOrder::OldestFirst ? step : count - 1 - step;
      Entry& entry = entries_[index];
      if (entry.removed) continue;
      auto& callable = *entry.handler.Get();
      if (callable.Expired())
        Mark(entry);
      else
        visit(callable, index);
    }
  }

 private:
  // Removed entries keep their place, and their callable, until no walk is under way.
  struct Entry {
    Handler handler;
    bool removed;
  };

  struct WalkScope {
    explicit WalkScope(HandlerList& l) : list(l) { ++list.walks_; }
    ~WalkScope() {
      --list.walks_;
      list.Compact();
    }
    HandlerList& list;
  };

  std::size_t IndexOf(const Handler& handler) const {
    std::size_t index = 0;
    while (index < entries_.size() && (entries_[index].removed || !(entries_[index].handler == handler))) ++index;
    return index;
  }
  void Mark(Entry& entry) {
    if (!entry.removed) ++removed_;
    entry.removed = true;
  }
  void Compact() {
    if (removed_ == 0 || walks_ > 0) return;
    // What a handler captured may use this list as it is destroyed, so it goes once the list is consistent.
    std::vector<Handler> released;
    for (Entry& entry : entries_)
      if (entry.removed) released.push_back(std::move(entry.handler));
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    removed_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t removed_ = 0;
  int walks_ = 0;
};

}  // namespace foundation
