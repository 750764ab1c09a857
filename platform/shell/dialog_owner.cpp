#include "platform/shell/dialog_owner.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace shell {
namespace {

bool StaysOnTop(const QWidget* w) {
  return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Raises and activates the dialog each time it shows; the window manager may otherwise leave
// the keyboard with the full-screen window.
class RaiseOnShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* widget = static_cast<QWidget*>(watched);
      widget->raise();
      widget->activateWindow();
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
    if (StaysOnTop(w)) return w;
    if (!fallback) fallback = w;
  }
  return fallback;
}

void PrepareModal(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  if (QWidget* owner = dialog.parentWidget(); owner && StaysOnTop(owner->window()))
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.installEventFilter(new RaiseOnShow(&dialog));
}

}  // namespace shell
