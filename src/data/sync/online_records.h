#pragma once
// The server's version of every record: its copy with the queued changes laid over it, or initial
// values for a record that the save lacks.
#include <map>
#include <memory>
#include <string>

#include "data/store/record.h"

namespace data {

class OnlineRecords {
 public:
  OnlineRecords() = default;
  // `save` maps record names to their copies.
  explicit OnlineRecords(const Json& save);

  // The online counterpart of one of the device's records.
  template <class T>
  const T& Of(const T& local) const {
    return static_cast<const T&>(*records_.find(local.RecordName())->second);
  }
  // The record takes its online server-kept fields and is written locally.
  void OnlineToLocal(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<Record>, std::less<>> records_;
};

}  // namespace data
