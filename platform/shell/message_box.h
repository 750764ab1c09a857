#pragma once
// The game's message boxes: modal, captioned with the application title, with the buttons and
// icon of the type (MB_OK with MB_ICONINFORMATION, MB_ICONEXCLAMATION or no icon), above the
// full-screen window. Tests install a hook that records the boxes and answers them instead.
#include <functional>
#include <string>

#include "platform/core/message_types.h"
#include "platform/core/scoped_hook.h"

namespace shell {

constexpr const char* APP_TITLE = "Pivra";
constexpr int IDOK = 1;

struct MessageBoxCall {
  std::string caption;
  std::string text;
  unsigned type;
};
using MessageBoxHook = std::function<int(const MessageBoxCall&)>;
MessageBoxHook& MessageBoxHookSlot();
using ScopedMessageBoxHook = platform::ScopedHook<MessageBoxHook, &MessageBoxHookSlot>;

// Shows the box and returns when the player has closed it: IDOK (the only button), or what
// an installed hook answers.
int MessageBox(const std::string& text, unsigned type = MB_OK);

}  // namespace shell
