/*
 * Lets ReadEnvelope turn a response into an envelope, then logs the redacted body and any code
 * other than success. A null response has no body to log and shows up by its code, -1.
 */
#include "foundation/http/http_manager_base.h"

#include "engine/log.h"
#include "foundation/http/service_code.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace foundation {

ServerDataRootBase HttpManagerBase::Read(const engine::WebResponse* resp, const EnvelopeDataReader& readData) {
  const ServerDataRootBase envelope = ReadEnvelope(resp, readData);
  if (resp) engine::Log::Info("resp.DataAsText :" + RedactedBody(resp->text));
  if (envelope.code != service_code::kSuccess)
    engine::Log::Info(Format("Request own server. code:{0}   error:{1}", envelope.code, envelope.msg));
  return envelope;
}

}  // namespace foundation
