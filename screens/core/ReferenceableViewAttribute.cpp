/*
 * Keeps one process-wide list of marked view types; the first mark of a type fixes its optional
 * flag.
 */
#include "screens/core/ReferenceableViewAttribute.h"

namespace VumoStore {

namespace {
std::vector<ReferenceableViewAttribute::MarkedType>& Marks() {
    // Built on first use, so statics in other files can mark types in any initialization order.
    static auto* marks = new std::vector<ReferenceableViewAttribute::MarkedType>();
    return *marks;
}
} // namespace

const std::vector<ReferenceableViewAttribute::MarkedType>& ReferenceableViewAttribute::MarkedTypes() { return Marks(); }

void ReferenceableViewAttribute::Add(const engine::Type& type, bool isOptional) {
    for (const auto& m : Marks())
        if (*m.type == type) return;
    Marks().push_back({&type, isOptional});
}

} // namespace VumoStore
