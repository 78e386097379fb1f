/*
 * Composes the story's dialog scripts when the component is built and hands them out read-only
 * through Instance(). The write methods fill the members with script(), which turns a name and a
 * list of speakers into numbered lines with portraits and sides. The ending's last line also
 * carries the action that starts the epilogue narration. getDimensionBossDia picks among the
 * finished boss scripts by number, while createADialog needs none of them and parses a script out
 * of a text.
 */
#include "quests/views/story/dialogs_manager.h"

#include <array>

#include "frame/rules/split.h"
#include "frame/views/panel.h"
#include "quests/views/story/speech_scene.h"

namespace game {
namespace {

/// In the order of the dialog box's portraits.
enum Speaker { Wren, Wizard, Captain, Elf, Blot };

// Indexed by Speaker, so both lists must keep the same order: Captain is 2 and picks
// "SpeakerCaptain". A speaker added without a name here makes at() throw in script().
constexpr std::array speakerNames{"SpeakerWren", "SpeakerWizard", "SpeakerCaptain", "SpeakerElf", "SpeakerBlot"};
constexpr int epilogueLines = 3;

/// Line n has the text "Story<name>_<n>". Whoever answers stands across from the one who spoke before.
DialogScript script(std::string_view name, std::initializer_list<Speaker> speakers) {
    DialogScript lines;
    // The list must not be empty, because its first entry is read before the loop.
    Speaker previous = *speakers.begin();
    // Wren opens on the left, everybody else on the right.
    bool left = previous == Wren;
    for (const Speaker speaker : speakers) {
        // The exchange stores the current speaker and yields the one before, so the side flips
        // only on a change. Captain, Wren, Captain stand right, left, right; Wren four times stays
        // left. In the first round both are the same and nothing flips.
        if (std::exchange(previous, speaker) != speaker) left = !left;
        lines.push_back({.title = T(speakerNames.at(speaker)),
                         .portrait = portraitName(speaker),
                         .content = cat("Story", name, '_', lines.size() + 1),
                         .isDirectionInTheLeft = left});
    }
    return lines;
}

void narrateEpilogue() {
    std::vector<std::string> lines;
    for (int line = 1; line <= epilogueLines; ++line) lines.push_back(T(cat("StoryEpilogue_", line)));
    auto& narration = panel<SLSpeechScene>();
    // Set before the start, because the narration's routine looks at it only once, near its
    // beginning.
    narration.isScroll = true;
    narration.ShowSpeechScene(std::move(lines), {});
}

std::string_view withoutQuotes(std::string_view text) {
    // Cuts the first and the last character without checking that they are quotes. A quoted "Hi"
    // has four characters and leaves the middle two. The result is a view into the argument.
    return text.size() < 2 ? "" : text.substr(1, text.size() - 2);
}

}  // namespace

const SLDialogsManager& SLDialogsManager::Instance() {
    return panel<SLDialogsManager>();
}

void SLDialogsManager::build(Node& /*root*/) {
    writeOpening();
    writeLaterLives();
    writeFirstVisits();
    writeDimensionBosses();
}

// Each speaker in a list stands for one line, so the list's length must match the numbered texts:
// "Welcome" needs StoryWelcome_1 to StoryWelcome_4.
void SLDialogsManager::writeOpening() {
    dialogs_hire_part1 = script("Welcome", {Wren, Wren, Wren, Wren});
    dialogs_hire_part1_2 = script("Dawdle", {Wren});
    dialogs_hire_part2 = script("Hall", {Captain, Wren});
    dialogs_hire_part3 = script("Board", {Captain, Wren});
    dialogs_game_start = script("FirstClimb", {Captain, Wren, Captain});
    dialogs_deco_part1 = script("Homecoming", {Wren, Captain});
    dialogs_deco_part2 = script("Masonry", {Wren, Captain});
    dialogs_deco_part3 = script("Council", {Wizard, Wren, Wizard});
    dialogs_train1 = script("Training", {Elf, Elf});
    dialogs_train2 = script("Mentor", {Elf, Captain});
    dialogs_train3 = script("Graduation", {Elf, Wren});
    dialogs_target = script("Challenge", {Blot, Wren, Wren});
}

void SLDialogsManager::writeLaterLives() {
    dialogs_pass100_part1 = script("Door", {Captain, Wizard, Wizard});
    dialogs_pass100_part2 = script("Rebirth", {Wizard, Elf, Wren});
    dialogs_rebornEnterCongress = script("SecondLife", {Wren, Wizard});
    dialogs_9reborn_ending = script("Ending", {Blot, Wren, Captain, Blot, Elf, Wizard, Wren});
    // Comes after the assignment above, which would overwrite it. The action sits on the seventh
    // and last line, Wren's.
    dialogs_9reborn_ending.back().endingTriggerEvent = narrateEpilogue;
}

void SLDialogsManager::writeFirstVisits() {
    dialogs_hut = script("Hut", {Wizard, Wizard});
    dialogs_mountain = script("Mountain", {Elf, Elf});
    dialogs_altar = script("Altar", {Elf, Elf});
    dialogs_field = script("Field", {Wren, Captain});
    dialogs_wake = script("Waking", {Elf, Elf});
    dialogs_refine = script("Refining", {Captain, Wren});
    dialogs_special_item = script("Rides", {Wizard, Captain});
    dialogs_skilltemple = script("Temples", {Wizard, Wren});
    dialogs_promote = script("Promotion", {Elf, Elf});
    dialogs_dimension_altar = script("Statues", {Wizard, Wizard});
}

void SLDialogsManager::writeDimensionBosses() {
    dialogs_dboss_0 = script("Boss0", {Blot, Captain});
    dialogs_dboss_end_0 = script("BossEnd0", {Wren, Wren});
    dialogs_dboss_1 = script("Boss1", {Blot, Wren});
    dialogs_dboss_end_1 = script("BossEnd1", {Elf, Wizard});
    dialogs_dboss_2 = script("Boss2", {Blot, Wizard});
    dialogs_dboss_end_2 = script("BossEnd2", {Wizard, Wizard});
    dialogs_dboss_3 = script("Boss3", {Blot, Captain});
    dialogs_dboss_end_3 = script("BossEnd3", {Wren, Elf});
    dialogs_dboss_4 = script("Boss4", {Blot, Wren});
    dialogs_dboss_end_4 = script("BossEnd4", {Elf, Wizard});
    dialogs_dboss_5 = script("Boss5", {Blot, Captain});
    dialogs_dboss_end_5 = script("BossEnd5", {Wizard, Blot});
    dialogs_dboss_6 = script("Boss6", {Blot, Wren});
    dialogs_dboss_end_6 = script("BossEnd6", {Wren, Blot, Captain});
}

const DialogScript& SLDialogsManager::getDimensionBossDia(bool endFlag, int index) const {
    // Pointers, so that no script is copied and the returned reference leads to a member, not into
    // these local arrays.
    const std::array openings{&dialogs_dboss_0, &dialogs_dboss_1, &dialogs_dboss_2, &dialogs_dboss_3,
                              &dialogs_dboss_4, &dialogs_dboss_5, &dialogs_dboss_6};
    const std::array closings{&dialogs_dboss_end_0, &dialogs_dboss_end_1, &dialogs_dboss_end_2, &dialogs_dboss_end_3,
                              &dialogs_dboss_end_4, &dialogs_dboss_end_5, &dialogs_dboss_end_6};
    // Indexed by the remainder of the index by three, which is why 6 stands first: index 7 leaves
    // 1 and plays opening 4, 8 leaves 2 and plays 5, 9 leaves 0 and plays 6.
    constexpr std::array laterOpenings{6, 4, 5};
    constexpr std::array laterClosings{6, 4, 6};
    // A negative index would slip past the test below and make at() throw.
    if (index < 0) return dialogs_dboss_0;
    if (index >= std::ssize(openings))
        index = (endFlag ? laterClosings : laterOpenings).at(index % laterOpenings.size());
    return *(endFlag ? closings : openings).at(index);
}

DialogScript SLDialogsManager::createADialog(std::string_view content, bool showHeadImage) {
    DialogScript lines;
    for (const std::string_view piece : split(content, "|")) {
        const std::vector<std::string_view> fields = split(piece, ":");
        const bool titled = fields.size() > 1;
        // The fields are views into `content`, so they are copied into strings that the script
        // owns. Elf:"Hello" becomes the title Elf and the text Hello.
        lines.push_back({.title = std::string(titled && fields[0] != "NULL" ? fields[0] : ""),
                         .content = std::string(titled ? withoutQuotes(fields[1]) : piece),
                         .showHeadImage = showHeadImage});
    }
    return lines;
}

}  // namespace game
