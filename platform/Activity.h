// Activity: the app's current platform activity, which the permission plug-in is given first
// (the engine player's current activity on the device). On the desktop it is the one app window.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Activity {
public:
    explicit Activity(std::string name) : m_Name(std::move(name)) {}
    // The running app's activity; null when there is none (tests may clear it).
    static std::shared_ptr<Activity> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<Activity> activity);
    const std::string& name() const { return m_Name; }
    // Sends the app to the background (the back key in a standalone game's menu). The desktop
    // window has no task to move; it counts the request.
    bool moveTaskToBack(bool nonRoot) {
        ++m_MovedToBack;
        return nonRoot;
    }
    int movedToBackCount() const { return m_MovedToBack; }

private:
    std::string m_Name;
    int m_MovedToBack = 0;
};

} // namespace platform
