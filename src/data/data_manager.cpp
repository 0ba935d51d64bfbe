/*
 * Applies one operation to every registered record in registry order, and holds the sign-in state
 * that decides whether uploads may be sent.
 */
#include "data/data_manager.h"

#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "data/sync/upload_queue.h"
#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/services.h"

namespace data {

DataManager& DataManager::I() { return engine::Service<DataManager>(); }

void DataManager::LoadLocalData() {
  for (const auto& store : DictCls()) store->ReadLocalData();
}

void DataManager::InitLocalDataAll() {
  for (const auto& store : DictCls()) store->InitData();
}

void DataManager::DelLocalDataAll() {
  for (const auto& store : DictCls()) store->DelLocalData();
}

void DataManager::WriteLocalDataAll() {
  // Named so that it lives until the function returns and spans every record's write; an unnamed
  // temporary would end before the loop starts.
  const auto together = StorageMgr::Together();
  for (const auto& store : DictCls()) store->WriteLocalData();
}

void DataManager::RewriteLocalDataAll() {
  for (const auto& store : DictCls()) {
    store->WriteLocalData();
    store->Uploads().Rewrite();
  }
}

bool DataManager::CanPost() const {
  // One failing condition is enough to hold uploads back.
  return bLogined && !tokenExpired_ && !urlHot_.empty() && !engine::Engine::Current().Store().Behind();
}

// The service address and the refused-token flag stay as they are.
void DataManager::CLearData() {
  bLogined = false;
  sToken.clear();
  sUid.clear();
}

}  // namespace data
