/*
 * Shows one achievement with its progress, reward and claim button, and pays the reward when the
 * button is tapped. build creates the widgets, and initAchieve fills them from the table row and
 * the player's lifetime value, so it must run after build. A claim marks the achievement as
 * received, pays, and runs initAchieve again to bring the row up to date.
 */
#include "quests/views/achievements/single_achieve.h"

#include <algorithm>

#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "quests/rules/achievements.h"
#include "quests/views/badges/red_dot.h"

namespace game {
namespace {

const char* iconOf(std::string_view kind) {
    struct Icon {
        std::string_view kind;
        const char* sprite;
    };
    // The size has to match the number of entries: a larger one would leave entries with an empty
    // kind and a null sprite.
    constexpr std::array<Icon, 14> icons{{
        {"passLv", "Icons/floor"},
        {"castleLv", "Icons/guild"},
        {"killEnemy", "Icons/battle"},
        {"killBoss", "Icons/boss"},
        {"ownKnight", "Icons/knight"},
        {"ownKnightFightForce", "Icons/fightForce"},
        {"forgeEquip", "Icons/forge"},
        {"ownEquip", "Icons/armor"},
        {"forgePotion", "Icons/potion"},
        {"usePotion", "Icons/heart"},
        {"finishTarget", "Icons/quests"},
        {"earnGold", "Icons/gold"},
        {"earnGem", "Icons/gem"},
        {"login", "Icons/calendar"},
    }};
    const auto icon = std::ranges::find(icons, kind, &Icon::kind);
    // A kind without an entry falls back to the trophy, so a new kind in the table still gets a
    // picture.
    return icon == icons.end() ? "Quests/trophy" : icon->sprite;
}

/// The last digit of an id counts the achievements of its kind, and colours the frame.
int rankOf(int id) {
    // Id 1013 gives rank 3. The clamp keeps the rank from 1 to 5, so a last digit of 0 gives 1 and
    // one of 8 gives 5.
    return std::clamp(id % 10, 1, 5);
}

}  // namespace

void HLSingleAchieve::build(Node& root) {
    const ui::Box row = ui::Box(root).asRow(12).on(Surface::Card).padding({14, 10});
    row.itemFrame("icon", 88)->show(iconOf(row_["achieveType"]), rankOf(id));

    const ui::Box words = row.column(3).grow();
    achieveTitle = words.text("title", Style::Heading).fontSize(26).left().wraps(false);
    achieveContent = words.text("content", Style::Note).fontSize(20).left();
    achieveProgress = words.bar("progress", Tone::Info);

    const ui::Box side = row.column(2).width(136).align(Align::Centre);
    reward_ = RewardLine(side.column(0).align(Align::Start), 21);
    // The label stays empty here, because it depends on the progress and is set by initAchieve.
    achieveReceiveBtn = side.button("claimBtn", "", Tone::Go, [this] { achieveBtnTapped(); })
                            .small()
                            .width(136)
                            .sound(static_cast<int>(Sound::TargetOrAchieveReward));
    redDotAchieve = achieveReceiveBtn->node().add<HLBasicRedDotController>();
    imgRewardReceived = side.image("received", "Quests/received").size(62);
}

// Can be called again at any time after build: it derives the numbers and the look of the row
// afresh, and takes only isAchieveReceived as given.
void HLSingleAchieve::initAchieve() {
    achieveReqNum = row_.integer("achieveNum");
    achieveCurrNum = getAchieveCurrNum(row_["achieveType"]);
    achieveBonusGoldNum = row_.integer("rewardGold") * SDDataManager::getDoubleCoinRatio();
    achieveBonusGemNum = row_.integer("rewardDiamond") * SDConstants::achieveGemRatio;
    const bool reached = achieveCurrNum >= achieveReqNum;
    // Finished means that a claim is open, so a received achievement isn't finished even though
    // its number is reached. The button, its text and the red dot follow this flag.
    isAchieveFinished = reached && !isAchieveReceived;

    achieveTitle->setText(T(cat("ACHI_NAME_", id)));
    achieveContent->setText(T(row_["des"], row_["achieveNum"]));
    achieveProgress->setActive(!reached);
    // The divisor is at least 1, so a table value of 0 can't cause a division by zero.
    achieveProgress->set(static_cast<float>(achieveCurrNum) / static_cast<float>(std::max(achieveReqNum, 1)),
                         cat(T("Completeness"), achieveCurrNum, "/", achieveReqNum));
    reward_.show(achieveBonusGoldNum, achieveBonusGemNum);

    imgRewardReceived->setActive(isAchieveReceived);
    achieveReceiveBtn->setActive(!isAchieveReceived);
    // achieveBtnTapped pays without testing the progress itself, so this is what ties a claim to
    // an achievement that is reached and not yet received.
    achieveReceiveBtn->setInteractable(isAchieveFinished);
    achieveReceiveBtn->node().alpha = isAchieveFinished ? 1 : 0.5F;
    achieveReceiveBtn->setText(T(isAchieveFinished ? "GotRewards" : "AchievementNotReached"));
    redDotAchieve->setShown(isAchieveFinished);
}

int HLSingleAchieve::getAchieveCurrNum(std::string_view kind) {
    return SDDataManager::getAchievementDataByType(kind);
}

void HLSingleAchieve::achieveBtnTapped() {
    // Set before anything is paid, since initAchieve reads it at the end to hide the button and
    // show the received mark.
    isAchieveReceived = true;
    // Recorded ahead of the payment, because paying gems saves the game: a save then has the mark
    // along with the reward. Moving it below ChangeGem would break that.
    SDDataManager::setAchievementReceived(id);
    SDDataManager::AddCoin(achieveBonusGoldNum);
    SDDataManager::ChangeGem(achieveBonusGemNum);
    // Uses the amounts that initAchieve stored, which are those just paid, with the ratios
    // included.
    showMessage(cat(T("YouGetRewards"), " ", achieveBonusGoldNum, T("Coins"), ",", achieveBonusGemNum, T("Diamonds")));
    initAchieve();
}

}  // namespace game
