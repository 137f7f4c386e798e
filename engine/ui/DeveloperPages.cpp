#include "engine/ui/DeveloperPages.h"

#include "engine/io/ProcessState.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct Entry {
    DeveloperPages::Page page;
    int window = 0;
};
struct State {
    std::vector<Entry> entries;
    int nextId = 1;
    int revision = 0;
    bool hosted = false;
};
State& S() {
    static auto* s = new State();
    return *s;
}
} // namespace

int DeveloperPages::Add(std::string name, std::function<void()> body) {
    State& s = S();
    int id = s.nextId++;
    Entry entry{{id, name, std::move(body)}, 0};
    // Without a host the page is a window of its own; the window asks again each frame, so a
    // host that comes later takes the page over at once.
    entry.window = DeveloperGui::AddWindow(name, [id] {
        if (S().hosted) return;
        int column = 0;
        for (const Entry& e : S().entries) {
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
    State& s = S();
    auto found = std::find_if(s.entries.begin(), s.entries.end(), [id](const Entry& e) { return e.page.id == id; });
    if (found == s.entries.end()) return;
    DeveloperGui::RemoveWindow(found->window);
    s.entries.erase(found);
    ++s.revision;
}

std::vector<DeveloperPages::Page> DeveloperPages::pages() {
    std::vector<Page> out;
    for (const Entry& e : S().entries) out.push_back(e.page);
    return out;
}

int DeveloperPages::revision() { return S().revision; }
void DeveloperPages::SetHosted(bool hosted) { S().hosted = hosted; }
bool DeveloperPages::hosted() { return S().hosted; }

namespace {
const bool kProcessStateReset = ProcessState::Register(ProcessState::Stage::Services, "engine: developer pages", [] {
    // The developer GUI's own reset drops the pages' windows.
    S() = State();
});
} // namespace

} // namespace engine
