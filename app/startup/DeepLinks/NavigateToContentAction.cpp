/*
 * Recognises menu links by one pattern and passes the module part to the caller's callback.
 */
#include "app/startup/DeepLinks/NavigateToContentAction.h"

namespace PipkinBundle::App::DeepLinks {

// Group 2 is the module: "MainMenu/abc_2" gives "abc_2", and "menu/Wispen/x" gives "Wispen", since
// the match stops at the first word end. "menu/" alone does not match.
NavigateToContentAction::NavigateToContentAction()
    : m_Test(R"(\b(\w*menu\w*)\/(\w*.*?\w*)\b)", std::regex::ECMAScript | std::regex::icase) {}

void NavigateToContentAction::NavigateTo(const std::string& value, const RequestNavigate& requestNavigate,
                                         const Action&, const Action& resumeAction) {
    std::smatch match;
    if (std::regex_search(value, match, m_Test) && match.size() > 2) {
        if (requestNavigate) requestNavigate(match[2].str());
    } else if (resumeAction) {
        // Reached when the value does not match, so that a caller who paused something can resume.
        resumeAction();
    }
}

} // namespace PipkinBundle::App::DeepLinks
