#pragma once
// A clipper: the window a surface's blits are confined to. Our window handle is a QWidget.
#include <QPointer>
#include <QWidget>

#include "platform/dd/object.h"
#include "platform/dd/types.h"

namespace dd {

class Clipper final : public Object {
 public:
  // Flags must be 0. A null widget unbinds the clipper.
  HRESULT SetHWnd(DWORD flags, QWidget* window);
  HRESULT GetHWnd(QWidget** out) const;

  // The bound widget, or null once it has been destroyed.
  QWidget* Window() const { return window.data(); }

 private:
  friend class DirectDraw;
  explicit Clipper(Driver* driver) : Object(Kind::Clipper, driver) {}
  ~Clipper() override = default;

  QPointer<QWidget> window;
};

}  // namespace dd
