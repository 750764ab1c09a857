#include "platform/shell/minimize.h"

#include <QtWidgets/QWidget>

namespace shell {

void ShowMinimized(QWidget* window) {
  window->setWindowState(Qt::WindowMinimized);
  window->setVisible(true);
}

}  // namespace shell
