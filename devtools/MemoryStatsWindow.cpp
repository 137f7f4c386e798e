#include "devtools/MemoryStatsWindow.h"

#include "devtools/DebugUtils.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <imgui.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace VumoDebug {

MemoryStatsWindow::Figures MemoryStatsWindow::ReadFigures() {
    Figures f;
    struct mallinfo2 info = mallinfo2();
    f.usedHeapSize = static_cast<std::int64_t>(info.uordblks);
    f.totalAllocated = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    f.totalReserved = static_cast<std::int64_t>(info.arena + info.hblkhd);
    f.totalUnreserved = static_cast<std::int64_t>(info.fordblks);
    // /proc/self/statm: total and resident pages of the process.
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long long size = 0, resident = 0;
        if (std::fscanf(statm, "%lld %lld", &size, &resident) == 2) {
            long page = sysconf(_SC_PAGESIZE);
            f.processSize = size * page;
            f.residentSize = resident * page;
        }
        std::fclose(statm);
    }
    return f;
}

std::vector<std::pair<std::string, std::string>> MemoryStatsWindow::Rows(const Figures& f) {
    return {{"Total Allocated", DebugUtils::ByteFormat(f.totalAllocated)},
            {"Total Reserved", DebugUtils::ByteFormat(f.totalReserved)},
            {"Total Unreserved", DebugUtils::ByteFormat(f.totalUnreserved)},
            {"Used Heap Size", DebugUtils::ByteFormat(f.usedHeapSize)},
            {"Process Size", DebugUtils::ByteFormat(f.processSize)},
            {"Resident Size", DebugUtils::ByteFormat(f.residentSize)}};
}

void MemoryStatsWindow::Allocate() {
    // Touched, so the block is resident and shows in the process's figures.
    m_MemoryTestBuffer.emplace_back(1024 * 1024, static_cast<std::uint8_t>(0x5A));
}

std::string MemoryStatsWindow::TestMemoryText() const {
    return DebugUtils::ByteFormat(static_cast<std::int64_t>(m_MemoryTestBuffer.size()) * 1048576);
}

void MemoryStatsWindow::UnloadUnusedAssets() {
    if (IsUnloading()) return;
    engine::Debug::Log("UnloadUnusedAssets: start: " + DebugUtils::ByteFormat(ReadFigures().totalAllocated));
    m_UnloadingOp = engine::Resources::UnloadUnusedAssets();
}

void MemoryStatsWindow::OnFrame() {
    if (!m_UnloadingOp || !m_UnloadingOp->isDone()) return;
    m_UnloadingOp.reset();
    engine::Debug::Log("UnloadUnusedAssets: complete: " + DebugUtils::ByteFormat(ReadFigures().totalAllocated));
}

void MemoryStatsWindow::Draw(bool& open) {
    ImGui::SetNextWindowPos(ImVec2(10, ImGui::GetIO().DisplaySize.y - 240), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 230), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Memory###MemoryStats", &open, ImGuiWindowFlags_NoSavedSettings)) {
        for (const auto& [label, value] : Rows(ReadFigures())) {
            ImGui::TextUnformatted(label.c_str());
            ImGui::SameLine(130);
            ImGui::TextUnformatted(value.c_str());
        }
        ImGui::BeginDisabled(IsUnloading());
        if (ImGui::Button("UnloadUnusedAssets")) UnloadUnusedAssets();
        ImGui::EndDisabled();
        ImGui::Separator();
        ImGui::Text("Test Memory (approx)");
        ImGui::SameLine(160);
        ImGui::TextUnformatted(TestMemoryText().c_str());
        if (ImGui::Button("Allocate")) Allocate();
        ImGui::SameLine();
        if (ImGui::Button("Release")) Release();
    }
    {
        ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        WindowRect = engine::Rect(pos.x, pos.y, size.x, size.y);
    }
    ImGui::End();
}

} // namespace VumoDebug
