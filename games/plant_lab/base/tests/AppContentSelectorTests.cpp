// Edition selection in this build (edition 4): the build tools' symbol lists, the pick of the
// edition's content, the build tools' round trip over a selector's entries, and the components
// that switch objects off or change their mesh by edition, on real scene objects.
#include "games/plant_lab/base/AppContentSelector.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using Edition = AppContentSelectorEnum;

// An empty second kind of content beside GlobalAppContent, so that content<T>() can be asked for
// one type while the matching edition's entry is of the other.
class SnippetContent : public AppContent {};

using AppContentSelectorTest = engine::testing::EngineFixture;

TEST_F(AppContentSelectorTest, TheBuildIsTheUpdateEditionAndSymbolListsNameTheLongestMatch) {
    EXPECT_EQ(AppContentSelector::GetAppContentType(), Edition::GRUVIO_UPDATE);
    struct Case {
        const char* symbols;
        Edition expected;
    };
    // GRUVIO is also the beginning of the other two names, so the Halloween row shows that the
    // longer name is not taken for the short one. The empty list and OTHER_GAME name no edition
    // and give the same one as the build.
    const Case cases[] = {
        {"", Edition::GRUVIO_UPDATE},
        {"DEBUG;GRUVIO_HALLOWEEN;FAST", Edition::GRUVIO_HALLOWEEN},
        {"GRUVIO", Edition::GRUVIO},
        {"GRUVIO;GRUVIO_UPDATE", Edition::GRUVIO_UPDATE},
        {"GRUVIO_HALLOWEEN;GRUVIO_UPDATE", Edition::GRUVIO_UPDATE},
        {"OTHER_GAME", Edition::GRUVIO_UPDATE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppContentSelector::DefineSymbolsToAppContentType(c.symbols), c.expected) << c.symbols;
}

TEST_F(AppContentSelectorTest, ContentIsTheBuildsEditionsEntryOfTheAskedKind) {
    auto go = engine::GameObject::Create("selector");
    auto selector = go->AddComponent<AppContentSelector>();
    // Makes one entry on an object of its own, named after its edition. Both branches are
    // converted to Ref<AppContent> because the conditional needs one common type.
    auto add = [&](Edition e, bool snippet) -> engine::Ref<AppContent> {
        auto holder = engine::GameObject::Create(ToString(e));
        engine::Ref<AppContent> c = snippet ? engine::Ref<AppContent>(holder->AddComponent<SnippetContent>())
                                            : engine::Ref<AppContent>(holder->AddComponent<GlobalAppContent>());
        c->contentType = e;
        return c;
    };
    selector->contents = {add(Edition::GRUVIO, true), add(Edition::GRUVIO_HALLOWEEN, true)};
    // Neither entry is of the build's edition, so the result is empty. It is asked twice so that a
    // repeated miss is covered too, and the lookup after the push_back shows that a miss is not
    // remembered.
    for (int call = 0; call < 2; ++call) EXPECT_FALSE(selector->content<SnippetContent>()) << "call " << call;
    auto update = add(Edition::GRUVIO_UPDATE, true);
    selector->contents.push_back(update);
    EXPECT_EQ(selector->content<SnippetContent>().get(), update.get()) << "found once it is there";
    EXPECT_FALSE(selector->content<GlobalAppContent>()) << "an entry of another kind is none";

    // The build tools' round trip: the other editions' entries out, one shorter, and back in order.
    auto removed = selector->NullifyContent(Edition::GRUVIO_UPDATE);
    // The list was GRUVIO, GRUVIO_HALLOWEEN, GRUVIO_UPDATE. The first two are handed back and
    // their slots emptied in place, so the kept entry is still found at index 2.
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(ToString(removed[0]->contentType), std::string("GRUVIO"));
    EXPECT_TRUE(selector->contents[0].IsNull());
    EXPECT_EQ(selector->contents[2].get(), update.get());
    // The returned entries go back into the emptied slots in list order, so the caller has to keep
    // the order NullifyContent gave.
    selector->RestoreContent(removed);
    EXPECT_EQ(selector->contents[0].get(), removed[0].get());
    EXPECT_EQ(selector->contents[1].get(), removed[1].get());
    // With no entry of the kept edition, every entry comes back instead of one being lost.
    selector->contents = {add(Edition::GRUVIO, false), add(Edition::GRUVIO_HALLOWEEN, false)};
    // Two entries in and two out, while the three entries above also gave two.
    EXPECT_EQ(selector->NullifyContent(Edition::GRUVIO_UPDATE).size(), 2u);
}

TEST_F(AppContentSelectorTest, DisablersAndMeshChangersActByTheEditionMask) {
    struct Case {
        int mask;
        bool staysActive;
    };
    // The build's edition is 4, and the object stays on when the mask has that bit: 5 is 4 + 1 and
    // keeps it, 3 is 2 + 1 and does not, and 0 names no edition at all.
    for (const Case& c : {Case{5, true}, Case{3, false}, Case{4, true}, Case{0, false}}) {
        // Made on an inactive object, so that it wakes with its mask set.
        auto go = engine::GameObject::Create("content");
        go->SetActive(false);
        go->AddComponent<AppContentSelectorGODisabler>()->contentWhenEnabled = c.mask;
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), c.staysActive) << "mask " << c.mask;
    }
    auto original = engine::MakeRef<engine::Mesh>();
    auto replacement = engine::MakeRef<engine::Mesh>();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    struct MeshCase {
        int mask;
        bool withMaterial;
        bool meshReplaced;
        bool materialReplaced;
    };
    // Mask 4 without a material swaps the mesh alone, mask 5 with one swaps both, and mask 3 lacks
    // the build's bit, so nothing changes although a material is set.
    for (const MeshCase& c :
         {MeshCase{4, false, true, false}, MeshCase{5, true, true, true}, MeshCase{3, true, false, false}}) {
        SCOPED_TRACE(c.mask);
        auto go = engine::GameObject::Create("mesh");
        // Kept inactive until the filter has its original mesh and the changer its mask, mesh and
        // material, since the change happens on waking.
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(original);
        go->AddComponent<engine::MeshRenderer>();
        auto changer = go->AddComponent<AppContentSelectorMeshChanger>();
        changer->contentWhenEnabled = c.mask;
        changer->mesh = replacement;
        if (c.withMaterial) changer->material = material;
        go->SetActive(true);
        EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh().get(),
                  (c.meshReplaced ? replacement : original).get());
        // The renderer was given no material, so there is no original to compare with; the check
        // is whether it now holds the replacement.
        EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterial().get() == material.get(),
                  c.materialReplaced);
    }
}

} // namespace
} // namespace Gruvio
