#pragma once

#include <string_view>

#include "quests/views/story/dialog_line.h"

namespace game {

/// The scripts of the story.
class SLDialogsManager {
public:
    static const SLDialogsManager& Instance();

    /// The opening or the closing of a dimension boss's chapter.
    const DialogScript& getDimensionBossDia(bool endFlag, int index) const;
    /// A script from a text of the form `title:"text"|title:"text"`; the title "NULL" is none. Never empty.
    static DialogScript createADialog(std::string_view content, bool showHeadImage);
};

}  // namespace game
