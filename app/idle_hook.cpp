#include "app/idle_hook.h"

#include <QEvent>
#include <QGuiApplication>

namespace {
// The idle hook runs at display pace; presents are paced to the display anyway.
constexpr int IDLE_INTERVAL_MS = 16;
}  // namespace

IdleHook::IdleHook(std::function<bool()> onIdle) : onIdle(std::move(onIdle)) {
  timer.setInterval(IDLE_INTERVAL_MS);
  QObject::connect(&timer, &QTimer::timeout, this, [this] {
    if (!this->onIdle()) {
      wanted = false;
      timer.stop();
    }
  });
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { Follow(); });
}

void IdleHook::Start(QWindow* shown) {
  if (window) window->removeEventFilter(this);
  window = shown;
  // A minimize unexposes the window, though the game may still count as active then.
  if (window) window->installEventFilter(this);
  wanted = true;
  Follow();
}

bool IdleHook::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Expose) Follow();
  return false;
}

void IdleHook::Follow() {
  const bool exposed = window == nullptr || window->isExposed();
  if (wanted && exposed && QGuiApplication::applicationState() == Qt::ApplicationActive) {
    if (!timer.isActive()) timer.start();
  } else {
    timer.stop();
  }
}
