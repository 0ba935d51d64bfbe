#pragma once
// One announcement of the notice service.
#include <cstdint>
#include <string>

#include "online/team/record_reader.h"

namespace online {

struct NoticeInfo {
  int id = 0;  // a higher id is newer
  std::string projId;
  std::string content;
  std::string system;
  std::string category;
  std::string versions;
  std::string title;
  int64_t fromTime = 0;
  int64_t toTime = 0;
  int64_t createAt = 0;
};

void ReadRecord(const RecordReader& reader, NoticeInfo& record);

}  // namespace online
