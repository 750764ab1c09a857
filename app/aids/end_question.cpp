/*
 * Asks yes-or-no questions, through a hook when one is set and a message box otherwise. MayEndGame
 * puts the aid's condition in front of AskYesNo.
 */
#include "app/aids/end_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/aids/aid_settings.h"
#include "game/rules/playable.h"
#include "platform/shell/dialog_owner.h"
#include "platform/shell/message_box.h"

QuestionHook& QuestionHookSlot() {
  // Created on first use and returned by reference, so a caller can install or clear the hook in
  // place.
  static QuestionHook hook;
  return hook;
}

bool AskYesNo(const std::string& text) {
  if (QuestionHookSlot()) return QuestionHookSlot()(text);
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(shell::APP_TITLE),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  shell::DialogOwner());
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  shell::PrepareModal(box);
  // Any result other than Yes, such as closing the box, counts as No.
  return box.exec() == QMessageBox::Yes;
}

bool MayEndGame() {
  if (!g_aids.askBeforeEnd || !GameInProgress()) return true;
  return AskYesNo(
      QCoreApplication::translate("EndQuestion", "End the game in progress?").toStdString());
}
