/*
 * Copies ranges of colours into and out of the 256-entry table after one shared check, so a
 * refused call copies nothing.
 */
#include "platform/dd/palette.h"

#include <algorithm>

namespace dd {
namespace {

HRESULT CheckRange(DWORD flags, DWORD start, DWORD count, const void* entries) {
  if (!entries) return E_POINTER;
  // Subtracting avoids the unsigned wraparound that start + count could have. Start 256 with count
  // 0 passes as an empty range.
  if (flags != 0 || start > 256 || count > 256 - start) return DDERR_INVALIDPARAMS;
  return S_OK;
}

}  // namespace

HRESULT Palette::GetEntries(DWORD flags, DWORD start, DWORD count, PALETTEENTRY* out) const {
  HRESULT hr = CheckRange(flags, start, count, out);
  if (SUCCEEDED(hr)) std::copy_n(entries + start, count, out);
  return hr;
}

HRESULT Palette::SetEntries(DWORD flags, DWORD start, DWORD count, const PALETTEENTRY* in) {
  HRESULT hr = CheckRange(flags, start, count, in);
  if (SUCCEEDED(hr)) std::copy_n(in, count, entries + start);
  return hr;
}

HRESULT Palette::GetCaps(DWORD* out) const {
  if (!out) return E_POINTER;
  *out = caps;
  return S_OK;
}

}  // namespace dd
