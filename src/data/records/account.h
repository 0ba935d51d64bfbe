#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_ACCOUNT_FIELDS(F)                                                 \
  F(VALUE, std::string, name, Name, "", Save, Remote)                          \
  F(VALUE, std::string, email, Email, "", Save, Remote)                        \
  F(VALUE, std::string, photoUrl, PhotoUrl, "", Save, Remote)                  \
  F(VALUE, std::string, providerid, Providerid, "", Save, Remote)              \
  F(VALUE, std::string, uid, Uid, "", Save, Remote)                            \
  F(VALUE, std::string, userid, Userid, "", Save, Remote)                      \
  F(VALUE, std::string, deviceid, Deviceid, "", Save, Remote)                  \
  F(VALUE, std::string, token, Token, "", Permanent, Local) /* never log it */ \
  F(VALUE, std::string, loginPlatform, LoginPlatform, "", Permanent, Local)    \
  F(VALUE, std::string, defaultName, DefaultName, "", Save, Local)             \
  F(VALUE, int, backgroundIndex, BackgroundIndex, 1, Permanent, Local)         \
  F(VALUE, int, popLoginTimes, PopLoginTimes, 0, Save, Local)                  \
  F(VALUE, bool, isPopLoginBox, IsPopLoginBox, true, Save, Local)              \
  F(VALUE, bool, isEditorName, IsEditorName, false, Save, Remote)              \
  F(VALUE, int, rankNameOpen, RankNameOpen, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(IAccount, DATA_ACCOUNT_FIELDS);

// The player's identity and account-level interface states.
class Account final : public IAccount {
 public:
  static constexpr const char* USERINVALIDNAME = "Player";

  // The name to show: the chosen one, else (or when the service would refuse it) a default that is made once.
  std::string GetName();
  // A name was chosen that the service refuses even as the requests send it (without control characters, cut to
  // its length), such as one of only blanks: the player is asked for another, free.
  bool HasRefusedName();
  // Copies the current sign-in data, if any, into the record.
  void RefreshAccount();
};

}  // namespace data
