#pragma once
// The whole public interface of the retained-mode engine.
#include "platform/rm/array.h"
#include "platform/rm/device.h"
#include "platform/rm/engine.h"
#include "platform/rm/frame.h"
#include "platform/rm/light.h"
#include "platform/rm/mesh_builder.h"
#include "platform/rm/object.h"
#include "platform/rm/picked_array.h"
#include "platform/rm/types.h"
#include "platform/rm/viewport.h"
#include "platform/rm/visual.h"
