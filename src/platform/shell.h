#pragma once

#include <string>
#include <vector>

namespace platform {

/// What the operating system does for any application.
class Shell {
public:
    virtual ~Shell() = default;

    /// Shows the address in the browser or the store.
    virtual void openUrl(const std::string& url) = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

/// The shell of a game without a window: it only remembers what it was asked.
class RecordingShell final : public Shell {
public:
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setClipboard(const std::string& text) override { clipboard = text; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
};

}  // namespace platform
