#pragma once
// Base of the components the engine looks up by kind: while active, each is on the list of its kind.
#include <vector>

#include "engine/component.h"
#include "engine/services.h"

namespace engine {

template <class T>
class ListedComponent : public Component {
 public:
  // In the order they were activated.
  static const std::vector<T*>& AllActive() { return Service<List>().items; }

  void OnActivated() override { Service<List>().items.push_back(static_cast<T*>(this)); }
  void OnDeactivated() override { Unlist(); }
  void OnDestroyed() override { Unlist(); }

 private:
  struct List {
    std::vector<T*> items;
  };

  void Unlist() {
    if (List* list = FindService<List>()) std::erase(list->items, static_cast<T*>(this));
  }
};

}  // namespace engine
