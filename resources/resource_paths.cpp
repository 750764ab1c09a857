// The resource paths are constants in the header; this file gives the library its archive.
#include "resources/resource_paths.h"
