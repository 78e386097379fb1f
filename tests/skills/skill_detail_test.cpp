/*
 * Feeds skill names and a knight's stats to an icon strip, lets the strip open the shared detail
 * panel, and compares the icons and texts on both. initSkillPanel has to come before
 * showSkillsDetailPanel, which carries the strip's skills over. The last test bypasses the strip
 * and fills a row of the detail panel itself.
 */
#include "skills/views/detail/skill_detail.h"

#include <gtest/gtest.h>

#include "data/rules/data_manager.h"
#include "home/rules/skill_temples.h"
#include "knights/rules/basic_property.h"
#include "playtest/driver.h"
#include "skills/views/detail/skill_icons.h"
#include "skills/views/detail/skill_strip.h"

namespace game {
namespace {

class SkillDetail : public testing::Test {
protected:
    // At a Strength of 100 a percentage and its result are the same number: 190% must come out as
    // (190).
    SkillDetail() { stats.STR = 100; }

    playtest::Driver game{{.options = {.language = "en"}}};
    Node& stage = world().scenes().surviving().addChild("stage");
    StatBlock stats;
    SDSkillPanelController& strip = stage.addChild("strip").add<SDSkillPanelController>();
    SDSkillDetailController& detail = panel<SDSkillDetailController>();
};

TEST_F(SkillDetail, ShowsTheValuesThatTheSkillTemplesGive) {
    player().templeSoldier = {9, 9, 9, 0, 0, 0, 0, 0, 2};
    strip.initSkillPanel({"Taunt", "Block", "Slash"}, stats, 1);
    strip.showSkillsDetailPanel();
    EXPECT_PRED_FORMAT2(testing::IsSubstring, " 30% ", detail.skillTexts[1]->plainText());
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "190(40)% of Strength. (190)", detail.skillTexts[2]->plainText());

    // Three skills were shown before, so the second row and its icon must now be hidden and not
    // keep their old content.
    strip.initSkillPanel({"no such skill"}, stats, 1);
    strip.showSkillsDetailPanel();
    EXPECT_EQ(detail.skillNameTexts[0]->text(), "Taunt (Physical)");
    EXPECT_FALSE(detail.skillTexts[1]->activeInHierarchy());
    EXPECT_FALSE(strip.skillImgs[1]->activeSelf());
}

TEST_F(SkillDetail, SpecialKnightsHaveTheirOwnNamesFromTheSecondRowOn) {
    int knightId = 10000001;
    for (const int first : {SkillId::Taunt, SkillId::Sneak, SkillId::Bless, SkillId::AOEArrow, SkillId::Fireball}) {
        // The two pointers bound a range: the strip gets skillsPerCareer names in a row from first
        // on, not two names.
        strip.initSkillPanel({&SkillId::names[first], &SkillId::names[first] + skillsPerCareer}, stats, knightId++);
        strip.showSkillsDetailPanel();
        EXPECT_EQ(strip.skillImgs[0]->sprite(), rareSkillIcon(skillIcon(first)));
        EXPECT_EQ(detail.skillImgs[0]->sprite(), skillIcon(first));
        EXPECT_EQ(detail.skillImgs[1]->sprite(), strip.skillImgs[1]->sprite());
    }
    // Looks at the last round, Fireball with knight 10000005.
    EXPECT_EQ(detail.skillNameTexts[2]->text(), "Starfall");
    game.throwIfProblems();
}

TEST_F(SkillDetail, TheBasicAttackShowsItsOwnIconAfterAnySkill) {
    for (int id = 0; id < careerSkillCount; ++id) detail.addSkill(0, id, "", 6, stats, 1);
    detail.addSkill(0, SkillId::BasicAttack, "", 0, stats, 1);
    EXPECT_EQ(detail.skillImgs[0]->sprite().path(), "Sprites/HLSkillIcon_assets/skill_0099");
    game.throwIfProblems();
}

}  // namespace
}  // namespace game
