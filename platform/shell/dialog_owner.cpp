#include "platform/shell/dialog_owner.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include "platform/shell/window_focus.h"

namespace shell {
namespace {

// Raises the dialog each time it shows and sees that it gets the keyboard; a window manager may
// otherwise leave the keyboard with the full-screen window. As it hides, the keyboard goes back
// to the window it belongs to, so the next key works without a click.
class RaiseOnShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
      widget->raise();
      GiveKeyboardFocus(widget);
    } else if (event->type() == QEvent::Hide) {
      HandKeyboardBack(widget);
    }
    return false;
  }
};

}  // namespace

QWidget* DialogOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  QWidget* fallback = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
    if (w->isFullScreen()) return w;
    if (!fallback) fallback = w;
  }
  return fallback;
}

void PrepareModal(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  KeepKeyboardWithModals();
  dialog.installEventFilter(new RaiseOnShow(&dialog));
}

}  // namespace shell
