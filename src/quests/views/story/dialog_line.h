#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// One line of a story dialog.
struct SLSceneDialog_Dialog {
    /// The speaker, shown as it stands. "xx1" to "xx5" pick a portrait.
    std::string title = {};
    /// Picks the portrait in the title's place, for a speaker who is shown under a proper name.
    std::string portrait = {};
    /// A text or its key.
    std::string content = {};
    bool isDirectionInTheLeft = true;
    bool showHeadImage = true;
    /// The dialog ends after this line even if more follow.
    bool isEndDialog = false;
    /// Runs when the player taps past the line.
    std::function<void()> endingTriggerEvent = {};
};

using DialogScript = std::vector<SLSceneDialog_Dialog>;

/// The name that picks a portrait, counted from 0.
inline std::string portraitName(int index) {
    return "xx" + std::to_string(index + 1);
}

}  // namespace game
