// AbstractMeshAnimatorLayer: layer names.
#include "framework/presentation/MeshAnimation/Mesh/AbstractMeshAnimatorLayer.h"

#include <cstdio>

namespace VumoMesh {

// Converts between layer indices and object names: 7 gives "L0007", which reads back as 7, while
// 10000 gives "L10000", whose five digits NameToIndex answers with -1.
std::string AbstractMeshAnimatorLayer::IndexToName(int index) {
    if (index < 0) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "L%04d", index);
    return buf;
}

int AbstractMeshAnimatorLayer::NameToIndex(const std::string& name) {
    if (name.size() != 5 || name[0] != 'L') return -1;
    int value = 0;
    for (size_t i = 1; i < 5; ++i) {
        char c = name[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace VumoMesh
