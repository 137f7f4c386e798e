// Activity: the app's current platform activity, which the permission plug-in is given first
// (the engine player's current activity on the device). On the desktop it is the one app window:
// sending the task to the back minimises it (a headless window just pauses).
#pragma once

#include "platform/Export.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class PLATFORM_API Activity {
public:
    explicit Activity(std::string name) : m_Name(std::move(name)) {}
    // The running app's activity; null when there is none (tests may clear it).
    static std::shared_ptr<Activity> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<Activity> activity);
    const std::string& name() const { return m_Name; }
    // Sends the app to the background, as the home screen's back key does on a phone; the app
    // pauses until it is brought back. Each request is counted.
    void MoveTaskToBack();
    // Sends the app to the background (the back key in a standalone game's menu). The desktop
    // window has no task to move; it counts the request.
    bool moveTaskToBack(bool nonRoot) {
        ++m_MovedToBack;
        return nonRoot;
    }
    int movedToBackCount() const { return m_MovedToBack; }

    // What the app asks another activity to do (a settings page, say).
    struct Intent {
        std::string action;
        std::string data;
        std::string category;
        int flags = 0;
    };
    // The app's package name (its identifier).
    std::string packageName() const;
    // The desktop has no other activities to start: the intent is remembered (and logged).
    void StartActivity(const Intent& intent);
    const std::vector<Intent>& startedActivities() const { return m_Started; }

private:
    std::string m_Name;
    std::vector<Intent> m_Started;
    int m_MovedToBack = 0;
};

} // namespace platform
