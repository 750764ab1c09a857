/*
 * Supplies the run-time class information the header declares, with C3dObject as base.
 */
#include "scene3d/visual.h"

IMPLEMENT_DYNAMIC(C3dVisual, C3dObject)
