// A row of the games list driven by its game's download item: the states it shows and when, the
// download request only once the queue spinner has fully appeared, an error for three seconds
// then the game's state, a repeated refusal back on the download button, and a row hidden in the
// middle of an error that later switches without waiting for it.
#include "parents_area/content/ContentModels.h"
#include "parents_area/core/ConfigElement.h"
#include "parents_area/view/DownloadList.h"
#include "parents_area/view/DownloadRowComponents.h"

#include "menu/modules/ContentMenuModuleInfo.h"
#include "menu/modules/MenuModuleLibraryInfo.h"

#include "screens/tests/ScreensTestSupport.h"
#include "screens/widgets/ButtonLongPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include <gtest/gtest.h>

using namespace VumoParentsArea;
using VumoContentDownloader::DownloadError;
using VumoContentDownloader::DownloadState;

namespace {

// A download item the test drives: a request is refused for lack of space when `refuse` is set
// (reported only when it differs from the last error, as the downloader does), else queued.
class ScriptedRowItem : public VumoContentDownloader::IDownloadItem {
public:
    DownloadState state = DownloadState::Refreshing;
    DownloadError error = DownloadError::None;
    bool refuse = false;
    int downloadRequests = 0;
    const std::shared_ptr<VumoContentDownloader::IDownloadable>& Downloadable() const override { return m_None; }
    DownloadState State() const override { return state; }
    DownloadError Error() const override { return error; }
    bool IsRemovable() const override { return true; }
    float DownloadProgress() const override { return progress; }
    float progress = 0;
    void RequestDownload(const std::string&) override {
        ++downloadRequests;
        if (refuse) {
            if (error == DownloadError::InsufficientDiskSpace) return;
            error = DownloadError::InsufficientDiskSpace;
            OnError.Invoke(*this);
            return;
        }
        Report(DownloadState::Queued);
    }
    void CancelDownload(bool) override { Report(DownloadState::Unknown); }
    void RequestRefresh() override {}
    void CancelRefresh() override {}
    void RemoveDownload(float) override { Report(DownloadState::Removal); }
    void ClearError() override { error = DownloadError::None; }
    void Report(DownloadState s) {
        state = s;
        OnDownloadStateChange.Invoke(*this);
    }

private:
    std::shared_ptr<VumoContentDownloader::IDownloadable> m_None;
};

// Fields without nodes or assets.
struct NoRowReferences final : VumoStore::TemplateReferences {
    engine::Ref<engine::GameObject> Node(const std::string&) const override { return nullptr; }
    engine::Ref<engine::Object> Asset(const std::string&, const engine::Type&) const override { return nullptr; }
};

class RowFixture : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        node = engine::GameObject::Create("Downloads");
        auto config = node->AddComponent<ConfigElement>();
        provider = node->AddComponent<PipkinProjectContentModelDataProvider>();
        using namespace PipkinBundle::Menu::Modules;
        auto library = std::make_shared<MenuModuleLibraryInfo>();
        std::vector<MenuModuleLibraryInfo::MenuModuleConfig> configs;
        configs.emplace_back(engine::MakeRef<ContentMenuModuleInfo>(), nullptr);
        library->SetMenuModuleConfigs(std::move(configs));
        provider->SetMenuModuleLibrary(library);
        provider->ContentModelFactory = [this](const std::string&, const std::string&) {
            return std::make_shared<PipkinContentModel>("Gruvio", "Plants", item);
        };
        provider->Init();
        auto prefab = engine::Resources::Load<engine::GameObject>("VumoParentsArea/Elements/DownloadList");
        ASSERT_TRUE(prefab);
        auto copy = engine::Object::Instantiate(prefab);
        list = copy->GetComponent<ContentDownloadListModule>();
        list->SetConfig(config);
        list->Repaint(nullptr);
        ASSERT_EQ(list->Rows().size(), 1u);
        row = list->Rows().front();
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // The list laid out as its canvas would before the next picture.
    void Layout() {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list->gameObject()->GetComponent<engine::RectTransform>());
    }
    void Tap(ContentDownloadState state) {
        auto s = row->StateObject(state);
        ASSERT_TRUE(s && s->m_Button);
        s->m_Button->onClick().Invoke();
    }

    std::shared_ptr<ScriptedRowItem> item = std::make_shared<ScriptedRowItem>();
    engine::Ref<engine::GameObject> node;
    engine::Ref<PipkinProjectContentModelDataProvider> provider;
    engine::Ref<ContentDownloadListModule> list;
    engine::Ref<ContentDownloadViewElement> row;
};

} // namespace

TEST_F(RowFixture, TheDownloadIsAskedForOnlyAfterTheQueueSpinnerHasAppeared) {
    EXPECT_EQ(row->ShownState(), ContentDownloadState::Refreshing);
    item->Report(DownloadState::Unknown);
    Seconds(1.4); // the spinner fades out, the download button in
    EXPECT_EQ(row->ShownState(), ContentDownloadState::DownloadRequired);
    Tap(ContentDownloadState::DownloadRequired);
    Seconds(1.2);
    EXPECT_EQ(item->downloadRequests, 0) << "not before the fade-out and the fade-in (1.3 s)";
    Seconds(0.2);
    EXPECT_EQ(item->downloadRequests, 1);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::InDownloadQueue);

    // Holding the spinner reveals the cancel button; a cancel goes back to the download button.
    auto queue = row->StateObject(ContentDownloadState::InDownloadQueue);
    ASSERT_TRUE(queue->m_ButtonLongPress && queue->m_ButtonLongPress->LongPressAction);
    EXPECT_FALSE(queue->IsShowingCancel());
    queue->m_ButtonLongPress->LongPressAction();
    EXPECT_TRUE(queue->IsShowingCancel());
    Tap(ContentDownloadState::InDownloadQueue);
    Seconds(1.4);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::DownloadRequired);
}

TEST_F(RowFixture, ARefusalShowsTheErrorForThreeSecondsEveryTimeThenTheDownloadButton) {
    item->refuse = true;
    item->Report(DownloadState::Unknown);
    Seconds(1.4);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Tap(ContentDownloadState::DownloadRequired);
        Seconds(1.4);
        EXPECT_EQ(item->downloadRequests, attempt);
        Seconds(1.4); // the queue spinner fades out, the error in
        EXPECT_EQ(row->ShownState(), ContentDownloadState::DownloadError) << "attempt " << attempt;
        Seconds(2.5);
        EXPECT_EQ(row->ShownState(), ContentDownloadState::DownloadError) << "held for three seconds";
        Seconds(2.0);
        EXPECT_EQ(row->ShownState(), ContentDownloadState::DownloadRequired)
            << "attempt " << attempt << ": back on the download button, not queued for ever";
    }
}

TEST_F(RowFixture, ARowHiddenDuringAnErrorSwitchesLaterWithoutWaitingForIt) {
    item->refuse = true;
    item->Report(DownloadState::Unknown);
    Seconds(1.4);
    Tap(ContentDownloadState::DownloadRequired);
    Seconds(2.0);
    ASSERT_TRUE(row->IsShowingErrorDownloadContentState());
    row->gameObject()->SetActive(false);
    EXPECT_FALSE(row->IsShowingErrorDownloadContentState());
    item->state = DownloadState::Complete;
    row->gameObject()->SetActive(true);
    Seconds(1.4);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::RemoveDownload);
}

TEST_F(RowFixture, RemovingShowsTheSpinnerAndAsksTheDownloaderOnceItHasAppeared) {
    item->Report(DownloadState::Complete);
    Seconds(1.4);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::RemoveDownload);
    Tap(ContentDownloadState::RemoveDownload);
    Seconds(1.4);
    EXPECT_EQ(item->state, DownloadState::Removal);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::RemovingDownload);
    item->Report(DownloadState::Unknown);
    Seconds(1.4);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::DownloadRequired);
}

TEST_F(RowFixture, TheRowsTakeTheSizeTextOfTheListsNodeWhenItGivesOne) {
    EXPECT_EQ(row->LocalizedGameSize, "0 MB") << "the list's own text";
    auto texts = node->AddComponent<DownloadListViewElementDataProvider>();
    texts->m_DownloadSize = {"", "{0} megabytes"};
    list->Repaint(nullptr);
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows().front()->LocalizedGameSize, "0 megabytes");
}

// The list's node gives the rows their error look, cancel text and tooltip text; what it leaves
// out keeps the template's own, and a mesh path that names nothing keeps the error text.
TEST_F(RowFixture, TheRowsTakeTheErrorMeshAndTextsOfTheListsNode) {
    struct Case {
        const char* name;
        bool mesh;
        std::string cancel, tooltip;
    };
    const Case cases[] = {
        {"nothing configured", false, "", ""},
        {"texts only", false, "Stop", "Tap to remove"},
        {"everything", true, "Stop", "Tap to remove"},
    };
    auto texts = node->AddComponent<DownloadListViewElementDataProvider>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        texts->ApplyTemplateFields({{"m_DownloadErrorMesh", "VumoParentsArea/NoSuchMesh"}}, NoRowReferences());
        EXPECT_FALSE(texts->DownloadErrorMesh());
        auto mesh = c.mesh ? engine::MakeRef<engine::Mesh>() : nullptr;
        texts->m_DownloadErrorMesh = mesh;
        texts->m_CancelDownload = {"", c.cancel};
        texts->m_RemoveDownloadToolTip = {"", c.tooltip};
        list->Repaint(nullptr);
        ASSERT_EQ(list->Rows().size(), 1u);
        auto shown = list->Rows().front();

        auto error = shown->StateObject(ContentDownloadState::DownloadError);
        ASSERT_TRUE(error);
        auto graphic = error->gameObject()->GetComponentInChildren<VumoUI::MeshGraphic>(true);
        auto label = error->gameObject()->GetComponentInChildren<engine::Text>(true);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->gameObject()->activeSelf(), !c.mesh) << "the error text shows only without a mesh";
        if (c.mesh) {
            ASSERT_TRUE(graphic);
            EXPECT_EQ(graphic->Mesh(), mesh);
            EXPECT_TRUE(graphic->gameObject()->activeSelf());
        }

        for (auto state : {ContentDownloadState::InDownloadQueue, ContentDownloadState::Downloading}) {
            auto s = shown->StateObject(state);
            ASSERT_TRUE(s && s->m_CancelObject);
            auto cancel = s->m_CancelObject->GetComponentInChildren<engine::Text>(true);
            ASSERT_TRUE(cancel);
            EXPECT_EQ(cancel->text(), c.cancel.empty() ? "\u00d7" : c.cancel);
        }
        auto tooltip = shown->m_RemoveTooltip->GetComponentInChildren<engine::Text>(true);
        ASSERT_TRUE(tooltip);
        EXPECT_EQ(tooltip->text(),
                  c.tooltip.empty() ? "Remove a game to free space. You can download it again." : c.tooltip);
    }
}

// Each state takes only what it asks of its game, and a fade without animation ends at once with
// the state's button wired and its arrival hook run; with animation the alpha stays between its
// ends and the fade-out starts by painting the error look again.
TEST_F(RowFixture, TheStatesTakeOnlyTheirOwnRequestsAndFadeAsTheirTapsExpect) {
    struct Case {
        ContentDownloadState state;
        bool downloadable, cancelable, removable, mesh, progress;
    };
    const Case cases[] = {
        {ContentDownloadState::Refreshing, false, false, false, false, false},
        {ContentDownloadState::DownloadRequired, false, false, false, false, false},
        {ContentDownloadState::InDownloadQueue, true, true, false, false, false},
        {ContentDownloadState::Downloading, false, true, false, false, true},
        {ContentDownloadState::DownloadError, false, false, false, true, false},
        {ContentDownloadState::RemoveDownload, false, false, false, false, false},
        {ContentDownloadState::RemovingDownload, false, false, true, false, false},
        {ContentDownloadState::RemoveDownloadDisabled, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto s = row->StateObject(c.state);
        ASSERT_TRUE(s);
        EXPECT_EQ(bool(s.As<IDownloadableDownloadContentState>()), c.downloadable);
        EXPECT_EQ(bool(s.As<ICancelableDownloadContentState>()), c.cancelable);
        EXPECT_EQ(bool(s.As<IRemovableDownloadContentState>()), c.removable);
        EXPECT_EQ(bool(s.As<IPrimaryMeshOverride>()), c.mesh);
        EXPECT_EQ(bool(s.As<IProgressDownloadContentState>()), c.progress);
        ASSERT_TRUE(s->IsFirstViewElementFunc);
        EXPECT_TRUE(s->IsFirstViewElementFunc()) << "the only row is the first";
    }

    auto queue = row->StateObject(ContentDownloadState::InDownloadQueue).As<InQueueDownloadContentStateContentState>();
    ASSERT_TRUE(queue && queue->m_CanvasGroup);
    int asked = 0;
    queue->DownloadContentAction = [&] { ++asked; };
    row->StartCoroutine(queue->RunFadeInAnimation(false)); // hidden states fade in through their row
    EXPECT_TRUE(queue->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(queue->m_CanvasGroup->alpha(), 1);
    EXPECT_EQ(asked, 1) << "arrived within the call";
    EXPECT_TRUE(queue->m_ButtonLongPress->LongPressAction) << "a hold may reveal cancel";

    auto error = row->StateObject(ContentDownloadState::DownloadError).As<DownloadErrorDownloadContentState>();
    ASSERT_TRUE(error && error->m_CanvasGroup);
    auto mesh = engine::MakeRef<engine::Mesh>();
    error->PrimaryMesh = mesh;
    row->StartCoroutine(error->RunFadeOutAnimation(true));
    auto graphic = error->gameObject()->GetComponentInChildren<VumoUI::MeshGraphic>(true);
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->Mesh(), mesh) << "painted again as the fade starts";
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_GE(error->m_CanvasGroup->alpha(), 0);
        EXPECT_LE(error->m_CanvasGroup->alpha(), 1);
    }
    EXPECT_TRUE(error->IsFading());
    Seconds(0.3);
    EXPECT_FALSE(error->IsFading());
    EXPECT_FLOAT_EQ(error->m_CanvasGroup->alpha(), 0);
    EXPECT_FALSE(error->gameObject()->activeSelf()) << "hidden once faded out";
}

// The tooltip fades in on the row that reached its remove button, a tap on it fades it out and
// dismisses it for good; hidden without a tap (the row left) it may show again.
TEST_F(RowFixture, TheRemoveTooltipFadesInOnArrivalAndATapDismissesItForGood) {
    using Marks = RemoveDownloadTooltip;
    const auto mark = [](const char* key) { return engine::PlayerPrefs::GetInt(key, 0); };
    item->Report(DownloadState::Complete);
    Seconds(1.4);
    ASSERT_EQ(row->ShownState(), ContentDownloadState::RemoveDownload);
    auto tooltip = row->m_RemoveTooltip;
    auto group = tooltip->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(tooltip->activeSelf() && group);
    EXPECT_EQ(mark(Marks::IsShowingRemoveDownloadTooltipKey), 1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    // The row leaves: the tooltip was freed, not dismissed, so the next list shows it again.
    row->gameObject()->SetActive(false);
    EXPECT_FALSE(tooltip->activeSelf());
    EXPECT_EQ(mark(Marks::IsShowingRemoveDownloadTooltipKey), 0);
    list->Repaint(nullptr);
    ASSERT_EQ(list->Rows().size(), 1u);
    row = list->Rows().front();
    Seconds(1.4);
    tooltip = row->m_RemoveTooltip;
    group = tooltip->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(tooltip->activeSelf() && group);
    Seconds(0.6);

    tooltip->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(mark(Marks::HasShownRemoveDownloadTooltipKey), 1) << "saved at the tap";
    EXPECT_EQ(mark(Marks::IsShowingRemoveDownloadTooltipKey), 0);
    Seconds(0.2);
    EXPECT_TRUE(tooltip->activeSelf()) << "fading out";
    EXPECT_LT(group->alpha(), 1);
    Seconds(0.4);
    EXPECT_FALSE(tooltip->activeSelf());

    // Never again, on this row or another.
    item->Report(DownloadState::Removal);
    Seconds(1.4);
    item->Report(DownloadState::Complete);
    Seconds(1.4);
    EXPECT_EQ(row->ShownState(), ContentDownloadState::RemoveDownload);
    EXPECT_FALSE(tooltip->activeSelf());
}

// The row template's own parts: the downloading state's ring fills clockwise from the top as the
// download goes on, and the tooltip's bubble hangs under the remove button, its point up at the
// button's middle, inside the row, which grows to hold it and shrinks back once it is gone.
TEST_F(RowFixture, TheTemplatesRingFillsFromTheTopAndTheTooltipHangsUnderTheRemoveButtonInsideItsRow) {
    auto downloading = row->StateObject(ContentDownloadState::Downloading);
    auto ring = downloading ? downloading.As<ProgressBarDownloadContentState>()->ProgressRing() : nullptr;
    ASSERT_TRUE(ring && ring->m_Fill && ring->m_CapEnd);
    EXPECT_EQ(ring->m_Fill->type(), engine::Image::Type::Filled);
    EXPECT_EQ(ring->m_Fill->fillMethod(), engine::Image::FillMethod::Radial360);
    EXPECT_EQ(ring->m_Fill->fillOrigin(), int(engine::Image::Origin360::Top));
    EXPECT_TRUE(ring->m_Fill->fillClockwise());
    ASSERT_TRUE(ring->m_Fill->sprite()) << "the ring's art";
    item->Report(DownloadState::Downloading);
    Seconds(1.4);
    ASSERT_EQ(row->ShownState(), ContentDownloadState::Downloading);
    item->progress = 0.25f; // fed to the ring by the row each frame
    Frames(120);
    EXPECT_NEAR(ring->m_Fill->fillAmount(), 0.25f, 0.001f);
    EXPECT_NEAR(ring->m_CapEnd->localPosition().x, ring->m_FillRadius, 0.05f) << "a quarter ends at the right";
    EXPECT_NEAR(ring->m_CapEnd->localPosition().y, 0, 0.05f);

    ASSERT_TRUE(row->m_RemoveDownloadComponent && row->m_RemoveTooltipArrow);
    auto layout = row->gameObject()->GetComponent<engine::LayoutElement>();
    ASSERT_TRUE(layout);
    const float height = layout->preferredHeight();
    item->Report(DownloadState::Complete);
    Seconds(1.4);
    ASSERT_EQ(row->ShownState(), ContentDownloadState::RemoveDownload);
    ASSERT_TRUE(row->m_RemoveDownloadComponent->IsShowing());
    Layout();
    const auto corners = [](const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::RectTransform>()->GetWorldCorners();
    };
    auto button = row->StateObject(ContentDownloadState::RemoveDownload)->m_Button->gameObject();
    const auto rowBox = corners(row->gameObject()), bubble = corners(row->m_RemoveTooltip),
               arrow = corners(row->m_RemoveTooltipArrow->gameObject()), remove = corners(button);
    EXPECT_GT(layout->preferredHeight(), height) << "the row makes room";
    EXPECT_LT(bubble[1].y, remove[0].y) << "under the remove button";
    EXPECT_GE(bubble[0].y, rowBox[0].y) << "inside the row";
    EXPECT_LE(bubble[2].x, rowBox[2].x);
    EXPECT_GE(bubble[0].x, rowBox[0].x);
    EXPECT_NEAR((arrow[0].x + arrow[2].x) / 2, (remove[0].x + remove[2].x) / 2, 0.5f) << "aimed at the button";
    EXPECT_GE(arrow[1].y, bubble[1].y) << "the point above the bubble";
    EXPECT_LE(arrow[1].y, remove[0].y + 0.5f);

    row->m_RemoveDownloadComponent->Hide(false);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), height) << "its own height back";
}

// In a list of games the bubble covers no other row: the rows under the one that shows it move
// down to make room, and come back up when it is gone.
TEST_F(RowFixture, TheTooltipCoversNoOtherRowOfTheList) {
    std::vector<std::shared_ptr<ScriptedRowItem>> items;
    for (int i = 0; i < 3; ++i) items.push_back(std::make_shared<ScriptedRowItem>());
    items[1]->state = DownloadState::Complete; // the middle game is the one downloaded
    using namespace PipkinBundle::Menu::Modules;
    auto library = std::make_shared<MenuModuleLibraryInfo>();
    std::vector<MenuModuleLibraryInfo::MenuModuleConfig> configs;
    for (int i = 0; i < 3; ++i) configs.emplace_back(engine::MakeRef<ContentMenuModuleInfo>(), nullptr);
    library->SetMenuModuleConfigs(std::move(configs));
    provider->ClearCachedDataAction()();
    provider->SetMenuModuleLibrary(library);
    size_t next = 0;
    const char* names[] = {"Atoms", "Build", "Cook"};
    provider->ContentModelFactory = [&](const std::string&, const std::string&) {
        const size_t i = next++;
        return std::make_shared<PipkinContentModel>("Game" + std::to_string(i), names[i], items[i]);
    };
    provider->Init();
    list->Repaint(nullptr);
    auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (auto& i : items)
        i->Report(i->state == DownloadState::Complete ? DownloadState::Complete : DownloadState::Unknown);
    Seconds(2.0);
    ASSERT_EQ(rows[1]->ShownState(), ContentDownloadState::RemoveDownload);
    ASSERT_TRUE(rows[1]->m_RemoveDownloadComponent->IsShowing());
    Layout();
    const auto box = [](const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::RectTransform>()->GetWorldCorners();
    };
    const auto bubble = box(rows[1]->m_RemoveTooltip);
    for (size_t i : {size_t(0), size_t(2)}) {
        SCOPED_TRACE(names[i]);
        const auto other = box(rows[i]->gameObject());
        const bool overlaps = bubble[0].x < other[2].x && other[0].x < bubble[2].x && bubble[0].y < other[1].y &&
                              other[0].y < bubble[1].y;
        EXPECT_FALSE(overlaps) << "the bubble covers the row";
    }
    const float below = box(rows[2]->gameObject())[1].y;
    rows[1]->m_RemoveDownloadComponent->Hide(false);
    Layout();
    EXPECT_GT(box(rows[2]->gameObject())[1].y, below) << "the row below comes back up";
}

// A list whose node names a template of another kind as its row is warned about once per game,
// keeps no stray copies and still completes, so the rest of the area opens.
TEST_F(RowFixture, ARowTemplateOfAnotherKindIsWarnedAboutAndTheListStillCompletes) {
    auto texts = node->AddComponent<DownloadListViewElementDataProvider>();
    texts->m_DownloadListViewElement = "VumoParentsArea/Elements/Text";
    const int childrenBefore = list->Container()->transform()->childCount() - 1; // less the old row
    const auto warningsBefore = Lines(engine::LogType::Warning).size();
    bool completed = false;
    list->Repaint([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(list->ViewElementList().empty());
    Frames(1); // destroyed objects leave at the end of the frame
    EXPECT_EQ(list->Container()->transform()->childCount(), childrenBefore);
    int warned = 0;
    const auto lines = Lines(engine::LogType::Warning);
    for (size_t i = warningsBefore; i < lines.size(); ++i)
        if (lines[i].find("no download row") != std::string::npos) ++warned;
    EXPECT_EQ(warned, 1) << "one game, one warning";
}
