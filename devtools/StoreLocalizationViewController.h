// StoreLocalizationViewController: a developer tool for reviewing the shell's screens in every
// language. It shows the screen layer's views one at a time, steps through views and languages,
// and runs automated cycles over all views in one or all languages, writing a screenshot of
// each view per language (DefaultViewCapture) or an index of them in CSV form (CSVViewCapture).
//
// Switched on (SetEnabled), it also answers the keyboard: left and right arrows step the views,
// up and down the shown view's pages, comma and period the languages, space shows or hides its
// small window, escape stops a run (or hides the window). While on it keeps the touches on its
// window from the app beneath and holds the canvases' event system off, so the screens under
// review stay as they are; switching it off gives both back.
//
// A run captures exactly when its configuration asks it to, and tells its caller that it is
// done (the completion event, the last output folder) only when every screenshot it asked for
// was written. The output folder is taken as given; the default lies in the app's data folder.
#pragma once

#include "devtools/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VumoDebug {
class DevUI;
} // namespace VumoDebug
namespace engine {
class EventSystem;
} // namespace engine

namespace VumoStore::Dev {

struct AutoPlayConfig {
    bool Restart = false;
    float DelaySeconds = 0;
    bool IncludeAllLanguages = false;
    bool IncludeKeysForStrings = false;
    bool CaptureScreenshots = false;
    std::string ScreenshotFileSuffix;
};

// What a capture strategy needs of the app: show a view, switch the language, write the screen.
struct CaptureHost {
    std::function<bool(const std::string& viewTypeName)> showView;
    // Whether the view asked for is on screen and done appearing (none: at once).
    std::function<bool()> viewReady;
    std::function<void(const std::string& language)> setLanguage;
    std::function<std::string()> currentLanguage;
    std::function<bool(const std::filesystem::path& png)> captureScreen;
    std::function<void()> hideView;
    // The languages to step through and capture (none: the framework's default languages).
    std::vector<std::string> languages;
    // The shown view's pages: how many (none: one), and showing one of them repainted.
    std::function<int()> pageCount;
    std::function<void(int page)> showPage;
};

class ILocalizationScreenCapture {
public:
    virtual ~ILocalizationScreenCapture() = default;
    virtual const std::filesystem::path& FilePath() const = 0;
    virtual bool InitializeCapture() = 0;
    virtual bool CompleteCapture() = 0;
    // Writes the screen as it is now for a view and a language; false when no file was written.
    virtual bool CaptureScreenshot(const std::string& suffix, const std::string& viewTypeName,
                                   const std::string& language, CaptureHost& host) = 0;
};

// Languages/<lang>/<lang>-<shot><suffix>.png, copied to StoreLocalizationView/<shot>/ and
// Platforms/<platform>/ as <shot>-<lang><suffix>.png.
class DefaultViewCapture : public ILocalizationScreenCapture {
public:
    static constexpr const char* kPlatform = "GooglePlay";
    explicit DefaultViewCapture(std::filesystem::path root) : m_Root(std::move(root)) {}
    const std::filesystem::path& FilePath() const override { return m_Root; }
    bool InitializeCapture() override { return true; }
    bool CompleteCapture() override { return true; }
    bool CaptureScreenshot(const std::string& suffix, const std::string& viewTypeName, const std::string& language,
                           CaptureHost& host) override;
    // "{object}-{class}", or the class alone when the two are the same.
    static std::string GetViewShotName(const std::string& objectName, const std::string& className);

private:
    std::filesystem::path m_Root;
};

// One image per view and the index "CSVViewScreens.csv" with the header "GUID, Name, Image".
class CSVViewCapture : public ILocalizationScreenCapture {
public:
    explicit CSVViewCapture(std::filesystem::path root) : m_Root(std::move(root)) {}
    const std::filesystem::path& FilePath() const override { return m_Root; }
    bool InitializeCapture() override;
    bool CompleteCapture() override;
    bool CaptureScreenshot(const std::string& suffix, const std::string& viewTypeName, const std::string& language,
                           CaptureHost& host) override;
    const std::vector<std::string>& Lines() const { return m_CSVScreenshots; }

private:
    std::filesystem::path m_Root;
    std::vector<std::string> m_CSVScreenshots;
};

class DEVTOOLS_API StoreLocalizationViewController {
public:
    enum class CaptureOutputTypes { Default = 0, CSVCapture = 1 };
    static constexpr const char* IndexKey = "VumoStore.Dev.StoreDevLocalizationViewController.Index";
    static constexpr const char* LastOutputFilePathKey = "VumoStore.StoreLocalization.LastOutputFilePath";
    static constexpr const char* CommandLineObjectName = "DoCommandLineAutomation";
    // The touch dispatcher's priority of the window's touches: above the overlay's.
    static constexpr int kTouchPriority = 99999;

    // With the app's screens, languages and screen capture; tests give a host of their own.
    StoreLocalizationViewController();
    StoreLocalizationViewController(std::vector<std::string> views, CaptureHost host);
    ~StoreLocalizationViewController();

    // The overlay page "Localization Capture" (developer mode), on the app's screens.
    static void Install(VumoDebug::DevUI& overlay);

    // The default output folders, in the app's data folder.
    static std::filesystem::path DefaultCaptureRoot();
    static std::filesystem::path DefaultCsvRoot();

    const std::vector<std::string>& Views() const { return m_Views; }
    int Index() const { return m_Index; }
    // Clamped to the views (lower bound first, so -1 with none) and kept in its preference.
    void SetIndex(int index);
    void GoToNextView();
    void GoToPreviousView();
    const std::vector<std::string>& Languages() const { return m_Languages; }
    int CurrentPage() const { return m_CurrentPage; }
    // Shows a page of the shown view (the keys' up and down step through them).
    void ShowPage(int page);
    int CurrentLanguageIndex() const { return m_CurrentLanguageIndex; }
    // Keeps the language as the stored choice (the locale record's one preferred language, as
    // the parents area's language choice does) and repaints the shown view in it.
    void SetLanguage(const std::string& language);

    // Keys, the window and the touch observer work only while switched on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    bool IsUsingInputKeys = true;
    // One frame of the keys (the frame hook calls it while switched on).
    void UpdateKeys();
    bool IsGuiEnabled() const { return m_IsGuiEnabled; }
    bool IsGuiVisible() const { return m_IsGuiEnabled && !IsCycling(); }
    // The small window, in the overlay's units; it keeps the touches that begin on it.
    engine::Rect WindowRect{0, 0, 350, 315};
    bool TakesTouchAt(engine::Vector2 screenPixels) const;
    // A marker for automation outside the app: a child "DoCommandLineAutomation" of the
    // controller's scene object "StoreLocalizationViewController".
    bool IsCommandLineCapture() const;
    void SetIsCommandLineCapture(bool on);

    CaptureOutputTypes CaptureOutputType = CaptureOutputTypes::Default;
    // Where the run writes; empty takes the default of the output type.
    std::filesystem::path OutputRoot;

    // Starts a run (when none is active); the callback hears whether it completed.
    void StartAutomatedCapture(AutoPlayConfig config, std::function<void(bool completed)> callback = {});
    bool StopAutoPlay();
    bool IsCycling() const { return m_Run != nullptr; }
    bool IsCapturingScreens() const { return m_CurrentAutoPlayConfig.CaptureScreenshots; }
    float AutoPlayProgress() const { return m_AutoPlayProgress; }
    const std::string& AutoPlayInfo() const { return m_AutoPlayInfo; }
    int ScreenshotsWritten() const { return m_Screenshots; }
    std::string LastOutputFilePath() const;
    std::vector<std::function<void(StoreLocalizationViewController&)>> OnAutomatedCaptureComplete;

    // One frame of a run, after the frame is drawn (the app's frame hook calls it).
    void Step(float deltaSeconds);
    // The overlay page: the window's controls and the switch of the keys.
    void DrawWindow();

    float NonCaptureCycleTime = 3;
    bool IncludeAllLanguages = false;

private:
    struct Run;
    struct TouchObserver;
    void Finish(bool completed);
    void DrawControls();
    void DrawSmallWindow();
    void StepLanguage(int step);

    std::vector<std::string> m_Views;
    CaptureHost m_Host;
    std::vector<std::string> m_Languages;
    int m_Index = 0;
    AutoPlayConfig m_CurrentAutoPlayConfig;
    float m_AutoPlayProgress = 0;
    std::string m_AutoPlayInfo;
    int m_Screenshots = 0;
    std::unique_ptr<Run> m_Run;
    int m_FrameHook = 0;
    int m_WakeCheck = 0;
    int m_WindowId = 0;
    int m_CurrentPage = 0;
    int m_CurrentLanguageIndex = 0;
    bool m_IsGuiEnabled = true;
    bool m_Enabled = false;
    engine::Ref<engine::EventSystem> m_SwitchedOffEventSystem;
    std::unique_ptr<TouchObserver> m_TouchObserver;
    engine::Ref<engine::GameObject> m_Object;
};

} // namespace VumoStore::Dev
