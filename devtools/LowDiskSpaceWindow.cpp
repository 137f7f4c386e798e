#include "devtools/LowDiskSpaceWindow.h"

#include "devtools/DebugUtils.h"

#include "engine/io/Paths.h"

#include <imgui.h>

#include <system_error>

namespace VumoDebug {

LowDiskSpaceWindow::Space LowDiskSpaceWindow::Read(const std::filesystem::path& folder) {
    Space s;
    std::error_code ec;
    std::filesystem::space_info info = std::filesystem::space(folder, ec);
    if (ec) return s;
    s.known = true;
    s.available = static_cast<std::int64_t>(info.available);
    s.capacity = static_cast<std::int64_t>(info.capacity);
    return s;
}

void LowDiskSpaceWindow::Draw(bool& open) {
    ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x - 310, 48), ImGuiCond_FirstUseEver); // below the tool bar
    ImGui::SetNextWindowSize(ImVec2(300, 110), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Disk Space###LowDiskSpace", &open, ImGuiWindowFlags_NoSavedSettings)) {
        Space s = Read(engine::Paths::persistentDataPath());
        if (!s.known) {
            ImGui::TextUnformatted("The free space could not be read");
        } else {
            ImGui::Text("Free: %s of %s", DebugUtils::ByteFormat(s.available).c_str(),
                        DebugUtils::ByteFormat(s.capacity).c_str());
            float used = s.capacity > 0 ? 1.0f - static_cast<float>(s.available) / static_cast<float>(s.capacity) : 0;
            ImGui::ProgressBar(used, ImVec2(-1, 0), "used");
            if (s.available < kLowBytes) ImGui::TextColored(ImVec4(1, 0.5f, 0.4f, 1), "Low disk space");
        }
    }
    {
        ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        WindowRect = engine::Rect(pos.x, pos.y, size.x, size.y);
    }
    ImGui::End();
}

} // namespace VumoDebug
