/*
 * Stores and returns a window binding without owning the widget.
 */
#include "platform/dd/clipper.h"

namespace dd {

HRESULT Clipper::SetHWnd(DWORD flags, QWidget* newWindow) {
  if (flags != 0) return DDERR_INVALIDPARAMS;
  window = newWindow;
  return S_OK;
}

HRESULT Clipper::GetHWnd(QWidget** out) const {
  if (!out) return E_POINTER;
  *out = window.data();
  // On DDERR_NOHWND *out has already been set to null.
  return *out ? S_OK : DDERR_NOHWND;
}

}  // namespace dd
