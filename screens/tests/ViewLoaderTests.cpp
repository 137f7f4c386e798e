// View loading from the real templates by GUID: the copy under the root canvas, inactive until
// shown, reused when it exists, and each way a load can fail; the root view controller made from
// its built-in template, and its appearance with and without the backdrop.
#include "screens/core/IStoreFactory.h"
#include "screens/core/RootViewController.h"
#include "screens/core/internal/ZeroGlyphFont.h"
#include "screens/views/ActivityIndicator.h"

#include "ScreensTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// The root controller and the factory are made anew for each test. Loads run as coroutines on the
// root, and the copies they make land under its canvas, so a test can tell what a load left behind
// from the canvas's children.
class ViewLoaderTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The root must exist before the factory, which is given its canvas as the parent for
        // loaded views.
        root = RootViewController::CreateInstance();
        ASSERT_TRUE(root);
        factory = std::make_unique<StoreFactory>(root->CanvasRoot());
    }
    // Steps the loader's load to its end, a frame at a time.
    template <class T>
    void Load(const std::shared_ptr<ViewLoader<T>>& loader) {
        // Needs a loader without a view, as LoadView gives an invalid routine once one exists.
        auto run = root->StartCoroutine(loader->LoadView());
        // A fatal assertion in a helper leaves just this helper. The calling test goes on, so it
        // still checks the view itself.
        ASSERT_TRUE(FramesUntil([&] { return run.IsDone(); }, 5.0));
    }
    engine::Ref<RootViewController> root;
    std::unique_ptr<StoreFactory> factory;
};

TEST_F(ViewLoaderTest, TheRootComesFromItsTemplateAndKeepsAcrossScenes) {
    EXPECT_EQ(root->gameObject()->name(), "VumoStore - RootViewController");
    ASSERT_TRUE(root->CanvasRoot());
    EXPECT_EQ(root->CanvasRoot()->gameObject()->name(), "CanvasRoot");
    EXPECT_EQ(root->CanvasRoot()->parent(), root->transform()) << "remapped into the copy, not the template";
    auto background = root->Background();
    ASSERT_TRUE(background);
    EXPECT_FALSE(background->gameObject()->activeSelf());
}

TEST_F(ViewLoaderTest, ALoadedViewIsACopyUnderTheRootCanvasLeftInactive) {
    auto loader = factory->CreateViewLoader<ActivityIndicatorConnectingView>();
    ASSERT_TRUE(loader->Prefab());
    Load(loader);
    auto view = loader->View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->transform()->parent(), root->CanvasRoot());
    // Loading does not show the view; activating it is left to whoever asked for it.
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(view->GetComponent<ActivityIndicatorViewBase>()->TitleText());
    EXPECT_FALSE(loader->LoadView().IsValid()) << "an existing view is reused";

    // Without this the second Load would get the invalid routine checked above. The old view is
    // still held in the local, which lets the two be compared.
    loader->InvalidateView();
    Load(loader);
    EXPECT_TRUE(loader->View());
    EXPECT_NE(loader->View(), view) << "an invalidated view is loaded again";
}

TEST_F(ViewLoaderTest, EachFailedLoadLeavesNoViewAndSaysWhy) {
    // The GUID of a real view template that holds a different view type, used below to make the
    // search for the type fail after the prefab itself has loaded.
    auto plainGuid = factory->CreateViewLoader<ActivityIndicatorView>()->Prefab()->Guid();
    struct Case {
        std::shared_ptr<IViewLoader> loader;
        const char* error;
    };
    // Three ways to fail: the GUID belongs to an asset that is not a prefab, the prefab lacks the
    // wanted view type, or the GUID is empty. The empty one leaves no view but logs no error,
    // hence its null message.
    std::vector<Case> cases{
        {factory->CreateViewLoader<ActivityIndicatorView>(std::string(ZeroGlyphFont::m_ZeroGlyphFontGuid)),
         "Failed to load View prefab Assets/Framework/VumoStore/Resources/VumoStore/ZeroGlyphFont.asset"},
        {factory->CreateViewLoader<ActivityIndicatorConnectingView>(plainGuid),
         "Failed to find View type ActivityIndicatorConnectingView in prefab "
         "Assets/Framework/VumoStore/Resources/VumoStore/Views/ActivityIndicatorView.prefab"},
        {factory->CreateViewLoader<ActivityIndicatorView>(std::string()), nullptr},
    };
    for (auto& c : cases) {
        // The error count below covers the whole log, so lines from the row before would be
        // counted again.
        logs.clear();
        auto run = root->StartCoroutine(c.loader->LoadView());
        ASSERT_TRUE(FramesUntil([&] { return run.IsDone(); }, 5.0));
        Frames(1);
        EXPECT_FALSE(c.loader->ViewBase());
        EXPECT_EQ(Lines(engine::LogType::Error).size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(CountLogs(engine::LogType::Error, c.error), 1) << c.error;
        }
    }
    // Checked after all the rows, so a copy left by any of them would show up here.
    EXPECT_EQ(root->CanvasRoot()->childCount(), 0) << "a copy without its view type is destroyed";
}

TEST_F(ViewLoaderTest, TheRootShowsItsCameraAndBackdropOnlyWhileAViewIsOpen) {
    auto cameraObject = engine::GameObject::Create("Camera");
    // The camera goes under the root before Appear, which has to switch it on there although it
    // starts inactive.
    cameraObject->transform()->SetParent(root->transform(), false);
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->SetActive(false);
    auto background = root->Background();
    auto image = background->GetComponent<engine::Image>();

    // The backdrop object is activated and faded in both rounds; the flag decides just whether its
    // image is drawn. The second round also shows that the first Disappear left a state from which
    // Appear can start again.
    for (bool showBackground : {false, true}) {
        auto appear = root->StartCoroutine(root->Appear(true, showBackground));
        EXPECT_TRUE(cameraObject->activeSelf());
        EXPECT_TRUE(background->gameObject()->activeSelf());
        EXPECT_EQ(image->enabled(), showBackground);
        // Appear has run its first step but no frame has been stepped, so the alpha must still be
        // near zero. In the second round this follows a fade that had reached 1.
        EXPECT_LT(background->Group()->alpha(), 0.2f) << "reset to hidden, then one frame of the fade";
        ASSERT_TRUE(FramesUntil([&] { return appear.IsDone(); }, 5.0));
        EXPECT_FLOAT_EQ(background->Group()->alpha(), 1.0f);

        auto disappear = root->StartCoroutine(root->Disappear(false));
        ASSERT_TRUE(FramesUntil([&] { return disappear.IsDone(); }, 5.0));
        EXPECT_FALSE(background->gameObject()->activeSelf());
        // Disappear switches the image off as well as the object, so the next Appear without a
        // backdrop does not inherit it.
        EXPECT_FALSE(image->enabled());
        EXPECT_FALSE(cameraObject->activeSelf());
    }
}

} // namespace
