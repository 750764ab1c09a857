/*
 * Shows a modal Qt box for a Windows-style type value, or returns an installed hook's answer
 * instead.
 */
#include "platform/shell/message_box.h"

#include <QtWidgets/QMessageBox>

#include "platform/shell/dialog_owner.h"

namespace shell {
namespace {

constexpr unsigned MB_ICONMASK = 0xF0;

QMessageBox::Icon IconOf(unsigned type) {
  // Only bits 4 to 7 choose the icon: 0x41 is looked up as 0x40.
  switch (type & MB_ICONMASK) {
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

MessageBoxHook& MessageBoxHookSlot() {
  static MessageBoxHook hook;
  return hook;
}

int MessageBox(const std::string& text, unsigned type) {
  if (MessageBoxHookSlot()) return MessageBoxHookSlot()(MessageBoxCall{APP_TITLE, text, type});
  // Every box the game shows has the one OK button.
  QMessageBox box(IconOf(type), QString::fromUtf8(APP_TITLE), QString::fromStdString(text),
                  QMessageBox::Ok, DialogOwner());
  // Left to itself, Qt guesses the format and would render text that looks like HTML.
  box.setTextFormat(Qt::PlainText);
  PrepareModal(box);
  box.exec();
  // The result of exec is not used, so closing the box with Escape also gives IDOK.
  return IDOK;
}

}  // namespace shell
