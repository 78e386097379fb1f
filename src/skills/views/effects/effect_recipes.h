#pragma once

#include "skills/views/effects/battle_effect.h"

/// How each battle effect looks. An effect on one fighter is played at the middle of its body; one on a whole side
/// at the middle of the field.
namespace game::effects {

void normalAttack(BattleEffect& effect);
void criticalAttack(BattleEffect& effect);
void slash(BattleEffect& effect);
void sneak(BattleEffect& effect);
void hurt(BattleEffect& effect);
void burn(BattleEffect& effect);
void cast(BattleEffect& effect);

void lightning(BattleEffect& effect);
void localLightning(BattleEffect& effect);
void bossLightning(BattleEffect& effect);
void storm(BattleEffect& effect);
void aoeArrow(BattleEffect& effect);
void fireArrow(BattleEffect& effect);
void purify(BattleEffect& effect);

void heal(BattleEffect& effect);
void localHeal(BattleEffect& effect);
void localAddMp(BattleEffect& effect);
void revive(BattleEffect& effect);
void bless(BattleEffect& effect);
void localBless(BattleEffect& effect);

void block(BattleEffect& effect);
void localBlock(BattleEffect& effect);
void shield(BattleEffect& effect);
void localShield(BattleEffect& effect);
void protect(BattleEffect& effect);
void localTaunt(BattleEffect& effect);

void sleep(BattleEffect& effect);
void blind(BattleEffect& effect);
void poison(BattleEffect& effect);
void hide(BattleEffect& effect);
void localHide(BattleEffect& effect);

}  // namespace game::effects
