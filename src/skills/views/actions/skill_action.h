#pragma once

#include <functional>
#include <string>

#include "data/rules/constants.h"
#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"
#include "skills/rules/skill_catalogue.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SDActionPanelController;
class SDBattleManager;
class SDBattleUnit;
class SDHeroController;
class SLEffectManager;

/// One thing a fighter can do on its turn. It sits on a button of the fighter's action panel or, for a potion, on the
/// battle's potion object. It runs its own timed steps and then hands the turn back to the action bar.
class SDBasicSkillController : public Component {
public:
    using Unit = SDBattleUnit;

    static constexpr float buttonSide = 96;

    // Seconds of game time.
    static constexpr float moveTowardAndBackTime = 0.2F;
    static constexpr float castLastTime = SDConstants::AnimTime_CAST;
    static constexpr float skillLastTime = 0.4F;
    static constexpr float bulletLastTime = 0.4F;
    static constexpr float endWaitTime = 0.1F;
    static constexpr float shortEndWaitTime = 0;
    /// The part of the attack animation that follows the hit.
    static constexpr float hitTime = 0.2F;
    float effectLastTime = 1;

    int skillIndex = SkillId::None;
    /// The side that is aimed at.
    std::string TargetTag;
    bool isSkillOnlyUseForSelf = false;
    bool useOnceTimePerFight = false;
    bool isRareKnight = false;
    /// A knight pays this for each of its stars.
    int ConsumeMpPerLevel = 0;
    int ConsumeMpPerTime = 0;
    Ref<Node> bullet;

    /// The selected skill of its panel.
    bool isActived = false;
    bool isUsed = false;
    bool isProcessing = false;
    bool isCausedCriDmg = false;
    /// The floor on which the running action began.
    int currentActionLevel = 0;
    /// The unit that the last auto-release test chose. It is never cleared.
    Ref<Unit> _autoBattleTarget;

    Ref<Button> _btn;
    /// Absent under an enemy.
    Ref<SDHeroController> _heroController;
    Ref<SDActionPanelController> _apController;

    /// An action with a `skillIndex` makes its node a button that shows the skill's icon.
    void build(Node& root) override;
    void start() override;
    void makeButton(int skillId);

    /// Ignored while this action is under way. The caller has checked the MP.
    virtual void StartSkill(Unit& performer, Unit& target);
    virtual void EndSkill();
    virtual bool isSkillAvailable();
    /// Whether auto battle, or an enemy, may choose this action now.
    virtual bool isSkillMeetConditionToAutoRelease() { return true; }

    Routine IEWaitForEnd(Ref<Unit> performer) { return endAfter(performer, endWaitTime); }
    Routine IEWaitForShortEnd(Ref<Unit> performer) { return endAfter(performer, shortEndWaitTime); }

    void refreshBtnState();
    void DeactiveBtn() { isActived = false; }
    void BtnTapped();
    void initIcon();
    void setUnused() { isUsed = false; }
    static bool ifMeetProbability(float prob);

protected:
    using PlayEffect = void (SLEffectManager::*)(Vec2) const;
    /// What an action does when it lands. It is skipped when either unit has left the field.
    using Outcome = std::function<void(Unit& performer, Unit& target)>;

    enum class Place { Target, Performer, FieldCentre };
    enum class End { Short, Full };

    /// How a spell is staged: the cast, the effect, the outcome, the end.
    struct Spell {
        PlayEffect effect;
        Place place = Place::Target;
        bool shakesCamera = false;
        /// The wait after the outcome.
        float linger = skillLastTime;
        End end = End::Short;
    };

    /// Takes the turn. False when this action is already under way.
    bool begin(Unit& performer);
    /// As `begin`, and pays the MP.
    bool beginAndPay(Unit& performer);

    /// A whole spell, from the cast to the end of the turn.
    Routine castSpell(Ref<Unit> performer, Ref<Unit> target, Spell spell, Outcome outcome);
    /// The cast and the effect of a spell, up to the moment of its outcome.
    Routine channel(Ref<Unit> performer, Ref<Unit> target, Spell spell);
    static Routine cast(Ref<Unit> performer);
    static void playOnce(Unit& unit, const char* animation);
    static void returnToIdle(const Ref<Unit>& unit);

    /// Rolls for a critical hit and raises the amount when it is one.
    Number withCritical(Unit& performer, const Number& amount);
    /// Deals the damage less the target's resistance, and gives what was dealt.
    Number hitPhysically(Unit& target, const Number& damage) const;
    static void hitMagically(Unit& target, const Number& damage);

    /// Records the unit, if there is one, as the automatic target.
    bool aimAt(const Ref<Unit>& unit);
    /// Aims at the first dead knight. False when all are alive.
    bool noteFallenKnight();

    /// The battle and the fighter whose turn it is, for an action on a button.
    SDBattleManager& battle() const;
    Unit& actingUnit() const;

private:
    Routine endAfter(Ref<Unit> performer, float pause);
    void setUsable(bool usable);
    void markTargets() const;

    Ref<Image> icon_;
    Ref<Text> costText_;
};

}  // namespace game
