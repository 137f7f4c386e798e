// The developer's food readout (see the header).
#include "games/cooking/food/FoodCounter.h"

#include "games/cooking/food/FoodController.h"

#include "engine/input/Screen.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <cstdio>
#include <set>

namespace Brasko {

// Refreshes the food tallies on each physics step and prints them from a developer window that
// exists between OnEnable and OnDisable. Text never counts by itself; it formats what the last
// Count left in the fields. With no controller, Count returns before the reset, so the previous
// numbers stay.
void FoodCounter::Count() {
    auto fc = FoodController::Instance();
    if (!fc) return;
    std::set<int> origins;
    foodObjects = foodInstances = 0;
    foodNumber = 0.0f;
    for (const auto& f : fc->GetActiveFood()) {
        if (!f) continue;
        // The origin is noted before the object test, so food without an object still adds to the
        // origins but to no other tally.
        origins.insert(f->OriginInstanceID);
        if (!f->Object) continue;
        ++foodObjects;
        const int n = f->RootCountInstances();
        foodInstances += n;
        // A single piece and a tree of 3 together give 1 + 1.5 = 2.5.
        foodNumber += n <= 1 ? 1.0f : static_cast<float>(n) / 2.0f;
    }
    foodOrigins = static_cast<int>(origins.size());
    totalRealFood = foodInstances + (trayFoodCount ? trayFoodCount() : 0);
}

void FoodCounter::FixedUpdate() { Count(); }

std::string FoodCounter::Text() const {
    char magic[32];
    std::snprintf(magic, sizeof magic, "%g", foodNumber);
    return std::to_string(foodInstances) + " food instances\n" + std::to_string(foodOrigins) + " food orgins\n" +
           std::to_string(foodObjects) + " food objects \n" + magic + " food magic number\n" +
           std::to_string(totalRealFood) + " total REAL food\n";
}

void FoodCounter::OnEnable() {
    // The index doubles as the registered flag, so a repeated enable adds no second window.
    if (m_Window >= 0) return;
    m_Window = engine::DeveloperGui::AddWindow("Kitchen food counter", [this] {
        ImDrawList* list = ImGui::GetForegroundDrawList();
        if (!list) return;
        const std::string text = Text();
        const float right = static_cast<float>(engine::Screen::width()) - 10.0f;
        // Right-aligned by its measured width: on a 1920 wide screen, text 200 wide starts at
        // 1710.
        list->AddText(ImVec2(right - ImGui::CalcTextSize(text.c_str()).x, 30.0f), IM_COL32(255, 0, 0, 255),
                      text.c_str());
    });
}

void FoodCounter::OnDisable() {
    if (m_Window < 0) return;
    engine::DeveloperGui::RemoveWindow(m_Window);
    m_Window = -1;
}

} // namespace Brasko
