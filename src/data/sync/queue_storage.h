#pragma once
// The stored upload queue of one player and record, and the uploads that were set aside from it.
#include <deque>
#include <string>

#include "data/sync/data_info.h"

namespace data {

class QueueStorage {
 public:
  QueueStorage(const std::string& userId, const std::string& record)
      : key_("DispatchQueueStorage." + userId + "." + record), asideKey_(key_ + ".aside") {}

  // The batches, oldest first, with rising ids. What cannot be read is logged and set aside.
  std::deque<DataInfo> Read() const;
  // `open`, unless it is empty, is stored as a last batch.
  void Write(const std::deque<DataInfo>& batches, const DataInfo& open = {}) const;
  // Keeps a batch that the service will never accept, with the service's code.
  void SetAside(const DataInfo& batch, int code) const;
  void Delete() const;

 private:
  void AppendAside(nlohmann::json entry) const;

  std::string key_;
  std::string asideKey_;
};

}  // namespace data
