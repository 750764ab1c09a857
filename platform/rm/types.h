#pragma once
// Plain value records of the retained-mode engine, shared with the layers above it.
#include <cstdint>

namespace rm {

using D3DVALUE = float;

struct D3DVECTOR {
  D3DVALUE x, y, z;
};

// A 4x4 transform, row vectors multiplied on the left: element [r][c].
struct D3DRMMATRIX4D {
  D3DVALUE m[4][4];
  D3DVALUE* operator[](int row) { return m[row]; }
  const D3DVALUE* operator[](int row) const { return m[row]; }
};

// Packed colour 0xAARRGGBB.
using D3DCOLOR = std::uint32_t;

// How AddTransform combines a matrix with a frame's local transform.
enum D3DRMCOMBINETYPE : int {
  D3DRMCOMBINE_REPLACE = 0,
  D3DRMCOMBINE_BEFORE = 1,
  D3DRMCOMBINE_AFTER = 2,
};

}  // namespace rm
