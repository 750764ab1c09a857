#pragma once
// A 256-colour palette for 8-bit surfaces. Its entries stay at one address for its whole life,
// so an 8-bit render target can point at them and see every change.
#include "platform/dd/object.h"
#include "platform/dd/types.h"

namespace dd {

class Palette final : public Object {
 public:
  // Flags must be 0; start + count must stay within the 256 entries.
  HRESULT GetEntries(DWORD flags, DWORD start, DWORD count, PALETTEENTRY* out) const;
  HRESULT SetEntries(DWORD flags, DWORD start, DWORD count, const PALETTEENTRY* entries);
  HRESULT GetCaps(DWORD* out) const;

  const PALETTEENTRY* Entries() const { return entries; }

 private:
  friend class DirectDraw;
  Palette(Driver* driver, DWORD caps) : Object(Kind::Palette, driver), caps(caps) {}
  ~Palette() override = default;

  DWORD caps;
  PALETTEENTRY entries[256] = {};
};

}  // namespace dd
