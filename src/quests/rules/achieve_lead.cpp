/*
 * Turns a floor into the achievement id that the settings hold for it, and passes ids and scores
 * to the game service. Submitting and reporting do nothing unless the channel is GP, while the two
 * show calls go through on any channel.
 */
#include "quests/rules/achieve_lead.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "online/rules/external_manager.h"

namespace game {
namespace {

// Matched by position with `settings.keys.achievements`, so both must keep the same order and
// length: 100 is at index 5, where the default id is "floor100".
constexpr std::array milestones{10, 20, 30, 40, 50, 100, 150, 200, 300, 400, 500};

}  // namespace

bool HLAchieveLead::isAvailable() {
    return gameManager().channelType == SDConstants::ChannelType::GP;
}

void HLAchieveLead::submitAchievement(int level) {
    const std::string id = getAchievementIDByLevel(level);
    // The id is empty for other floors and for a milestone whose setting was left empty; neither
    // is submitted.
    if (isAvailable() && !id.empty()) ExternalManagerGP::SubmitAchievement(id);
}

std::string HLAchieveLead::getAchievementIDByLevel(int level) {
    const auto milestone = std::ranges::find(milestones, level);
    return milestone == milestones.end() ? "" : device().settings.keys.achievements.at(milestone - milestones.begin());
}

void HLAchieveLead::reportScore(int level) {
    if (isAvailable()) ExternalManagerGP::ReportScore(level, device().settings.keys.leaderboard);
}

void HLAchieveLead::showLeaderborad() {
    ExternalManagerGP::ShowLeaderboard();
}

void HLAchieveLead::showAchievement() {
    ExternalManagerGP::ShowAchievements();
}

void HLAchieveLead::OnAuthFinished(bool success) {
    logDebug(success ? device().gameServices->playerId() + " Game Center login success" : "Game Center login failed");
}

}  // namespace game
