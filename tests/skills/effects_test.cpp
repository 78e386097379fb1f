/*
 * Checks that battle effects appear, end by themselves and can be played again from a pool, and
 * that the helpers for colours, frames and particles act on the right components. Each test builds
 * what it needs below one stage node and lets the game run for a set time.
 */
#include "skills/views/effects/battle_effect.h"
#include "skills/views/effects/effect_manager.h"
#include "skills/views/effects/sprite_helpers.h"
#include "support/game_test.h"
#include "ui/kit.h"

namespace game {
namespace {

class Effects : public GameTest {
protected:
    Node& stage = world().scenes().surviving().addChild("stage");
};

// Looks at the node's own alpha, so an image that is present but fully faded does not count.
bool showsAPicture(const Node& effect) {
    return std::ranges::any_of(effect.getAllInChildren<Image>(),
                               [](const Image* image) { return image->node().alpha > 0; });
}

int particlesOf(const Node& effect) {
    int count = 0;
    for (const auto* system : effect.getAllInChildren<ParticleSystem>()) count += system->particleCount();
    return count;
}

TEST_F(Effects, EachShowsAndThenGoesByItselfWithoutTouchingTheGamesDraws) {
    auto& pool = stage.add<SLGameObjectPool>();
    SLEffectManager::Instance().registerEffects(pool);
    // The state of the game's random generator is taken before the effects start and compared at
    // the end. An effect that drew from it would change the course of a battle.
    const auto generator = world().random().state();
    std::vector<Ref<Node>> copies;
    for (const auto* effect : SLEffectManager::Instance().allEffects())
        copies.emplace_back(pool.Instantiate(*effect, {}));

    runFor(0.2);
    for (const auto& copy : copies) EXPECT_TRUE(showsAPicture(*copy) || particlesOf(*copy) > 0) << copy->name;
    runFor(1.6);
    for (const auto& copy : copies) EXPECT_FALSE(copy->activeSelf()) << copy->name;
    EXPECT_EQ(world().random().state(), generator);
}

TEST_F(Effects, ACopyReclaimedWhileShowingPlaysInFullAgain) {
    auto& pool = stage.add<SLGameObjectPool>();
    const auto& heal = SLEffectManager::Instance().commonEffectLocalHeal;
    // With a single copy in the pool, the second play must take back the one still showing. At the
    // check 1.7 seconds have passed since the first start but only 0.7 since the second, so an
    // ending left over from the first would cut it short.
    pool.RegisterPoolingObject(heal, 1);
    const Ref<Node> copy = pool.Instantiate(heal, {});
    runFor(1);
    SLEffectManager::Instance().playCommonEffectLocalHeal({40, 0});
    runFor(0.7);
    EXPECT_TRUE(copy->activeSelf() && showsAPicture(*copy));
}

TEST_F(Effects, AFrameAnimationLoopsAndSurvivesAnySpeed) {
    const auto& image = stage.add<Image>();
    auto& twinkle = stage.add<HLDIamondHeroAnim>();
    step(25);
    EXPECT_EQ(image.sprite(), twinkle.sprites.at(2));
    step(50);
    EXPECT_EQ(image.sprite(), twinkle.sprites.at(0));
    // There is no check after this step; the test only demands that such a high speed does no
    // harm.
    twinkle.Speed = 55;
    step(10);
}

TEST_F(Effects, AGroupFadesOnlyTheKindsItIsToldTo) {
    auto& group = stage.add<SpriteRendererGroup>();
    const auto& picture = stage.addChild("picture").add<SpriteRenderer>();
    const auto& image = stage.addChild("image").add<Image>();
    const auto& text = stage.addChild("text").add<Text>();
    group.setAlpha(0.5F);
    EXPECT_EQ(picture.color.a, 0.5F);
    // Images are left alone until effectUIImages is set, and texts stay untouched throughout.
    EXPECT_EQ(image.color.a, 1);

    group.effectUIImages = true;
    SpriteRendererGroup::DOColor(group, Color::black(), 0.1F);
    runFor(0.2);
    EXPECT_EQ(image.color, Color::black());
    EXPECT_EQ(text.color, Color::white());
}

TEST_F(Effects, AScenePictureFadesWithItsGroupAndLoopingParticlesStartInFullFlow) {
    Node& group = stage.addChild("group");
    Node& figure = group.addChild("figure");
    const auto& picture = figure.add<SpriteRenderer>();
    figure.add<SpriteAlphaHelper>();
    group.alpha = 0.25F;
    step();
    EXPECT_EQ(picture.color.a, 0.25F);

    auto& sparks = stage.addChild("sparks").add<ParticleSystem>(Emitter{.rate = 20, .loop = true, .life = {2}});
    stage.add<ParticleSystemManager>().particleSystems.emplace_back(sparks);
    step();
    // At 20 a second with a life of 2 seconds, a steady flow holds about 40 particles. One step
    // alone could not produce 35, so the system must have been run ahead.
    EXPECT_GE(sparks.particleCount(), 35);
}

}  // namespace
}  // namespace game
