/*
 * Builds a GET that the caller still has to send, and turns its completion into a call with the
 * request and its success response.
 */
#include "foundation/http/http_mgr.h"

namespace foundation {

std::shared_ptr<engine::WebRequest> HTTPMgr::Request(std::string sUrl, Callback callback) {
  constexpr double kTimeout = 5;
  auto request = engine::WebRequest::Create(engine::HttpMethod::Get, std::move(sUrl),
                                            [callback = std::move(callback)](engine::WebRequest& done) {
                                              // An empty std::function throws when called, so the
                                              // caller may pass none.
                                              if (callback) callback(done, done.SuccessResponse());
                                            });
  request->SetConnectTimeout(kTimeout);
  request->SetTimeout(kTimeout);
  return request;
}

}  // namespace foundation
