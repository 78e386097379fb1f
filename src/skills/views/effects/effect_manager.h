#pragma once

#include <optional>
#include <vector>

#include "engine/core/assets.h"
#include "frame/rules/singleton.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/widgets/object_pool.h"

namespace game {

/// Plays the battle effects, and holds the tables of frames and badges that panels share.
class SLEffectManager : public PersistentSingleton<SLEffectManager> {
public:
    struct Effect : NodeTemplate {
        std::optional<Sound> sound;
        int copies = 0;
    };

    SLEffectManager();

    // Knights' frames, by stars: read them with `frameOf`.
    std::vector<Sprite> rarityFrameSps;
    std::vector<Sprite> rarityBigFrameSps;
    std::vector<Sprite> rarityBattleFrameSps;
    std::vector<Sprite> heroDetailFrameSps;
    std::vector<Sprite> knightManageFrameSps;
    /// By an item's rarity: read it with `frameOf`.
    std::vector<Sprite> equipFrameSps;
    /// Filled, empty.
    std::vector<Sprite> bagItemBgSps;
    /// Not selected, selected.
    std::vector<Sprite> typeBtnBgSps;
    std::vector<Sprite> forgeTypeBtnBgSps;
    /// Equipment, other goods.
    std::vector<Sprite> storeItemBgSps;
    std::vector<Sprite> careerIconSps;
    /// None, Simplified Chinese, English, Traditional Chinese.
    std::vector<Sprite> careerRareTagSps;
    /// By the state in a knight's record.
    std::vector<Sprite> heroStatusSps;

    /// `grade` counts from 1; one beyond the table takes its last frame.
    static Sprite frameOf(const std::vector<Sprite>& frames, int grade);

    Effect commonEffectNormalAttack;
    Effect commonEffectLightning;
    Effect commonEffectLocalLightning;
    Effect commonEffectCriticalAttack;
    Effect commonEffectHeal;
    Effect commonEffectLocalHeal;
    Effect commonEffectLocalAddMp;
    Effect commonEffectSleep;
    Effect commonEffectBlind;
    Effect commonEffectPoison;
    Effect commonEffectBurn;
    Effect commonEffectHurt;
    Effect commonEffectStorm;
    Effect commonEffectBless;
    Effect commonEffectLocalBless;
    Effect commonEffectPurify;
    Effect commonEffectAOEArrow;
    Effect commonEffectFireArrow;
    Effect commonEffectBlock;
    Effect commonEffectLocalBlock;
    Effect commonEffectLocalTaunt;
    Effect commonEffectShield;
    Effect commonEffectLocalShield;
    Effect commonEffectHide;
    Effect commonEffectLocalHide;
    Effect commonEffectRevive;
    Effect commonEffectProtect;
    Effect commonEffectBossLightning;
    Effect commonEffectCast;
    Effect commonEffectSneak;
    Effect commonEffectSlash;

    const std::vector<const Effect*>& allEffects() const { return effects_; }
    /// Fills a pool with copies of every effect. The first request for an effect that it lacks shows nothing.
    void registerEffects(SLGameObjectPool& pool) const;

    // `pos` is on the canvas: the middle of a fighter's body or, for an effect on a whole side, of the field.
    void playCommonEffectNormalAttack(Vec2 pos) const { play(commonEffectNormalAttack, pos); }
    void playCommonEffectLightning(Vec2 pos) const { play(commonEffectLightning, pos); }
    void playCommonEffectLocalLightning(Vec2 pos) const { play(commonEffectLocalLightning, pos); }
    void playCommonEffectCriticalAttack(Vec2 pos) const { play(commonEffectCriticalAttack, pos); }
    void playCommonEffectHeal(Vec2 pos) const { play(commonEffectHeal, pos); }
    void playCommonEffectLocalHeal(Vec2 pos) const { play(commonEffectLocalHeal, pos); }
    void playCommonEffectLocalAddMp(Vec2 pos) const { play(commonEffectLocalAddMp, pos); }
    void playCommonEffectSleep(Vec2 pos) const { play(commonEffectSleep, pos); }
    void playCommonEffectBlind(Vec2 pos) const { play(commonEffectBlind, pos); }
    void playCommonEffectPoison(Vec2 pos) const { play(commonEffectPoison, pos); }
    void playCommonEffectBurn(Vec2 pos) const { play(commonEffectBurn, pos); }
    void playCommonEffectHurt(Vec2 pos) const { play(commonEffectHurt, pos); }
    void playCommonEffectStorm(Vec2 pos) const { play(commonEffectStorm, pos); }
    void playCommonEffectBless(Vec2 pos) const { play(commonEffectBless, pos); }
    void playCommonEffectLocalBless(Vec2 pos) const { play(commonEffectLocalBless, pos); }
    void playCommonEffectPurify(Vec2 pos) const { play(commonEffectPurify, pos); }
    void playCommonEffectAOEArrow(Vec2 pos) const { play(commonEffectAOEArrow, pos); }
    void playCommonEffectFireArrow(Vec2 pos) const { play(commonEffectFireArrow, pos); }
    void playCommonEffectBlock(Vec2 pos) const { play(commonEffectBlock, pos); }
    void playCommonEffectLocalBlock(Vec2 pos) const { play(commonEffectLocalBlock, pos); }
    void playCommonEffectLocalTaunt(Vec2 pos) const { play(commonEffectLocalTaunt, pos); }
    void playCommonEffectShield(Vec2 pos) const { play(commonEffectShield, pos); }
    void playCommonEffectLocalShield(Vec2 pos) const { play(commonEffectLocalShield, pos); }
    void playCommonEffectHide(Vec2 pos) const { play(commonEffectHide, pos); }
    void playCommonEffectLocalHide(Vec2 pos) const { play(commonEffectLocalHide, pos); }
    void playCommonEffectRevive(Vec2 pos) const { play(commonEffectRevive, pos); }
    void playCommonEffectProtect(Vec2 pos) const { play(commonEffectProtect, pos); }
    void playCommonEffectBossLightning(Vec2 pos) const { play(commonEffectBossLightning, pos); }
    void playCommonEffectCast(Vec2 pos) const { play(commonEffectCast, pos); }
    void playCommonEffectSneak(Vec2 pos) const { play(commonEffectSneak, pos); }
    void playCommonEffectSlash(Vec2 pos) const { play(commonEffectSlash, pos); }
    /// Enemies appear without an effect.
    void playEnemyBornEffect(Vec2 /*pos*/, Node& /*parent*/) const {}

private:
    void defineSpriteTables();
    void defineEffects();
    static void play(const Effect& effect, Vec2 pos);

    std::vector<const Effect*> effects_;
};

}  // namespace game
