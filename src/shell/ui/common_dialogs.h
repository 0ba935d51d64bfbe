#pragma once
// The message box and the tips that every screen opens. A message or title that is a text key is translated.
#include <functional>
#include <string>

namespace shell {

class MsgBoxDialog;

MsgBoxDialog* CreateMsgBoxDialog(const std::string& msg, std::function<void(bool)> cBack = nullptr,
                                 bool isTwoBtn = false, const std::string& title = {});
void ShowMsgTip(const std::string& msg);
void ShowTipView(const std::string& languageKey);

}  // namespace shell
