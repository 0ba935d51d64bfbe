/*
 * Finds stores by a linear scan over their names; registration runs the same scan first, so a
 * taken name is refused and the earlier store stays.
 */
#include "data/store/dispatch_servlet.h"

#include "data/store/assemble_db.h"
#include "engine/log.h"

namespace data {

IAssembleDB* IDispatchServlet::Find(std::string_view name) const {
  for (const auto& store : stores_) {
    if (store->sDBName == name) return store.get();
  }
  return nullptr;
}

bool IDispatchServlet::Register(std::shared_ptr<IAssembleDB> store) {
  if (Find(store->sDBName)) {
    engine::Log::Error("player data: record " + store->sDBName + " is registered already");
    return false;
  }
  stores_.push_back(std::move(store));
  return true;
}

}  // namespace data
