// The tool bar's animal icons from its real template: one per animal kind on the strips, each
// hopping when the animal registry spawns one of its kind (and no other), settling in 0.3 s, and
// no longer listening once it is gone.
#include "games/nature/gui/BottomBar.h"
#include "games/nature/gui/GuiTemplates.h"

#include "games/nature/ecosystem/AnimalController.h"

#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Gui {
namespace {

class AnimalIcons : public Feldra::testing::FeldraBundleFixture {};

TEST_F(AnimalIcons, AnIconHopsWhenItsKindArrivesAndSettles) {
    auto animals = engine::GameObject::Create("AnimalController")->AddComponent<Nature::AnimalController>();
    auto bar = BuildOverWorldToolBar();
    bar->SetActive(true);
    Frames(2);
    auto icons = bar->GetComponentsInChildren<AnimalIcon>(true);
    ASSERT_EQ(icons.size(), 7u);
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->Animal, static_cast<int>(i)) << "in the kinds' order";
    const auto rest = [&](int kind) { return icons[static_cast<size_t>(kind)]->transform()->localPosition().y; };
    std::vector<float> before;
    for (int kind = 0; kind < 7; ++kind) before.push_back(rest(kind));
    const int hare = static_cast<int>(AnimalCategory::Hare);
    animals->OnAnimalSpawned.Invoke(AnimalCategory::Hare);
    Frames(6);
    for (int kind = 0; kind < 7; ++kind) {
        if (kind == hare) EXPECT_GT(rest(kind), before[static_cast<size_t>(kind)] + 0.05f) << "the hare's icon is up";
        else EXPECT_FLOAT_EQ(rest(kind), before[static_cast<size_t>(kind)]) << kind;
    }
    Frames(20);
    EXPECT_NEAR(rest(hare), before[static_cast<size_t>(hare)], 1e-4f) << "settled after 0.3 s";
    const size_t listening = animals->OnAnimalSpawned.Count();
    engine::Object::Destroy(bar);
    Frames(1);
    EXPECT_EQ(animals->OnAnimalSpawned.Count(), listening - 7) << "the icons stop listening as they go";
}

} // namespace
} // namespace Feldra::Runtime::Gui
