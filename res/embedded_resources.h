// The pictures built into the executable, by resource name.
#pragma once

#include "platform/platform.h"

extern const ResourceEntry embedded_resources[];
extern const int embedded_resource_count;
