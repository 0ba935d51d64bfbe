#pragma once
// The engine service behind WebRequest: keeps sent requests alive and completes them during the frame.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/services.h"

namespace engine {

class TransferThread;
class WebRequest;

class WebClient final : public FrameListener {
 public:
  WebClient();
  ~WebClient() override;

  void BeforeFrame() override;
  // Requests that were sent and have not been completed.
  std::size_t PendingCount() const { return requests_.size(); }

 private:
  friend class WebRequest;
  void Start(std::shared_ptr<WebRequest> request);
  std::filesystem::path FreePartialPath(const std::filesystem::path& downloadFile) const;

  std::vector<std::shared_ptr<WebRequest>> requests_;  // in sending order
  std::unique_ptr<TransferThread> thread_;             // started by the first request
};

}  // namespace engine
