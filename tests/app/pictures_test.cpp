// The pictures whose paths are computed. Those of items are checked with their tables, and those of figures and
// effects with the models and the effects.

#include <gtest/gtest.h>

#include <set>

#include "battle/rules/chapters.h"
#include "battle/rules/run.h"
#include "battle/views/scene/field.h"
#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "home/rules/buildings.h"
#include "home/rules/jobs.h"
#include "home/rules/mines.h"
#include "home/rules/skill_temples.h"
#include "home/views/reborn_store/single_ride.h"
#include "home/views/reborn_store/special_tool.h"
#include "home/views/reborn_store/statues.h"
#include "home/views/scene/home_skin.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/careers.h"
#include "quests/rules/council.h"
#include "skills/rules/skill_catalogue.h"
#include "skills/views/detail/skill_icons.h"
#include "store/rules/offer_tables.h"
#include "store/rules/products.h"
#include "store/rules/store_offers.h"
#include "support/game_test.h"

namespace game {
namespace {

// Fails a test when a computed path has no picture, or when two paths lead to the same one, as
// happens when a picture is copied to fill a gap.
class Pictures : public GameTest {
protected:
    /// The picture must exist, and differ from all that were checked before.
    void expectOwn(const std::string& path) {
        const std::optional<std::string> pixels = world().assets().read(path + ".png");
        // Leaves only this function, so the caller's loop goes on and a single run reports the
        // other missing pictures too.
        ASSERT_TRUE(pixels) << path;
        // `insert` reports false when an equal string is already in the set. A path given twice
        // therefore fails as well, so callers pass each path once.
        EXPECT_TRUE(seen_.insert(*pixels).second) << path << " looks like another";
    }

private:
    // GoogleTest builds a new fixture for each test, so pictures are compared within one test and
    // not across tests.
    std::set<std::string> seen_;
};

TEST_F(Pictures, EachMemberOfANumberedFamilyHasItsOwn) {
    struct Family {
        std::string_view stem;
        std::ptrdiff_t count;
        // The number of the first picture, for families that do not count from 0.
        int first = 0;
    };
    constexpr int languages = 3;
    // Counts come from the rules where a constant exists, so raising one there asks for a new
    // picture here. Pictures in several languages take one number per language: the boss banners
    // have 2 * 3 = 6, numbered 0 to 5.
    const Family families[] = {
        {"Battle/bossBanner/", 2 * languages},
        {"Figures/npc", council::NPC_INUSE_COUNT, 1},
        {"Hiring/career/", SDDataManager::careerCount},
        {"Hiring/successLogo/", languages},
        {"Home/chicken/", HLHomeSkin::flockCount},
        {"Hud/chapterButton/", 3},
        {"Hud/chapterNumber/", battle::chaptersPerInfiniteChapter},
        {"Hud/chapterNumberGrey/", battle::chaptersPerInfiniteChapter},
        {"Hud/floorButton/", 3},
        {"Hud/speed/", 3},
        {"Hud/speedLocked/", 2},
        {"Icons/Career/", SDDataManager::careerCount},
        {"Kingdom/building/", SDDataManager::buildingCount},
        {"Kingdom/job/", std::ssize(jobTerms)},
        {"Kingdom/levelUp/", languages},
        {"Kingdom/mine/", std::ssize(SDDataManager::mineTypes)},
        {"Kit/card/", 6},
        {"Kit/frame/", 6},
        {"Portraits/speaker", 5, 1},
        {"Reborn/bigStatue/", 5},
        {"Reborn/ride/", HLSingleRide::rideCount},
        {"Reborn/smallStatue/", HLSingleStatue::statueCount - 1},
        {"Reborn/statueFrame/", 3},
        {"Reborn/temple/", static_cast<int>(TempleType::Skill1)},
        {"Reborn/tool/", HLSingleSpecialTool::toolCount},
        {"Sprites/EnemyAnimImage/Portrait/boss", 8, 1},
        {"Store/gemPack/", gemTierCount},
        {"Store/goldPack/", std::ssize(goldExchanges)},
        {"Store/noviceGift/", 3},
        {"Store/sale/", 10},
        {"Store/summonLogo/", languages},
        {"Story/page", 4, 1},
    };
    for (const Family& family : families) {
        // `{"Story/page", 4, 1}` checks `Story/page1` to `Story/page4`, and `{"Hud/speed/", 3}`
        // checks `Hud/speed/0` to `Hud/speed/2`. The families share one set, so a picture may not
        // recur in another family either.
        for (int i = 0; i < family.count; ++i) expectOwn(cat(family.stem, family.first + i));
    }
}

TEST_F(Pictures, EverySkillPotionAndMaterialHasItsOwn) {
    for (const Sprite icon : careerSkillIcons()) expectOwn(std::string(icon.path()));
    // The paths follow the `id` column, so a row added to the table needs its picture, and a
    // repeated id fails as a lookalike.
    for (const Row& row : SDDataManager::ReadFromCSV("potion")) expectOwn(potionSprite(row.integer("id")));
    for (const Row& row : SDDataManager::ReadFromCSV("material")) expectOwn(materialSprite(row.integer("id")));
}

TEST_F(Pictures, EveryFloorAndDungeonHasItsScenery) {
    using enum SDConstants::GameType;
    // Floors share sceneries and realms, and `expectOwn` refuses a path it has seen, so the
    // numbers are gathered without repeats before any picture is checked.
    std::set<int> sceneries;
    std::set<int> realms;
    for (int floor = 1; floor <= 1000; ++floor) {
        for (const auto type : {Normal, Hut, Mountain, DimensionBoss})
            sceneries.insert(battle::sceneryIndex(type, floor));
        // Only looked up, not compared, since the same strip comes up again for other floors with
        // the same scenery.
        EXPECT_TRUE(world().assets().findSprite(cat("Battle/floorStrip/", battle::sceneryIndex(Normal, floor))));
        realms.insert(battle::realmOf(floor));
    }
    for (const int scenery : sceneries) {
        expectOwn(cat("Battle/background/", scenery));
        // Weather needs a sprite for each scenery, but two sceneries may share one.
        EXPECT_TRUE(battle::weather(scenery).sprite) << scenery;
    }
    for (const int realm : realms) expectOwn(cat("Battle/chapter/", realm));
}

}  // namespace
}  // namespace game
