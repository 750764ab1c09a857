#pragma once
// A 4x4 matrix of doubles, built up with Rotate and handed to frames as a transform.
// Points are row vectors multiplied on the left, as the engine's frame transforms expect.
#include "platform/rm/types.h"
#include "scene3d/object.h"

class C3dMatrix : public C3dObject {
 public:
  double m[4][4];

  // The identity.
  C3dMatrix();
  // Sixteen elements in row order: the first four are row 0.
  C3dMatrix(double m00, double m01, double m02, double m03, double m10, double m11, double m12,
            double m13, double m20, double m21, double m22, double m23, double m30, double m31,
            double m32, double m33);
  C3dMatrix(const C3dMatrix&) = default;
  C3dMatrix& operator=(const C3dMatrix& other);

  C3dMatrix& operator*=(const C3dMatrix& b);

  // receiver := receiver * Rx(ax) * Ry(ay) * Rz(az), angles in degrees.
  void Rotate(double ax, double ay, double az);

  rm::D3DRMMATRIX4D ToD3DMatrix() const;
};

C3dMatrix operator*(const C3dMatrix& a, const C3dMatrix& b);
