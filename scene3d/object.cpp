/*
 * Supplies the runtime class data that ties C3dObject to CObject.
 */
#include "scene3d/object.h"

IMPLEMENT_DYNAMIC(C3dObject, CObject)
