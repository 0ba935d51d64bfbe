/*
 * Decides which player name to show and copies sign-in data into the stored account. GetName
 * relies on HasRefusedName and falls back to a stored default, while RefreshAccount may replace
 * the chosen name that both of them read.
 */
#include "data/records/account.h"

#include "data/ports/sign_in_port.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "foundation/http/service_limits.h"
#include "foundation/http/service_texts.h"
#include "foundation/text/strings.h"

namespace data {
namespace {

namespace service_limits = foundation::service_limits;
namespace service_texts = foundation::service_texts;

std::string MakeDefaultName() {
  std::string digits = std::to_string(engine::Engine::Current().Clock().UtcSeconds());
  // Drops the two leading digits of the clock reading: 1712345678 becomes 12345678, giving
  // "Player12345678".
  if (digits.size() > 7) digits.erase(0, 2);
  return Account::USERINVALIDNAME + digits;
}

}  // namespace

bool Account::HasRefusedName() {
  // What the requests send of it: without control characters, cut to the service's length.
  const std::string sent = foundation::NameWithin(Name(), service_limits::kPlayerName);
  // An empty name means none was chosen, so it does not count as refused.
  return !Name().empty() && service_texts::CheckName(sent, service_limits::kPlayerName).has_value();
}

std::string Account::GetName() {
  if (!Name().empty() && !HasRefusedName()) return Name();
  // Storing the result keeps the default name the same on later calls.
  if (DefaultName().empty()) SetDefaultName(MakeDefaultName());
  return DefaultName();
}

void Account::RefreshAccount() {
  const auto auth = engine::Service<SignInPort>().Auth();
  if (!auth) return;
  const Authentication::User& profile = auth->user;
  SetToken(auth->token);
  if (Email() != profile.Email) SetEmail(profile.Email);
  if (PhotoUrl() != profile.PhotoUrl) SetPhotoUrl(profile.PhotoUrl);
  if (Providerid() != profile.ProviderId) SetProviderid(profile.ProviderId);
  if (Userid() != profile.UserId) SetUserid(profile.UserId);
  if (Uid() != profile.ExternalId) SetUid(profile.ExternalId);
  // Unlike the fields above, an empty display name is not copied, so the current name survives.
  if (!profile.DisplayName.empty() && Name() != profile.DisplayName) SetName(profile.DisplayName);
  const std::string& deviceId = engine::Engine::Current().GetDevice().UniqueId();
  if (Deviceid() != deviceId) SetDeviceid(deviceId);
}

}  // namespace data
