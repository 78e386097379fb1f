/*
 * Checks how the figures of knights and enemies are put together: which model type, pictures and
 * animations an id leads to, and how these react to the floor, the game type, death and key
 * presses. The tests ask one CharacterModelController, the holder, for a model and then look at
 * the pictures below its node. The holder keeps a model per type and uses it again, so a reference
 * to a model stays good, but what it shows changes with the next call for that type. Floor and
 * game type are global and must be set before the model is made.
 */
#include <map>
#include <set>

#include "engine/engine.h"
#include "frame/rules/game_manager.h"
#include "inventory/rules/item_stacks.h"
#include "skills/views/models/character_model_controller.h"
#include "skills/views/models/knight_models.h"
#include "support/game_test.h"

namespace game {
namespace {

using SDConstants::CharacterAnimType;

// The career is the id divided by 100000, so these are careers 0, 1 and 5; the remaining digits
// vary the look within a career.
constexpr int soldier = 1234;
constexpr int mage = 101234;
constexpr int thief = 501234;
constexpr int monsterType = 9;
constexpr int newMonsterType = 11;
constexpr int finalBossType = 14;

class CharacterModelTest : public GameTest {
protected:
    CharacterModel& showKnight(int id, bool facingRight = true) {
        holder.initCharacterModelById(id, CharacterAnimType::Soldier, 0.6F, facingRight);
        return *holder._currentCharacterModel;
    }

    CharacterModel& showEnemy(int id) {
        holder.initCharacterModelById(id, CharacterAnimType::Enemy, 0.6F, false);
        return *holder._currentCharacterModel;
    }

    // Shows a type directly, without the lookup that goes from an id to its type. The model must
    // exist, be active and be current before it is fetched, and the id must be linked before
    // initCharacterModel(), which does not receive it as an argument.
    CharacterModel& showType(int type, int id) {
        const auto modelType = static_cast<SDConstants::CharacterModelType>(type);
        holder.checkModelExist(modelType);
        holder.setModelActiveByIndex(type);
        holder.setCurrentCharacterModel(modelType);
        CharacterModel& model = *holder._currentCharacterModel;
        model.linkedCharacterId = id;
        model.initCharacterModel(1, 1, 0, 0, 0, 0, 1, 1, 0.6F);
        return model;
    }

    // Builds a knight that the player owns, with an item in the main hand. The knight is then
    // shown by its hash code and not by its id, so the code is one more than the number already
    // owned, to stay unique.
    CharacterModel& showOwned(int id, int itemId) {
        const int index = player().heroesOwned.size() + 1;
        const auto hero = openRecord<QVRHeroData>("hero", index);
        const auto hand = openRecord<QVREquipmentData>("heroEquipedMasterHandheld", index);
        SDDataManager::addHandheld(itemId, 1, 0, 0, 1);
        hand->equipId = itemId;
        hero->id = id;
        hero->hashCode = index;
        hero->equipedMasterHand = hand;
        player().heroesOwned.push_back(hero);
        holder.initCharacterModel(index, CharacterAnimType::Soldier, 0.6F);
        return *holder._currentCharacterModel;
    }

    // Hidden models do not count: after setEmptyCharacterModel() the list is empty although the
    // holder still keeps its models.
    std::vector<std::string> shownPictures() const {
        std::vector<std::string> paths;
        for (const Image* image : holder.node().getAllInChildren<Image>()) paths.emplace_back(image->sprite().path());
        return paths;
    }

    CharacterModelController& holder = world().scenes().surviving().addChild("holder").add<CharacterModelController>();
};

// The fixture fails a test in which a picture or an animation is missing. No two parts may look alike, or two
// careers would carry the same shield or sword.
TEST_F(CharacterModelTest, EveryKnightPictureExistsIsReachedAndIsItsOwn) {
    std::set<std::string> seen;
    // Nine careers with 300 ids each give 2700 looks, enough for every picture in the folders
    // below to turn up at least once. Only the pictures present before changeRandomHead() are
    // collected.
    for (int career = 0; career < 9; ++career) {
        for (int draw = 0; draw < 300; ++draw) {
            CharacterModel& model = showKnight(career * 100000 + draw);
            for (const std::string& path : shownPictures()) seen.insert(path);
            model.changeRandomHead();
        }
        for (int step = 0; step < 9; ++step) holder._currentCharacterModel->changeRandomHead();
    }
    // The check runs the other way as well: a picture that lies in one of these folders but never
    // turned up above is an error.
    for (const char* folder : {"face", "maleHead", "femaleHead", "vampireHead", "body", "VampireAnimImage/BodyImage",
                               "ElfAnimImage/BodyImage", "AngelAnimImage/BodyImage"}) {
        const auto sprites = world().assets().spritesIn(cat("Sprites/AnimationImage/", folder));
        EXPECT_FALSE(sprites.empty()) << folder;
        for (const Sprite sprite : sprites) EXPECT_TRUE(seen.contains(std::string(sprite.path()))) << sprite.path();
    }
    // The map is keyed by the content of the file, so two paths with the same bytes collide.
    // emplace() then keeps the first path, which the message names beside the second.
    std::map<std::string, std::string> pathOfPixels;
    for (const std::string& path : seen) {
        const auto [first, added] = pathOfPixels.emplace(world().assets().read(path + ".png").value(), path);
        EXPECT_TRUE(added) << path << " looks like " << first->second;
    }

    auto& development = holder.node().addChild("development").add<CMTemplate>();
    for (int draw = 0; draw < 100; ++draw) development.changeRandomSuit();
    for (const Row& item : SDDataManager::ReadFromCSV("handheld")) {
        EXPECT_TRUE(Sprite(CharacterModel::EQUIP_FILE_ROOT + item["image"]));
    }
}

TEST_F(CharacterModelTest, EveryTypeHasItsPicturesAndAnimationsOnEveryFloor) {
    for (int type = 0; type < CharacterModelController::modelTypeCount; ++type) {
        // Twenty floors with 25 ids each make 500 looks per type. The ids differ from floor to
        // floor, 0 to 24 on floor 0 and 125 to 149 on floor 5, so more of them are tried.
        for (int floor = 0; floor < 100; floor += 5) {
            gameManager().currentLevel = floor;
            for (int id = 0; id < 25; ++id) showType(type, id + floor * 25);
        }
        CharacterModel& model = *holder._currentCharacterModel;
        for (const char* name : {"idle", "walk", "jump", "attack01", "cast", "hurt", "die"})
            model.changeModelAnim(name, true);
        EXPECT_FALSE(shownPictures().empty()) << type;
    }
    for (const Row& row : SDDataManager::ReadAnimFromCSV("enemyAnim")) {
        CharacterModel& model = showEnemy(row.integer("id"));
        // The type chosen for an enemy's id has to agree with the table row that the id came from.
        EXPECT_EQ(static_cast<int>(model.modelType), row.integer("modelType"));
        model.changeModelAnim(SDConstants::AnimName_ATTACK_ENEMY, false);
    }
}

TEST_F(CharacterModelTest, HairIsCentredOnTheFaceWhateverItsOffset) {
    for (const int id : {soldier, soldier + 1, soldier + 2, thief, 700001, 800001}) {
        CharacterModel& model = showKnight(id);
        for (int step = 0; step < 54; ++step) {
            model.changeRandomHead();
            // Hair pictures have offsets of their own, so it is the middle of the drawn rectangle
            // that must lie on the face, not the node's position.
            const Node& face = model._replaceHeadImg->node();
            EXPECT_NEAR(face.find("head")->worldRect().centre().x, face.worldPosition().x, 0.01F);
        }
    }
}

// Going back to an id must give the same model object, the same pictures and the same direction,
// even after another knight of its career has used the model. A negative scale turns the figure to
// the left.
TEST_F(CharacterModelTest, AHolderReusesOneModelPerTypeAndAnIdKeepsItsLook) {
    CharacterModel& first = showKnight(soldier, false);
    const auto look = shownPictures();
    EXPECT_FLOAT_EQ(first.node().scale.x, -3);

    showKnight(soldier + 1);
    showKnight(mage);
    EXPECT_FALSE(first.activeSelf());
    holder.setEmptyCharacterModel();
    EXPECT_TRUE(shownPictures().empty());

    EXPECT_EQ(&showKnight(soldier, false), &first);
    EXPECT_EQ(shownPictures(), look);
    EXPECT_FLOAT_EQ(first.node().scale.x, -3);
    // Four calls for knights have made two models, one for the soldiers and one for the mage.
    EXPECT_EQ(holder.node().childCount(), 2);

    EXPECT_EQ(showKnight(10000003).node().name, "model_rare_kight3");
    // This id leads to career 99, which does not exist, so the holder shows nothing and leaves no
    // earlier figure standing.
    holder.initCharacterModelById(9900000, CharacterAnimType::Soldier, 0.6F, true);
    EXPECT_TRUE(shownPictures().empty());
}

TEST_F(CharacterModelTest, AnOwnedKnightHoldsItsItemUnlessItIsAThief) {
    const Row item = SDDataManager::ReadFromCSV("handheld")[0];
    const auto held = [](const CharacterModel& model) { return model._replaceEquipRightImg->sprite().path(); };

    EXPECT_EQ(held(showOwned(soldier, item.integer("id"))), "Sprites/EquipImage/" + item["image"]);
    EXPECT_EQ(held(showOwned(thief, item.integer("id"))), "Sprites/empty");
    // The soldier's model held the item a moment ago. Shown by id alone, it has to drop both the
    // item's picture and its rotation and take a sword of its career.
    const CharacterModel& onTheBoard = showKnight(soldier);
    EXPECT_TRUE(held(onTheBoard).starts_with("Sprites/AnimationImage/SoldierAnimImage/EquipImage/sword0"));
    EXPECT_EQ(onTheBoard._replaceEquipRightImg->node().rotation, 0);
}

// Each band is tested at its edges, such as floors 139 and 140, where the numbers change from 0 to
// 14 to 15 to 29. The 200 ids must reach the lowest and the highest number, so a band that is too
// narrow fails as well as one that is too wide.
TEST_F(CharacterModelTest, MonstersFollowTheFloorBands) {
    struct Case {
        int type, floor, lowest, highest;
    };
    for (const Case& band :
         {Case{monsterType, 139, 0, 14}, Case{monsterType, 140, 15, 29}, Case{monsterType, 170, 0, 9},
          Case{newMonsterType, 70, 25, 34}, Case{newMonsterType, 71, 0, 9}, Case{newMonsterType, 80, 0, 9},
          Case{newMonsterType, 81, 10, 24}}) {
        gameManager().currentLevel = band.floor;
        std::set<int> numbers;
        for (int id = 0; id < 200; ++id) numbers.insert(showType(band.type, id)._headIndex);
        EXPECT_EQ(*numbers.begin(), band.lowest) << band.floor;
        EXPECT_EQ(*numbers.rbegin(), band.highest) << band.floor;
    }
    // Floor 49 has no band for this type, so the model keeps the number it got last, on floor 81.
    const int kept = holder._currentCharacterModel->_headIndex;
    gameManager().currentLevel = 49;
    EXPECT_EQ(showType(newMonsterType, 7)._headIndex, kept);
}

TEST_F(CharacterModelTest, ADimensionRunOverridesTheEnemysType) {
    gameManager().gameType = SDConstants::GameType::DimensionBoss;
    const CharacterModel& boss = showEnemy(SDDataManager::ReadAnimFromCSV("enemyAnim")[0].integer("id"));
    EXPECT_EQ(boss.node().name, "model_dimension_boss");
    // Even an id that no enemy has leads to the same model, because in this game type the id no
    // longer decides.
    EXPECT_EQ(&showEnemy(-5), &boss);
    EXPECT_TRUE(boss.activeSelf());
}

TEST_F(CharacterModelTest, TheDeadStayDownUntilRevived) {
    CharacterModel& model = showKnight(soldier);
    model.changeModelAnim("hurt", false);
    EXPECT_EQ(model._armatureComp->speed, 0.5F);
    // A looped death is only a display and does not mark the model as dead; the unlooped one below
    // does.
    model.changeModelAnim("die", true);
    EXPECT_FALSE(model._isDead);

    model.changeModelAnim("die", false);
    runFor(1);
    model.changeModelAnim("idle", true);
    EXPECT_EQ(model._armatureComp->animationName(), "die");
    EXPECT_FALSE(model._replaceBodyImg->activeSelf());

    // The flag has to be cleared before the animation is asked for, because a dead model ignores
    // the change to "idle". The pictures hidden by the death are switched on again separately.
    const auto revive = [&model] {
        model._isDead = false;
        model.setReplaceImgsState(true);
        model.changeModelAnim("idle", true);
    };
    revive();
    // Here the revival comes before the death has run its course. What is left of the death must
    // not hide the pictures a moment later, which the second of waiting would reveal.
    model.changeModelAnim("die", false);
    revive();
    runFor(1);
    EXPECT_EQ(model._armatureComp->animationName(), "idle");
    EXPECT_TRUE(model._replaceHeadImg->activeInHierarchy());
}

TEST_F(CharacterModelTest, AFinalBossOnlyShakes) {
    CharacterModel& model = showType(finalBossType, 1);
    model.changeModelAnim("die", false);
    // A short wait catches the boss in the middle of its shaking, while it is away from its place.
    runFor(0.1);
    EXPECT_NE(model.node().position, Vec2{});
    EXPECT_FALSE(model._isDead);
}

TEST_F(CharacterModelTest, TheRestyleKeysNeedTheDeveloperMode) {
    const CharacterModel& model = showKnight(soldier);
    const int hair = model.helmetIndex;
    // The order matters: the pass without developer mode must leave the hair as it was, or the
    // second pass would compare with a wrong start.
    for (const bool developer : {false, true}) {
        settings().IsDebug = developer;
        world().input().pressKey(Key{'h'});
        step();
        EXPECT_EQ(model.helmetIndex != hair, developer);
    }
}

}  // namespace
}  // namespace game
