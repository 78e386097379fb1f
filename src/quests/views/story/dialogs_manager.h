#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"
#include "quests/views/story/dialog_line.h"

namespace game {

/// The scripts of the story. Their lines are in assets/text/story.csv.
class SLDialogsManager : public Component {
public:
    /// The active scene's, made on first use.
    static const SLDialogsManager& Instance();

    DialogScript dialogs_hire_part1, dialogs_hire_part1_2, dialogs_hire_part2, dialogs_hire_part3;
    DialogScript dialogs_game_start;
    DialogScript dialogs_deco_part1, dialogs_deco_part2, dialogs_deco_part3;
    DialogScript dialogs_train1, dialogs_train2, dialogs_train3;
    DialogScript dialogs_target;
    DialogScript dialogs_pass100_part1, dialogs_pass100_part2, dialogs_rebornEnterCongress, dialogs_9reborn_ending;
    DialogScript dialogs_hut, dialogs_mountain;
    DialogScript dialogs_altar, dialogs_field, dialogs_wake, dialogs_refine;
    DialogScript dialogs_special_item, dialogs_skilltemple, dialogs_promote, dialogs_dimension_altar;
    DialogScript dialogs_dboss_0, dialogs_dboss_1, dialogs_dboss_2, dialogs_dboss_3;
    DialogScript dialogs_dboss_4, dialogs_dboss_5, dialogs_dboss_6;
    DialogScript dialogs_dboss_end_0, dialogs_dboss_end_1, dialogs_dboss_end_2, dialogs_dboss_end_3;
    DialogScript dialogs_dboss_end_4, dialogs_dboss_end_5, dialogs_dboss_end_6;

    /// The opening or the closing of a dimension boss's chapter. After the seventh, the last three come round again.
    const DialogScript& getDimensionBossDia(bool endFlag, int index) const;
    /// A script from a text of the form `title:"text"|title:"text"`; the title "NULL" is none. A piece without a
    /// colon is shown as it stands, so the script is never empty.
    static DialogScript createADialog(std::string_view content, bool showHeadImage);

    void build(Node& root) override;

private:
    void writeOpening();
    void writeLaterLives();
    void writeFirstVisits();
    void writeDimensionBosses();
};

}  // namespace game
