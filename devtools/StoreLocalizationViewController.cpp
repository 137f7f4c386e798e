/*
 * Steps through the app's screens, pages and languages, by keys or in an unattended run that can
 * save a picture of each screen. The controller reaches the app only through the function hooks of
 * CaptureHost for showing views, switching language and taking pictures, and tests each hook
 * before calling it. An end-of-frame hook drives everything: UpdateKeys handles the keys while
 * review is on, and Step moves the current Run on by at most one phase per frame. A run exists
 * exactly while m_Run is set, and its ILocalizationScreenCapture decides which files are written.
 */
#include "devtools/StoreLocalizationViewController.h"

#include "devtools/DevUI.h"

#include "app/startup/ScreensDeveloperPage.h"
#include "framework/core/Localization/Language.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IViewLoader.h"
#include "screens/core/View.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/EventSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>

namespace VumoStore::Dev {

namespace fs = std::filesystem;

namespace {
// The longest wait for one view, in frames and not seconds: at 60 frames a second it is 5 seconds.
constexpr int kAppearFrames = 300;

// "Store.Home.CartView" gives "CartView". A name without a dot comes back whole, because npos + 1
// wraps round to 0.
std::string ClassName(const std::string& typeName) { return typeName.substr(typeName.rfind('.') + 1); }

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The result of create_directories is not used, as it is false for a folder that was already
    // there; the error code and a look at the path decide instead.
    if (error || !fs::is_directory(folder)) {
        engine::Debug::LogError("Failed to create folder: '" + folder.string() + "'");
        return false;
    }
    return true;
}

bool WrittenFresh(const fs::path& png, CaptureHost& host) {
    std::error_code error;
    // An older picture of the same name is removed first; otherwise the exists test below could
    // take it for the new one. That test also means the capture hook must have written the file by
    // the time it returns.
    fs::remove(png, error);
    if (!host.captureScreen || !host.captureScreen(png) || !fs::exists(png)) {
        engine::Debug::LogError("Failed to capture '" + png.string() + "'");
        return false;
    }
    return true;
}

// The screen in front: the last view the screen layer's runner opened.
engine::Ref<VumoStore::View> FrontView() {
    // Null when no runner is booted or when it is of another type; both are treated as having no
    // view in front.
    auto runner =
        std::dynamic_pointer_cast<VumoStore::CoordinatorRunner>(PipkinApp::ScreensDeveloperPage::BootedRunner());
    if (!runner || runner->ViewLoaders().empty()) return nullptr;
    return runner->ViewLoaders().back()->ViewBase();
}

CaptureHost AppHost() {
    CaptureHost host;
    host.showView = [](const std::string& name) { return PipkinApp::ScreensDeveloperPage::Open(name, false); };
    host.viewReady = [] {
        auto runner = PipkinApp::ScreensDeveloperPage::BootedRunner();
        return runner && !runner->IsBusy() && runner->IsOpen();
    };
    host.setLanguage = [](const std::string& language) { PipkinApp::ScreensDeveloperPage::SetLanguage(language); };
    host.currentLanguage = [] { return VumoLocalization::Locale::Current().Identifier(); };
    host.captureScreen = [](const fs::path& png) { return engine::ScreenCapture::CaptureScreenshot(png.string()); };
    host.hideView = [] { PipkinApp::ScreensDeveloperPage::CloseAll(); };
    host.languages = PipkinApp::ScreensDeveloperPage::Languages();
    host.pageCount = [] {
        auto view = FrontView();
        return view ? view->NumberOfPages() : 1;
    };
    host.showPage = [](int page) {
        auto view = FrontView();
        if (!view) return;
        view->StartCoroutine(view->ShowPage(page));
        view->Repaint();
    };
    return host;
}

// Falls back to 1 without an overlay or with a scale that is not positive, so callers can divide
// by the result.
float OverlayScale() {
    VumoDebug::DevUI* overlay = VumoDebug::DevUI::Instance();
    return overlay && overlay->scale() > 0 ? overlay->scale() : 1.0f;
}
} // namespace

// [SECTION] Capture strategies

std::string DefaultViewCapture::GetViewShotName(const std::string& objectName, const std::string& className) {
    // Equal names are not repeated: "CartView" twice gives "CartView", while "Left" and "CartView"
    // give "Left-CartView".
    return objectName == className ? className : objectName + "-" + className;
}

bool DefaultViewCapture::CaptureScreenshot(const std::string& suffix, const std::string& viewTypeName,
                                           const std::string& language, CaptureHost& host) {
    if (!MakeFolder(m_Root)) return false;
    // Our views are named after their class.
    std::string shot = GetViewShotName(ClassName(viewTypeName), ClassName(viewTypeName));
    fs::path languages = m_Root / "Languages" / language;
    fs::path views = m_Root / "StoreLocalizationView" / shot;
    fs::path platforms = m_Root / "Platforms" / kPlatform;
    for (const fs::path& folder : {languages, views, platforms})
        if (!MakeFolder(folder)) return false;
    // For language "en", view "Store.CartView" and suffix "-1of2" this is "en-CartView-1of2.png".
    // The two copies put the view first, "CartView-en-1of2.png", so the files of one view sort
    // together.
    fs::path file = languages / (language + "-" + shot + suffix + ".png");
    if (!WrittenFresh(file, host)) return false;
    // Copies rather than links, so each folder can be handed on by itself.
    std::string copyName = shot + "-" + language + suffix + ".png";
    for (const fs::path& folder : {views, platforms}) {
        std::error_code error;
        fs::copy_file(file, folder / copyName, fs::copy_options::overwrite_existing, error);
        if (error) {
            engine::Debug::LogError("Failed to capture '" + (folder / copyName).string() + "'");
            return false;
        }
    }
    return true;
}

bool CSVViewCapture::InitializeCapture() {
    m_CSVScreenshots.clear();
    m_CSVScreenshots.push_back("GUID, Name, Image");
    return true;
}

bool CSVViewCapture::CompleteCapture() {
    // No lines at all means that InitializeCapture was not called, since it always leaves the
    // heading; there is then nothing to write.
    if (m_CSVScreenshots.empty()) return true;
    if (!MakeFolder(m_Root)) return false;
    std::string text;
    for (std::size_t i = 0; i < m_CSVScreenshots.size(); ++i) text += (i ? "\n" : "") + m_CSVScreenshots[i];
    std::ofstream out(m_Root / "CSVViewScreens.csv", std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, because buffered text may only fail to reach the disk when it is
    // flushed here.
    out.close();
    if (!out) {
        engine::Debug::LogError("Failed to write '" + (m_Root / "CSVViewScreens.csv").string() + "'");
        return false;
    }
    return true;
}

bool CSVViewCapture::CaptureScreenshot(const std::string&, const std::string& viewTypeName, const std::string&,
                                       CaptureHost& host) {
    // The views carry no GUID here: the image name is "_" and the view's name.
    std::string name = ClassName(viewTypeName);
    std::string image = "_" + name + ".png";
    // The parameter is unsigned char because isspace is undefined for negative values, which a
    // plain char can hold for bytes beyond ASCII.
    image.erase(std::remove_if(image.begin(), image.end(), [](unsigned char c) { return std::isspace(c); }),
                image.end());
    std::string line = "," + name + ",<img src=\"" + image + "\" alt=\"" + image + "\" height=\"300\">";
    // The row is added before the picture is taken, so the table lists the view even if the
    // capture fails; the run counts that failure separately.
    m_CSVScreenshots.push_back(line);
    engine::Debug::Log("<b>" + line + "</b>");
    if (!MakeFolder(m_Root)) return false;
    fs::path target = m_Root / image;
    std::error_code error;
    fs::remove(target, error);
    if (!host.captureScreen || !host.captureScreen(target) || !fs::exists(target)) {
        engine::Debug::LogError("Capture time expired \"" + target.string() + "\"");
        return false;
    }
    return true;
}

// [SECTION] Controller

struct StoreLocalizationViewController::Run {
    // A run passes StartWait once, then ShowView, Settle and Pause for each view in each language,
    // then Finish. Without views or languages it goes from StartWait straight to Finish.
    enum class Phase { StartWait, ShowView, Settle, Pause, Finish };
    AutoPlayConfig config;
    std::unique_ptr<ILocalizationScreenCapture> capture;
    std::function<void(bool)> callback;
    std::vector<std::string> languages;
    std::string rememberedLanguage;
    Phase phase = Phase::StartWait;
    float timer = 0;
    int frames = 0;
    // Frames since the current view was ready; set back to 0 for the next one.
    int readyFrames = 0;
    std::size_t language = 0;
    // How many views of the current language are done. It is not an index into m_Views: the view
    // on show is m_Index, which can start anywhere in the list.
    std::size_t view = 0;
    int viewsCounted = 0;
    int failures = 0;
    float progressStep = 0;
};

struct StoreLocalizationViewController::TouchObserver : VumoTouch::ISingleTouchObserver {
    explicit TouchObserver(StoreLocalizationViewController& c) : controller(c) {}
    bool OnTouchBegan(const VumoTouch::TouchPtr& touch) override {
        return touch && controller.TakesTouchAt(touch->Position());
    }
    void OnTouchMoved(const VumoTouch::TouchPtr&) override {}
    void OnTouchEnded(const VumoTouch::TouchPtr&) override {}
    void OnTouchCancelled(const VumoTouch::TouchPtr&) override {}
    // The controller owns this observer and takes it off the dispatcher in SetEnabled(false),
    // which its destructor calls, so the reference stays valid while touches can arrive.
    StoreLocalizationViewController& controller;
};

StoreLocalizationViewController::StoreLocalizationViewController()
    : StoreLocalizationViewController(PipkinApp::ScreensDeveloperPage::ViewTypeNames(), AppHost()) {}

StoreLocalizationViewController::StoreLocalizationViewController(std::vector<std::string> views, CaptureHost host)
    : m_Views(std::move(views)), m_Host(std::move(host)) {
    m_Languages = m_Host.languages;
    if (m_Languages.empty())
        for (const auto& language : VumoLocalization::Language::DefaultLanguages())
            m_Languages.push_back(language.Identifier());
    // The keys step on from the language in force ("en-US" counts as "en").
    std::string current = m_Host.currentLanguage ? m_Host.currentLanguage() : "";
    // The added dash keeps "en" from matching an unrelated identifier that merely starts with
    // those letters. The loop runs to the end, so the last match wins; without a match the index
    // keeps its initial value.
    for (std::size_t i = 0; i < m_Languages.size(); ++i)
        if (current == m_Languages[i] || current.rfind(m_Languages[i] + "-", 0) == 0)
            m_CurrentLanguageIndex = static_cast<int>(i);
    // The stored index may come from a longer list of views, so it goes through SetIndex to be
    // brought into range.
    SetIndex(engine::PlayerPrefs::GetInt(IndexKey, 0));
    m_Object = engine::GameObject::Create("StoreLocalizationViewController");
    engine::Object::DontDestroyOnLoad(m_Object);
    // After the frame is drawn, so a capture sees the view as it is on screen.
    m_FrameHook = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame, [this] {
        // Only the keys depend on review being switched on. Step is called regardless, so a run
        // started from the overlay's page advances with review off.
        if (m_Enabled) UpdateKeys();
        Step(engine::Time::unscaledDeltaTime());
    });
    m_WindowId = engine::DeveloperGui::AddWindow("Screens Review", [this] { DrawSmallWindow(); });
    // A run counts frames: the app's loop must not wait for input while one is under way.
    m_WakeCheck =
        engine::Engine::AddWakeCheck([this] { return m_Run ? 0.0 : std::numeric_limits<double>::infinity(); });
}

StoreLocalizationViewController::~StoreLocalizationViewController() {
    // Comes first, while the touch observer still exists: it takes the observer off the dispatcher
    // and switches the event system back on. The hooks removed below all capture this and must not
    // outlive it.
    SetEnabled(false);
    engine::DeveloperGui::RemoveWindow(m_WindowId);
    engine::Engine::RemovePhaseHook(m_FrameHook);
    engine::Engine::RemoveWakeCheck(m_WakeCheck);
    if (m_Object && !m_Object->IsDestroyed()) engine::Object::DestroyImmediate(m_Object);
}

fs::path StoreLocalizationViewController::DefaultCaptureRoot() {
    return engine::Paths::persistentDataPath() / "OrlandaStoreScreens";
}

fs::path StoreLocalizationViewController::DefaultCsvRoot() {
    return engine::Paths::persistentDataPath() / "CSVViewScreens";
}

void StoreLocalizationViewController::SetIndex(int index) {
    int count = static_cast<int>(m_Views.size());
    // With 5 views, 9 becomes 4 and -3 becomes 0. With no views the result is -1, which users of
    // m_Index have to check for; std::clamp would not do, as its upper bound would then lie below
    // its lower one.
    m_Index = std::min(std::max(index, 0), count - 1);
    engine::PlayerPrefs::SetInt(IndexKey, m_Index);
}

void StoreLocalizationViewController::GoToNextView() {
    if (m_Views.empty()) return;
    // Wraps after the last view: with 5 views, index 4 goes to 0. A restarted run relies on this.
    SetIndex((m_Index + 1) % static_cast<int>(m_Views.size()));
    m_CurrentPage = 0;
    if (m_Host.showView) m_Host.showView(m_Views[m_Index]);
}

void StoreLocalizationViewController::GoToPreviousView() {
    if (m_Views.empty()) return;
    int count = static_cast<int>(m_Views.size());
    // Adding count - 1 in place of taking 1 away keeps the left side of the remainder from going
    // negative: with 5 views, index 0 goes to (0 + 4) % 5 = 4.
    SetIndex((m_Index + count - 1) % count);
    m_CurrentPage = 0;
    if (m_Host.showView) m_Host.showView(m_Views[m_Index]);
}

// Pages count from 0. No range is checked here; UpdateKeys wraps the number before it calls.
void StoreLocalizationViewController::ShowPage(int page) {
    m_CurrentPage = page;
    if (m_Host.showPage) m_Host.showPage(page);
}

void StoreLocalizationViewController::SetLanguage(const std::string& language) {
    if (!VumoLocalization::Language::IsValid(language)) return;
    using VumoLocalization::LocaleProvider;
    // The stored record is read first so that its other fields survive; only the preferred
    // languages are replaced, by this single one. A run changes language through the host's hook
    // directly and so does not write this record.
    LocaleProvider::Json record = LocaleProvider::ReadFromPlayerPrefs();
    record.preferredLanguageIdentifiers = {language};
    LocaleProvider::WriteToPlayerPrefs(record);
    auto at = std::find(m_Languages.begin(), m_Languages.end(), language);
    // A valid language that is not in the list is still set, but the keys go on stepping from the
    // earlier position.
    if (at != m_Languages.end()) m_CurrentLanguageIndex = static_cast<int>(at - m_Languages.begin());
    if (m_Host.setLanguage) m_Host.setLanguage(language);
}

void StoreLocalizationViewController::StepLanguage(int step) {
    if (m_Languages.empty()) return;
    int count = static_cast<int>(m_Languages.size());
    // Adding count keeps the sum from going negative for a step of -1: of 3 languages, index 0
    // goes to (0 - 1 + 3) % 3 = 2.
    SetLanguage(m_Languages[static_cast<std::size_t>((m_CurrentLanguageIndex + step + count) % count)]);
}

void StoreLocalizationViewController::UpdateKeys() {
    using engine::Input;
    using engine::KeyCode;
    // A text field of the overlay keeps its keys.
    if (!IsUsingInputKeys || engine::DeveloperGui::WantsKeyboard()) return;
    // During a run that takes pictures these keys are ignored, since another view, page or
    // language would end up in the picture. A run that only cycles still answers them, and Escape
    // below works in both.
    if (!IsCycling() || !m_CurrentAutoPlayConfig.CaptureScreenshots) {
        if (Input::GetKeyDown(KeyCode::LeftArrow)) GoToPreviousView();
        else if (Input::GetKeyDown(KeyCode::RightArrow)) GoToNextView();
        if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow)) {
            int pages = std::max(m_Host.pageCount ? m_Host.pageCount() : 1, 1);
            // Up goes forward and down goes back, wrapping at both ends: with 3 pages, up from
            // page 2 gives 0 and down from page 0 gives 2.
            int page = Input::GetKeyDown(KeyCode::UpArrow) ? (m_CurrentPage + 1 < pages ? m_CurrentPage + 1 : 0)
                                                           : (m_CurrentPage - 1 < 0 ? pages - 1 : m_CurrentPage - 1);
            ShowPage(page);
        }
        if (Input::GetKeyDown(KeyCode::Period)) StepLanguage(1);
        else if (Input::GetKeyDown(KeyCode::Comma)) StepLanguage(-1);
        if (Input::GetKeyDown(KeyCode::Space)) m_IsGuiEnabled = !m_IsGuiEnabled;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // One press does one thing: it stops a run and brings the window back or, with no run,
        // hides the window.
        if (StopAutoPlay()) m_IsGuiEnabled = true;
        else if (m_IsGuiEnabled) m_IsGuiEnabled = false;
    }
}

void StoreLocalizationViewController::SetEnabled(bool enabled) {
    // A repeated call must do nothing: switching on twice would add the observer again.
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    if (enabled) {
        if (!m_TouchObserver) m_TouchObserver = std::make_unique<TouchObserver>(*this);
        if (auto dispatcher = VumoTouch::TouchDispatcher::Instance())
            dispatcher->Add(m_TouchObserver.get(), kTouchPriority, true);
        // The screens under review answer no touch; the event system comes back as it was.
        if (engine::EventSystem* events = engine::EventSystem::currentOrNull()) {
            // Kept so that switching off turns this same event system back on, and does so only if
            // one was switched off here.
            m_SwitchedOffEventSystem = events->GetComponent<engine::EventSystem>();
            events->SetEnabled(false);
        }
        return;
    }
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->Remove(m_TouchObserver.get());
    if (m_SwitchedOffEventSystem) m_SwitchedOffEventSystem->SetEnabled(true);
    m_SwitchedOffEventSystem = nullptr;
}

bool StoreLocalizationViewController::TakesTouchAt(engine::Vector2 screenPixels) const {
    if (!m_Enabled || !IsGuiVisible()) return false;
    float s = OverlayScale();
    // Touches are in pixels with y upwards from the bottom, WindowRect in GUI units with y
    // downwards from the top. On a screen 1000 high at scale 2, a touch at (100, 900) becomes (50,
    // 50).
    engine::Vector2 p(screenPixels.x / s, (static_cast<float>(engine::Screen::height()) - screenPixels.y) / s);
    return WindowRect.Contains(p);
}

bool StoreLocalizationViewController::IsCommandLineCapture() const {
    // The flag is not a field but the presence of a child object with this name;
    // SetIsCommandLineCapture creates or destroys that child.
    return m_Object && m_Object->transform()->Find(CommandLineObjectName);
}

void StoreLocalizationViewController::SetIsCommandLineCapture(bool on) {
    if (!m_Object || on == IsCommandLineCapture()) return;
    if (on) {
        auto marker = engine::GameObject::Create(CommandLineObjectName);
        marker->transform()->SetParent(m_Object->transform(), false);
    } else {
        // Destroyed at once, so that IsCommandLineCapture already answers false when this returns.
        // The early return above guarantees that the child is there to be found.
        engine::Object::DestroyImmediate(m_Object->transform()->Find(CommandLineObjectName)->gameObject());
    }
}

std::string StoreLocalizationViewController::LastOutputFilePath() const {
    return engine::PlayerPrefs::GetString(LastOutputFilePathKey, "");
}

void StoreLocalizationViewController::StartAutomatedCapture(AutoPlayConfig config, std::function<void(bool)> callback) {
    // A second start during a run is ignored, and its callback is not called.
    if (m_Run) return;
    config.IncludeKeysForStrings = false;
    auto run = std::make_unique<Run>();
    fs::path root = OutputRoot;
    if (CaptureOutputType == CaptureOutputTypes::CSVCapture)
        run->capture = std::make_unique<CSVViewCapture>(root.empty() ? DefaultCsvRoot() : root);
    else run->capture = std::make_unique<DefaultViewCapture>(root.empty() ? DefaultCaptureRoot() : root);
    run->capture->InitializeCapture();
    m_CurrentAutoPlayConfig = config;
    m_AutoPlayProgress = 0;
    m_AutoPlayInfo = "Starting";
    m_Screenshots = 0;
    run->config = config;
    run->callback = std::move(callback);
    run->rememberedLanguage = m_Host.currentLanguage ? m_Host.currentLanguage() : "en";
    if (config.IncludeAllLanguages) run->languages = m_Languages;
    else run->languages = {run->rememberedLanguage};
    if (config.Restart) {
        // Set to the last view so that the first GoToNextView wraps to 0. Without Restart the run
        // begins at the view after the current one and goes once round the list from there. With
        // no views this is -1.
        m_Index = static_cast<int>(m_Views.size()) - 1;
        if (m_Host.hideView) m_Host.hideView();
    }
    int steps = static_cast<int>(run->languages.size() * m_Views.size());
    // Each view in each language is one step: 2 languages of 5 views make 10 steps of 0.1. The
    // test avoids a division by zero when there is nothing to show.
    run->progressStep = steps > 0 ? 1.0f / static_cast<float>(steps) : 1.0f;
    run->timer = config.DelaySeconds;
    m_Run = std::move(run);
}

bool StoreLocalizationViewController::StopAutoPlay() {
    if (!m_Run) return false;
    // Ends the run on the spot without passing through the Finish phase: the callback is not
    // called, CompleteCapture does not run, and the language and the view stay as they are.
    m_Run.reset();
    return true;
}

void StoreLocalizationViewController::Step(float deltaSeconds) {
    if (!m_Run) return;
    // The reference is good only while m_Run holds the run. Finish moves the run out and destroys
    // it, so nothing may use it after that call.
    Run& run = *m_Run;
    switch (run.phase) {
    case Run::Phase::StartWait:
        run.timer -= deltaSeconds;
        if (run.timer > 0) return;
        if (run.languages.empty() || m_Views.empty()) {
            run.phase = Run::Phase::Finish;
            return;
        }
        if (m_Host.setLanguage) m_Host.setLanguage(run.languages[0]);
        run.phase = Run::Phase::ShowView;
        return;
    case Run::Phase::ShowView:
        GoToNextView();
        run.frames = 0;
        run.phase = Run::Phase::Settle;
        return;
    case Run::Phase::Settle: {
        // The view is pictured once it has appeared and two more frames have been drawn; one
        // that does not appear within kAppearFrames is pictured as the screen then is.
        if (++run.frames < 2) return; // the request is under way before it is asked about
        bool ready = !m_Host.viewReady || m_Host.viewReady();
        // A view that is not ready is requested again on frames 30, 60 and so on up to 270. On
        // frame 300 this test no longer holds, and the run goes on with a warning.
        if (!ready && run.frames < kAppearFrames) {
            if (run.frames % 30 == 0 && m_Host.showView) m_Host.showView(m_Views[m_Index]); // was refused while busy
            return;
        }
        if (ready && run.readyFrames++ < 2) return;
        run.readyFrames = 0;
        if (!ready) engine::Debug::LogWarning("The view " + m_Views[m_Index] + " did not appear");
        const std::string& language = run.languages[run.language];
        const std::string& view = m_Views[m_Index];
        ++run.viewsCounted;
        m_AutoPlayProgress = std::clamp(run.viewsCounted * run.progressStep, 0.0f, 1.0f);
        m_AutoPlayInfo = "[" + language + "] " + ClassName(view);
        // A type listed more than once needs its place in the file name, or its pictures would
        // overwrite each other. For the views A, B, A at index 2 the total is 2 and the position
        // 2, which gives the suffix "-2of2" before the configured one.
        int total = static_cast<int>(std::count(m_Views.begin(), m_Views.end(), view));
        int position = static_cast<int>(std::count(m_Views.begin(), m_Views.begin() + m_Index + 1, view));
        if (total > 1)
            engine::Debug::Log("View type " + ClassName(view) + " is used " + std::to_string(total) + " times; " +
                               view + " is " + std::to_string(position) + "/" + std::to_string(total));
        if (run.config.CaptureScreenshots) {
            std::string suffix = run.config.ScreenshotFileSuffix;
            if (total > 1) suffix = "-" + std::to_string(position) + "of" + std::to_string(total) + suffix;
            if (CaptureOutputType == CaptureOutputTypes::CSVCapture) suffix.clear();
            // A failed picture is counted and the run goes on to the next view; the count makes
            // the whole run fail at the end.
            if (run.capture->CaptureScreenshot(suffix, view, language, m_Host)) ++m_Screenshots;
            else ++run.failures;
        }
        run.timer = run.config.DelaySeconds;
        run.phase = Run::Phase::Pause;
        return;
    }
    case Run::Phase::Pause:
        run.timer -= deltaSeconds;
        if (run.timer > 0) return;
        // The language moves on only when all its views are done. The view count starts again at 0
        // while m_Index is left alone, as a full round has brought it back to where the language
        // began.
        if (++run.view < m_Views.size()) {
            run.phase = Run::Phase::ShowView;
        } else if (++run.language < run.languages.size()) {
            run.view = 0;
            if (m_Host.setLanguage) m_Host.setLanguage(run.languages[run.language]);
            run.phase = Run::Phase::ShowView;
        } else {
            run.phase = Run::Phase::Finish;
        }
        return;
    case Run::Phase::Finish: {
        // The run changed the language through the host, so the one in force at the start is put
        // back the same way.
        if (m_Host.setLanguage) m_Host.setLanguage(run.rememberedLanguage);
        if (m_Host.hideView) m_Host.hideView();
        if (run.config.CaptureScreenshots)
            engine::Debug::Log("Captured " + std::to_string(m_Screenshots) + " screenshots in " +
                               std::to_string(run.languages.size()) + " language(s) of " +
                               std::to_string(run.viewsCounted) + " StoreLocalizationView");
        bool written = run.capture->CompleteCapture();
        // Done only when every picture asked for is on disk.
        bool completed =
            written && run.failures == 0 && (!run.config.CaptureScreenshots || m_Screenshots > 0 || m_Views.empty());
        m_AutoPlayProgress = 1;
        m_AutoPlayInfo = completed ? "Complete" : "Failed";
        return Finish(completed);
    }
    }
}

void StoreLocalizationViewController::Finish(bool completed) {
    // Moved out before anyone is told, so m_Run is empty and a listener or the callback can start
    // the next run. The local pointer keeps the finished run alive until its callback has
    // returned.
    std::unique_ptr<Run> run = std::move(m_Run);
    if (completed && run->config.CaptureScreenshots) {
        // Stored only after a completed picture run, so the path of the last good output survives
        // a failed one.
        engine::PlayerPrefs::SetString(LastOutputFilePathKey, run->capture->FilePath().string());
        engine::PlayerPrefs::Save();
    }
    if (!completed) engine::Debug::LogWarning("The capture run did not write every screenshot; see the lines above");
    if (completed) {
        auto listeners = OnAutomatedCaptureComplete;
        for (auto& listener : listeners)
            if (listener) listener(*this);
    }
    if (run->callback) run->callback(completed);
}

void StoreLocalizationViewController::DrawControls() {
    ImGui::Checkbox("Restart Cycle From First Screen", &m_CurrentAutoPlayConfig.Restart);
    ImGui::Checkbox("Include All languages", &IncludeAllLanguages);
    ImGui::Checkbox("Capture Screenshots", &m_CurrentAutoPlayConfig.CaptureScreenshots);
    // The cycle time applies only without pictures; a picture run always pauses 0.1 seconds
    // between views.
    ImGui::BeginDisabled(m_CurrentAutoPlayConfig.CaptureScreenshots);
    ImGui::SliderFloat("Cycle Time", &NonCaptureCycleTime, 0.1f, 5.0f, "%.1fs");
    ImGui::EndDisabled();
    if (ImGui::Button("Start Cycling Through Screens")) {
        // The run gets its own copy, with the language choice and the delay filled in, as those
        // two are kept in fields outside the configuration.
        AutoPlayConfig config = m_CurrentAutoPlayConfig;
        config.IncludeAllLanguages = IncludeAllLanguages;
        config.DelaySeconds = config.CaptureScreenshots ? 0.1f : NonCaptureCycleTime;
        StartAutomatedCapture(config);
    }
    if (ImGui::Button("<")) GoToPreviousView();
    ImGui::SameLine();
    if (ImGui::Button(">")) GoToNextView();
    std::string view =
        m_Index >= 0 && m_Index < static_cast<int>(m_Views.size()) ? ClassName(m_Views[m_Index]) : "none";
    int pages = std::max(m_Host.pageCount ? m_Host.pageCount() : 1, 1);
    std::string language = m_Languages.empty() ? "" : m_Languages[static_cast<std::size_t>(m_CurrentLanguageIndex)];
    ImGui::Text("%s, page %d/%d, %s", view.c_str(), m_CurrentPage + 1, pages, language.c_str());
}

void StoreLocalizationViewController::DrawWindow() {
    if (IsCycling()) {
        ImGui::ProgressBar(m_AutoPlayProgress, ImVec2(-1, 0), m_AutoPlayInfo.c_str());
        if (ImGui::Button("Stop")) StopAutoPlay();
        // The controls are left out during a run, so its settings cannot be changed from this page
        // while it is under way.
        return;
    }
    // The checkbox works on a copy because SetEnabled compares its argument with m_Enabled;
    // writing the member directly would make that call return without doing anything.
    bool enabled = m_Enabled;
    if (ImGui::Checkbox("Review with the keys", &enabled)) SetEnabled(enabled);
    if (m_Enabled)
        ImGui::TextWrapped("Left/right: view, up/down: page, comma/period: language, space: window, escape: "
                           "stop. The screens answer no touch meanwhile.");
    DrawControls();
    ImGui::Text("%d views; last output: %s", static_cast<int>(m_Views.size()), LastOutputFilePath().c_str());
    if (!m_AutoPlayInfo.empty()) ImGui::Text("Last run: %s (%d screenshots)", m_AutoPlayInfo.c_str(), m_Screenshots);
}

void StoreLocalizationViewController::DrawSmallWindow() {
    if (!m_Enabled || !IsGuiVisible()) return;
    float s = OverlayScale();
    // Never under the overlay's bar, which stays at the top of the screen.
    float top = 0;
    if (VumoDebug::DevUI* overlay = VumoDebug::DevUI::Instance()) top = overlay->WindowRectMinimized.height;
    // Noted before the next line corrects y. Only a window that had to be pushed down is placed by
    // force; otherwise the position is set just when it appears, which leaves the user free to
    // drag it.
    bool moved = WindowRect.y < top;
    WindowRect.y = std::max(WindowRect.y, top);
    ImGui::SetNextWindowPos(ImVec2(WindowRect.x * s, WindowRect.y * s), moved ? ImGuiCond_Always : ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(WindowRect.width * s, WindowRect.height * s), ImGuiCond_Always);
    ImGui::Begin("Screens Review", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(s);
    DrawControls();
    // Dragged: the window stays where it was left.
    ImVec2 at = ImGui::GetWindowPos();
    // Turned back into GUI units, the units in which TakesTouchAt tests touches against this
    // rectangle; without this a dragged window would still take touches at its old place.
    WindowRect.x = at.x / s;
    WindowRect.y = at.y / s;
    ImGui::End();
}

void StoreLocalizationViewController::Install(VumoDebug::DevUI& overlay) {
    // Makes a second call harmless: the page is already there, and no second controller with its
    // own hooks is made.
    if (overlay.HasPage("Localization Capture")) return;
    auto controller = std::make_shared<StoreLocalizationViewController>();
    std::weak_ptr<StoreLocalizationViewController> weak = controller;
    // The overlay holds the controller and so decides how long it lives. The page function holds
    // only a weak pointer and draws nothing once the controller is gone.
    overlay.Keep(controller);
    overlay.AddPage("Localization Capture", [weak] {
        if (auto held = weak.lock()) held->DrawWindow();
    });
}

} // namespace VumoStore::Dev
