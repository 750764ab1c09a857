/*
 * Supplies the runtime class records that the header's DECLARE_DYNAMIC lines call for.
 */
#include "scene3d/declared.h"

IMPLEMENT_DYNAMIC(C3dImage, C3dVisual)
IMPLEMENT_DYNAMIC(C3dTexture, C3dVisual)
IMPLEMENT_DYNAMIC(C3dWrap, C3dObject)
IMPLEMENT_DYNAMIC(C3dChromeWrap, C3dWrap)
