/*
 * Registers an account port that reads the token from the records at each call, and creates the
 * listener for fetched saves.
 */
#include "data/sync/install_sync.h"

#include "data/db.h"
#include "data/records/account.h"
#include "data/sync/login_finish_listen.h"
#include "engine/services.h"
#include "foundation/ports/account_port.h"

namespace data {
namespace {

class StoredAccount final : public foundation::AccountPort {
 public:
  std::string Token() const override { return DB::Account().Token(); }
};

}  // namespace

void InstallSync() {
  engine::Provide<foundation::AccountPort>(std::make_unique<StoredAccount>());
  // The call is made for its effect alone: the listener's Init subscribes it to the sign-in
  // message.
  LoginFinishListen::Instance();
}

}  // namespace data
