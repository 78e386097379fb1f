#pragma once

#include "data/rules/constants.h"
#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace engine {
class Text;
}

namespace game {

class Gauge;
class SDBattleUnit;

/// A fighter's HP. All damage is reduced, avoided and applied here, and here a fighter dies.
class SDHpController : public Component {
public:
    /// The bar itself is drawn in `statusGroup`; the controller's own node carries the floating numbers.
    explicit SDHpController(Node& statusGroup) : HpMpStatus(statusGroup) {}

    Number CurrentHp;
    Number MaxHp;
    Number CurrentMShieldHp;
    Number MaxMShieldHp;
    /// Set just before a critical hit is handed over; the next damage number clears it.
    bool isCriDmg = false;

    /// A direct hit; a miss is a hit of 0. Without `canReduce` defence, reduction and dodge are skipped.
    void getDamaged(Number damage, bool isMgDmg, bool canReduce);
    /// Applies the fighter's damage reduction, and rolls its dodge.
    Number finalDamage(Number damage);
    /// Poison and reflected damage, which nothing reduces. Only for a living fighter.
    void getExtraDamaged(Number damage, bool isCounter);
    void addHp(const Number& val);
    void recoverHp();
    void setHp(const Number& val);

    /// Fills the bar a moment later.
    void refreshState();
    void checkIfShowHpStatus();

    void build(Node& root) override;
    void awake() override;

private:
    void initHpPanel();
    Routine IERefreshState();
    bool isHero() const { return _charcterType == SDConstants::CharacterType::Hero; }
    void hitShield(const Number& damage, bool isMgDmg);
    /// False when the fighter dies of it.
    bool loseHp(const Number& damage);

    void checkHpFull();
    void checkShieldFull();
    void refreshHpProgressBar();

    // The lower-case ones show nothing on a dead fighter.
    void showDamageAnimation(const Number& damage);
    void showExtraDamageAnimation(const Number& damage, bool isCounter);
    void showHealAnimation(const Number& val);
    void ShowDamageAnimation(const Number& damage);
    void ShowExtraDamageAnimation(const Number& damage, bool isCounter);
    void ShowHealAnimation(const Number& val);
    Routine IEShowHurtAnim(Number damage);
    Routine IEShowExtraDamageAnimation(Number damage, bool isCounter);
    Routine IEShowTextAnimation(Ref<Text> text, Number val, bool isCounter, bool isAddVal);

    SDConstants::CharacterType _charcterType = SDConstants::CharacterType::Hero;
    Ref<SDBattleUnit> _battleUnit;
    bool showHpStatus = true;
    Ref<Node> HpMpStatus;
    Ref<Text> hpText;
    Ref<Text> damageText;
    Ref<Text> extraDamageText;
    Ref<Text> healText;
    Ref<Gauge> foreImage;
    Ref<Gauge> foreShieldImage;
};

}  // namespace game
