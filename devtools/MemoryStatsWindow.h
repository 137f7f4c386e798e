// MemoryStatsWindow: the overlay client "Memory Stats". Shows the allocator's and the process's
// memory figures, unloads unused assets on demand and allocates 1 MB test blocks to provoke
// memory pressure.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Math.h"

#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VumoDebug {

class DEVTOOLS_API MemoryStatsWindow {
public:
    struct Figures {
        std::int64_t totalAllocated = 0;  // heap bytes in use (malloc)
        std::int64_t totalReserved = 0;   // heap bytes taken from the system
        std::int64_t totalUnreserved = 0; // reserved and free
        std::int64_t usedHeapSize = 0;    // small-block heap in use
        std::int64_t processSize = 0;     // virtual size of the process
        std::int64_t residentSize = 0;    // resident memory of the process
    };
    static Figures ReadFigures();
    // The six rows as the window shows them, label and formatted value.
    static std::vector<std::pair<std::string, std::string>> Rows(const Figures& figures);

    void Allocate();
    void Release() { m_MemoryTestBuffer.clear(); }
    std::string TestMemoryText() const;
    bool IsUnloading() const { return m_UnloadingOp && !m_UnloadingOp->isDone(); }
    void UnloadUnusedAssets();
    // Ends a finished unload (logs its figure); called every frame.
    void OnFrame();

    void Draw(bool& open);
    // Where the window was drawn last (screen pixels): the overlay keeps the touches on it.
    engine::Rect WindowRect;

private:
    std::shared_ptr<engine::AsyncOperation> m_UnloadingOp;
    std::vector<std::vector<std::uint8_t>> m_MemoryTestBuffer;
};

} // namespace VumoDebug
