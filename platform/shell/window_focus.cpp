#include "platform/shell/window_focus.h"

#include <xcb/xcb.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <memory>
#include <optional>

namespace shell {
namespace {

constexpr int POLL_MS = 20;
// How long the window manager has to focus a shown window by itself, then to grant the request.
constexpr qint64 WINDOW_MANAGER_MS = 150;
constexpr qint64 REQUEST_MS = 450;
constexpr qint64 GIVE_UP_MS = 1500;

xcb_connection_t* X11Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The X window that has the keyboard; none when the server does not answer.
std::optional<xcb_window_t> InputFocus(xcb_connection_t* connection) {
  std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  if (!focus) return std::nullopt;
  return focus->focus;
}

// On X the server says, not Qt: Qt may count a modal dialog as focused before any focus came.
bool HasKeyboard(QWidget* window) {
  if (xcb_connection_t* connection = X11Connection()) {
    return InputFocus(connection) == static_cast<xcb_window_t>(window->winId());
  }
  QWindow* handle = window->windowHandle();
  return handle != nullptr && QGuiApplication::focusWindow() == handle;
}

void SetInputFocus(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                      static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
  xcb_flush(connection);
}

class FocusWatch : public QObject {
 public:
  explicit FocusWatch(QWidget* window) : QObject(window), window(window) {
    setObjectName(QStringLiteral("pivra-focus-watch"));
    QObject::connect(&timer, &QTimer::timeout, this, [this] { Step(); });
    timer.start(POLL_MS);
  }

 private:
  void Step() {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    // A dialog opened meanwhile keeps the keyboard from the window behind it.
    QWidget* modal = QApplication::activeModalWidget();
    const bool covered = modal != nullptr && window && modal != window.data();
    if (!window || !window->isVisible() || covered || HasKeyboard(window) ||
        age.elapsed() > GIVE_UP_MS) {
      deleteLater();
      timer.stop();
      return;
    }
    if (handle == nullptr || !handle->isExposed()) return;
    if (!exposed.isValid()) exposed.start();
    if (!asked && exposed.elapsed() >= WINDOW_MANAGER_MS) {
      asked = true;
      window->activateWindow();
    } else if (asked && !forced && exposed.elapsed() >= REQUEST_MS) {
      forced = true;
      SetInputFocus(window);
    }
  }

  QPointer<QWidget> window;
  QTimer timer;
  QElapsedTimer age{[] {
    QElapsedTimer t;
    t.start();
    return t;
  }()};
  QElapsedTimer exposed;
  bool asked = false;
  bool forced = false;
};

}  // namespace

void HandKeyboardBack(QWidget* dialog) {
  xcb_connection_t* connection = X11Connection();
  QWidget* parent = dialog->parentWidget();
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  if (connection == nullptr || owner == nullptr || !owner->isVisible()) return;
  // Another dialog still open over the owner takes the keyboard itself.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != owner) return;
  // The dialog is unmapped by now, so the server has let the keyboard fall back to the root,
  // the pointer's window (PointerRoot) or nothing; a focus anywhere else was given by the
  // window manager or another program, and is left alone.
  const std::optional<xcb_window_t> focus = InputFocus(connection);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  if (!focus || (*focus != XCB_NONE && *focus != XCB_INPUT_FOCUS_POINTER_ROOT && *focus != root)) {
    return;
  }
  SetInputFocus(owner);
}

void GiveKeyboardFocus(QWidget* window) {
  if (window == nullptr) return;
  delete window->findChild<FocusWatch*>(QStringLiteral("pivra-focus-watch"),
                                        Qt::FindDirectChildrenOnly);
  new FocusWatch(window);
}

}  // namespace shell
