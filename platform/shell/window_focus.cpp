#include "platform/shell/window_focus.h"

#include <xcb/xcb.h>

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdint>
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

// While a modal dialog is open, the keyboard given to a window it blocks goes on to the dialog,
// and the keys that reach such a window meanwhile go to the dialog too. Qt asks the window
// manager to activate the dialog then; sway's ignores the request and gives the keyboard to the
// full-screen window each time it takes it back from a pop-up (the file dialog's completion
// list), so letters of a typed file name would be lost.
class ModalKeepsKeyboard : public QObject, public QAbstractNativeEventFilter {
 public:
  using QObject::QObject;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_FOCUS_IN) {
      auto* focusIn = reinterpret_cast<xcb_focus_in_event_t*>(event);
      if (focusIn->mode != XCB_NOTIFY_MODE_NORMAL || focusIn->detail == XCB_NOTIFY_DETAIL_POINTER) {
        return false;
      }
      QWidget* modal = BlockingModal(focusIn->event);
      if (modal == nullptr) return false;
      SetInputFocus(modal);
      // Qt would make the blocked window its focus window, and drop the keys that follow.
      return true;
    }
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
      auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
      if (QWidget* modal = BlockingModal(key->event)) {
        key->event = static_cast<xcb_window_t>(modal->winId());
      }
    }
    return false;
  }

 private:
  // The open modal dialog, when `x11Window` is another visible top-level window of the game.
  static QWidget* BlockingModal(xcb_window_t x11Window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != modal && window->isVisible() &&
          static_cast<xcb_window_t>(window->winId()) == x11Window) {
        return modal;
      }
    }
    return nullptr;
  }
};

}  // namespace

void KeepKeyboardWithModals() {
  const QString name = QStringLiteral("pivra-modal-keeps-keyboard");
  if (X11Connection() == nullptr ||
      qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  auto* filter = new ModalKeepsKeyboard(qApp);
  filter->setObjectName(name);
  qApp->installNativeEventFilter(filter);
}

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
