/*
 * Builds, once in the constructor, the sprite tables that panels read and the list of battle
 * effects. An effect is a node template whose builder adds a BattleEffect with one recipe,
 * together with an optional sound and the number of copies to pool. The list points at the
 * manager's own fields, so it is valid only while the manager stays where it was built.
 * Registration hands the listed effects to a pool, and playing one asks the shared pool for an
 * instance.
 */
#include "skills/views/effects/effect_manager.h"

#include "data/rules/constants.h"
#include "skills/views/effects/effect_recipes.h"
#include "ui/theme.h"

namespace game {
namespace {

// Grades count from 1 but the table from 0: with a count of 6, grade 1 lands at index 0 and grade
// 6 at index 5, the shift that frameOf undoes.
std::vector<Sprite> grades(Sprite (*spriteOf)(int), int count) {
    std::vector<Sprite> sprites;
    for (int grade = 1; grade <= count; ++grade) sprites.push_back(spriteOf(grade));
    return sprites;
}

}  // namespace

SLEffectManager::SLEffectManager() {
    defineSpriteTables();
    defineEffects();
}

void SLEffectManager::defineSpriteTables() {
    constexpr int starGrades = 6;
    constexpr int rarities = 5;
    rarityFrameSps = grades(ui::itemFrameSprite, starGrades);
    // One table is built and copied into the four vectors, so changing one later leaves the others
    // alone.
    rarityBigFrameSps = rarityBattleFrameSps = heroDetailFrameSps = knightManageFrameSps =
        grades(ui::knightCardSprite, starGrades);
    equipFrameSps = grades(ui::itemFrameSprite, rarities);
    bagItemBgSps = {ui::itemFrameSprite(1), ui::itemFrameSprite(0)};
    typeBtnBgSps = forgeTypeBtnBgSps = {ui::tabSprite(false), ui::tabSprite(true)};
    storeItemBgSps = {ui::surfaceSprite(ui::Surface::Card), ui::surfaceSprite(ui::Surface::Parchment)};
    careerIconSps = world().assets().spritesIn("Icons/Career");
    careerRareTagSps = world().assets().spritesIn("Knights/rareTag");
    heroStatusSps = world().assets().spritesIn("Icons/KnightState");
}

void SLEffectManager::defineEffects() {
    // The builder keeps its own copy of the recipe pointer, because it may run long after define
    // has returned. An effect that is not passed through here never reaches effects_, and so is
    // not registered.
    const auto define = [this](Effect& effect, const char* name, BattleEffect::Recipe recipe,
                               std::optional<Sound> sound, int copies = 3) {
        effect = {{name, [recipe](Node& node) { node.add<BattleEffect>(recipe); }}, sound, copies};
        effects_.push_back(&effect);
    };
    define(commonEffectNormalAttack, "NormalAttack", effects::normalAttack, Sound::Slash, 5);
    define(commonEffectLightning, "Lightning", effects::lightning, Sound::Magic, 5);
    define(commonEffectLocalLightning, "LocalLightning", effects::localLightning, Sound::Magic);
    define(commonEffectCriticalAttack, "CriticalAttack", effects::criticalAttack, Sound::Slash, 5);
    define(commonEffectHeal, "Heal", effects::heal, Sound::RecoverHp, 5);
    define(commonEffectLocalHeal, "LocalHeal", effects::localHeal, Sound::RecoverHp);
    define(commonEffectLocalAddMp, "LocalAddMp", effects::localAddMp, Sound::RecoverHp);
    define(commonEffectSleep, "Sleep", effects::sleep, Sound::UI, 5);
    define(commonEffectBlind, "Blind", effects::blind, Sound::UI, 5);
    define(commonEffectPoison, "Poison", effects::poison, Sound::Poison, 5);
    // With no sound given, play skips the sound and only shows the effect.
    define(commonEffectBurn, "Burn", effects::burn, std::nullopt, 5);
    // The copies follow the battle's limit on knights instead of a fixed number.
    define(commonEffectHurt, "Hurt", effects::hurt, std::nullopt, SDConstants::maxKnightBattleNum);
    define(commonEffectStorm, "Storm", effects::storm, Sound::Magic);
    define(commonEffectBless, "Bless", effects::bless, Sound::Magic);
    define(commonEffectLocalBless, "LocalBless", effects::localBless, Sound::Magic);
    define(commonEffectPurify, "Purify", effects::purify, Sound::RecoverHp);
    define(commonEffectAOEArrow, "AOEArrow", effects::aoeArrow, Sound::Magic);
    define(commonEffectFireArrow, "FireArrow", effects::fireArrow, Sound::Magic);
    define(commonEffectBlock, "Block", effects::block, Sound::UI);
    define(commonEffectLocalBlock, "LocalBlock", effects::localBlock, Sound::UI);
    define(commonEffectLocalTaunt, "LocalTaunt", effects::localTaunt, Sound::UI);
    define(commonEffectShield, "Shield", effects::shield, Sound::UI);
    define(commonEffectLocalShield, "LocalShield", effects::localShield, Sound::UI);
    define(commonEffectHide, "Hide", effects::hide, Sound::UI);
    define(commonEffectLocalHide, "LocalHide", effects::localHide, Sound::UI);
    define(commonEffectRevive, "Revive", effects::revive, Sound::Revive);
    define(commonEffectProtect, "Protect", effects::protect, Sound::Magic);
    define(commonEffectBossLightning, "BossLightning", effects::bossLightning, Sound::Magic);
    define(commonEffectCast, "Cast", effects::cast, Sound::Magic);
    define(commonEffectSneak, "Sneak", effects::sneak, Sound::UI);
    define(commonEffectSlash, "Slash", effects::slash, Sound::Slash);
}

// Clamps before the lookup: in a table of six, grade 0 gives the first frame and grade 9 becomes
// 6, hence index 5. The table must not be empty, since clamp needs an upper bound of at least 1.
Sprite SLEffectManager::frameOf(const std::vector<Sprite>& frames, int grade) {
    return frames.at(std::clamp(grade, 1, static_cast<int>(frames.size())) - 1);
}

void SLEffectManager::registerEffects(SLGameObjectPool& pool) const {
    for (const Effect* effect : effects_) pool.RegisterPoolingObject(*effect, effect->copies);
}

// The sound comes first and does not depend on the pool, whose answer is ignored.
void SLEffectManager::play(const Effect& effect, Vec2 pos) {
    if (effect.sound) sound().PlayButtonSound(*effect.sound);
    SLGameObjectPool::Instance()->Instantiate(effect, pos);
}

}  // namespace game
