/*
 * Connects a vector of items to a recycling list through an adapter. Setup installs the adapter
 * once, and each Reset tells the list the new count, after which the list asks for rows by index.
 */
#pragma once
// A recycling list of rows made from one template: the row component sits at the child "Root".
#include <functional>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/recycling_list.h"

namespace online::team {

template <class Row, class Item>
class RowList {
 public:
  using Bind = std::function<void(Row& row, const Item& item, int index)>;

  void Setup(engine::RecyclingList* list, std::string rowTemplate, float rowHeight, Bind bind) {
    list_ = list;
    if (!list) return;
    // The bind step captures this object, so it must stay at the same address for as long as the
    // list uses the adapter.
    list->SetAdapter({.create = [path = std::move(rowTemplate)](int, engine::SceneObject& parent) {
                        return engine::Service<engine::Resources>().Instantiate(path, &parent);
                      },
                      .bind = [this, bind = std::move(bind)](engine::SceneObject& node, int index) {
                        // An index outside the current items leaves the row as it is.
                        if (index < 0 || index >= static_cast<int>(items.size())) return;
                        engine::SceneObject* root = node.Find("Root");
                        if (Row* row = root ? root->GetComponent<Row>() : nullptr) bind(*row, items[index], index);
                      },
                      .height = [rowHeight](int) { return rowHeight; },
                      .type = nullptr});
  }
  void Reset() {
    // Without a list the items are kept and nothing is drawn.
    if (list_) list_->ResetItems(static_cast<int>(items.size()));
  }
  void Reset(std::vector<Item> newItems) {
    items = std::move(newItems);
    Reset();
  }
  engine::RecyclingList* List() const { return list_.Get(); }

  std::vector<Item> items;

 private:
  engine::Handle<engine::RecyclingList> list_;
};

}  // namespace online::team
