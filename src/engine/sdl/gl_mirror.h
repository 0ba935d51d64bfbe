#pragma once
// The GL-side copies of shared engine resources. A copy lasts as long as its source does.
#include <memory>
#include <unordered_map>

namespace engine {

template <class Source, class Copy>
class GlMirror {
 public:
  // The source's copy, default-constructed on first use.
  Copy& Of(const std::shared_ptr<Source>& source) {
    auto [it, added] = entries_.try_emplace(source.get());
    Entry& entry = it->second;
    if (entry.source.expired()) {
      if (!added) entry.copy = Copy();  // a new source at a dead one's address
      entry.source = source;
    }
    return entry.copy;
  }

  void DropUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<Source> source;
    Copy copy;
  };
  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace engine
