#include "engine/ui/DeveloperPages.h"

#include "engine/io/ProcessState.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct PageEntry {
    DeveloperPages::Page page;
    int window = 0;
};
struct PagesState {
    std::vector<PageEntry> entries;
    int nextId = 1;
    int revision = 0;
    bool hosted = false;
};
PagesState& PagesGlobals() {
    static auto* s = new PagesState();
    return *s;
}
} // namespace

int DeveloperPages::Add(std::string name, std::function<void()> body) {
    PagesState& s = PagesGlobals();
    int id = s.nextId++;
    PageEntry entry{{id, name, std::move(body)}, 0};
    // Without a host the page is a window of its own; the window asks again each frame, so a
    // host that comes later takes the page over at once.
    entry.window = DeveloperGui::AddWindow(name, [id] {
        if (PagesGlobals().hosted) return;
        int column = 0;
        for (const PageEntry& e : PagesGlobals().entries) {
            if (e.page.id != id) {
                ++column;
                continue;
            }
            std::function<void()> body = e.page.body;
            // Side by side at first, so no page starts hidden under another.
            float x = 16.0f + 376.0f * static_cast<float>(column);
            float width = ImGui::GetIO().DisplaySize.x;
            if (width > 400) x = std::fmod(x, width - 360.0f);
            ImGui::SetNextWindowPos(ImVec2(x, 16), ImGuiCond_FirstUseEver);
            ImGui::SetNextWindowSize(ImVec2(360, 480), ImGuiCond_FirstUseEver);
            if (ImGui::Begin(e.page.name.c_str()) && body) body();
            ImGui::End();
            return;
        }
    });
    s.entries.push_back(std::move(entry));
    ++s.revision;
    return id;
}

void DeveloperPages::Remove(int id) {
    PagesState& s = PagesGlobals();
    auto found = std::find_if(s.entries.begin(), s.entries.end(), [id](const PageEntry& e) { return e.page.id == id; });
    if (found == s.entries.end()) return;
    DeveloperGui::RemoveWindow(found->window);
    s.entries.erase(found);
    ++s.revision;
}

std::vector<DeveloperPages::Page> DeveloperPages::pages() {
    std::vector<Page> out;
    for (const PageEntry& e : PagesGlobals().entries) out.push_back(e.page);
    return out;
}

int DeveloperPages::revision() { return PagesGlobals().revision; }
void DeveloperPages::SetHosted(bool hosted) { PagesGlobals().hosted = hosted; }
bool DeveloperPages::hosted() { return PagesGlobals().hosted; }

namespace {
const bool kDeveloperPagesReset = ProcessState::Register(ProcessState::Stage::Services, "engine: developer pages", [] {
    // The developer GUI's own reset drops the pages' windows.
    PagesGlobals() = PagesState();
});
} // namespace

} // namespace engine
