/*
 * Builds a projectile as a node with two children, a looping particle trail and a picture, using a
 * table of looks indexed by the kind. The caller gets the node back to reveal and move it.
 */
#include "skills/views/effects/projectiles.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/widgets/image.h"
#include "skills/views/effects/battle_effect.h"

namespace game {
namespace {

struct Look {
    const char* name;
    Color trail;
};

// The order must match the Projectile enum, whose value is the index. A kind added to the enum
// without a row here makes the at call throw. The name also completes the node's name and the
// picture's path, so renaming a row requires renaming its picture.
constexpr std::array looks{
    Look{"Fireball", Color::rgb(0xff8a30)}, Look{"EnergyBlast", Color::rgb(0xc391ff)},
    Look{"Shoot", Color::rgb(0xe8f1f7)},    Look{"HeavenSword", Color::rgb(0xffe98a)},
    Look{"Punish", Color::rgb(0xffd95e)},
};

}  // namespace

Node& addProjectile(Node& parent, Projectile kind) {
    const Look& look = looks.at(static_cast<std::size_t>(kind));
    Node& projectile = parent.addChild(cat("bullet", look.name));
    projectile.sortingOrder = effectSortingOrder;
    projectile.alpha = 0;
    // Directions around 180 degrees send the sparks left, behind a projectile that points right.
    projectile.addChild("trail").add<ParticleSystem>(Emitter{.sprite = effectPiece("spark"),
                                                             .rate = 70,
                                                             .loop = true,
                                                             .life = {0.15F, 0.3F},
                                                             .area = {30, 36},
                                                             .direction = {172, 188},
                                                             .speed = {400, 700},
                                                             .size = {22, 40},
                                                             .endScale = 0.3F,
                                                             .color = look.trail});
    projectile.addChild("picture").add<Image>(Sprite(cat("Effects/Projectiles/", look.name))).hangBySpritePivot();
    return projectile;
}

}  // namespace game
