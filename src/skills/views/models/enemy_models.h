#pragma once

#include <string>
#include <string_view>

#include "skills/views/models/character_model.h"

// An enemy's look is drawn from its id and the player's dimension; that of a small monster also follows the floor.
namespace game {

/// A small monster: its head picture is the whole creature.
class MonsterModel : public SelfDressingModel {
public:
    static constexpr const char* FILE_ROOT = "Sprites/EnemyAnimImage/MonsterAnimImage/";

    MonsterModel() : SelfDressingModel("Rigs/monster") {}

    void setupSlot() override;

protected:
    /// Shows picture `_headIndex` + 1, raised by `lift` when the model is aligned to the bottom of its holder.
    void showCreature(std::string_view stem, Vec2 lift);
};

class CMEnemy1 : public MonsterModel {
public:
    void SetupSuit() override;

private:
    void setUp(float scale) override;
};

/// A big monster.
class CMEnemy2 : public SelfDressingModel {
public:
    static constexpr const char* FILE_ROOT = "Sprites/EnemyAnimImage/BigMonsterAnimImage/";

    CMEnemy2() : SelfDressingModel("Rigs/bigMonster") {}

    void setupSlot() override;
    void changeRandomSuit() override;
};

/// A small monster of the upper half of each hundred floors.
class CMEnemy3 : public MonsterModel {
public:
    float scaleSize = 0.75F;

    void changeRandomSuit() override;

private:
    void setUp(float scale) override;
};

class CMBoss1 : public SelfDressingModel {
public:
    static constexpr const char* FILE_ROOT = "Sprites/EnemyAnimImage/Boss1AnimImage/";

    CMBoss1() : SelfDressingModel("Rigs/boss") {}

    void setupSlot() override { findAllSlots(); }
    void changeRandomSuit() override;
};

/// A boss whose rig carries its own pictures.
class CMBoss2 : public SelfDressingModel {
public:
    static constexpr const char* FILE_ROOT = CMBoss1::FILE_ROOT;

    using SelfDressingModel::SelfDressingModel;

    void setupSlot() override { findAllSlots(); }

private:
    void setUp(float scale) override;
};

/// A still picture that shakes where others are animated.
class CMFinalBoss : public SelfDressingModel {
public:
    explicit CMFinalBoss(std::string_view picture);

    void build(Node& root) override;

private:
    std::string picture_;
};

}  // namespace game
