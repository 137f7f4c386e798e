// The parents area: what the library registers, in the order it is registered.
#include "parents_area/RegisterParentsArea.h"

void RegisterParentsArea() {}
