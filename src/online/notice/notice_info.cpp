#include "online/notice/notice_info.h"

namespace online {

void ReadRecord(const RecordReader& reader, NoticeInfo& record) {
  reader.Read("id", record.id);
  reader.Read("projId", record.projId);
  reader.Read("content", record.content);
  reader.Read("system", record.system);
  reader.Read("category", record.category);
  reader.Read("versions", record.versions);
  reader.Read("title", record.title);
  reader.Read("fromTime", record.fromTime);
  reader.Read("toTime", record.toTime);
  reader.Read("createAt", record.createAt);
}

}  // namespace online
