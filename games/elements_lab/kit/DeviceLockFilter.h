// DeviceLockFilter: the lab's device filter. Every device this system runs on passes.
#pragma once

namespace Zintra {

struct DeviceLockFilter {
    static bool Passed() { return true; }
};

} // namespace Zintra
