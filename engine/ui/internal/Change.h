// The step every layout setter starts with: store the new value only when it differs, and say
// whether it did, so that the setter marks the layout for rebuild only on a real change.
#pragma once

namespace engine::ui_internal {

template <class T>
bool Change(T& field, T v) {
    if (field == v) return false;
    field = v;
    return true;
}

} // namespace engine::ui_internal
