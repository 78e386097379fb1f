#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class BattleHelpPanel;
class CameraShake;
class HLBossGameSuccess;
class HLGameRevive;
class LevelBarManager;
class SDBattleManager;
class SDBattleUnit;
class SDBonus;
class SDGameSuccess;
class SDRandomEvent;

/// Switches to the battle scene, which fights the game manager's current floor.
void loadBattleScene();
/// Leaves the battle scene.
void returnHomeFromBattle();

/// The battle scene: it fills the field floor after floor, and opens what comes between floors and after the last.
class SDGameController : public Component {
public:
    /// The controller of the open battle scene, or none.
    static SDGameController* Instance();

    Ref<SDBattleManager> _battleManager;
    Link<HLGameRevive> gameReviveLayer;
    // Each serves wins and losses alike.
    Link<SDGameSuccess> gameSuccessLayer;
    Link<HLBossGameSuccess> gameSuccessDimensopmBossLayer;

    void setupHeroes();
    /// Refreshes what depends on which knights are alive.
    void checkHeroesStatus();

    void playNextLevelAnim();
    /// Places the current floor's enemies; the fight starts a second later.
    void setCurrentLevel();

    // Closing either layer goes on to the next floor.
    void showBonusLayer();
    void hideBonusLayer();
    void showEventLayer();
    void hideEventLayer();

    void showWhiteFadeOutEffect();
    void shakeCamera();
    void showSkillCameraEffect();
    void hideSkillCameraEffect();

    void gameSuccess();
    void gameFail();
    /// Grants the five-fold gold of an ad through the result panel that is open. False when none is.
    bool doubleCoin();
    void checkLastReviveTime();

    void build(Node& root) override;
    void awake() override;
    void start() override;

private:
    void buildField(Node& root);
    void buildHud(Node& root);
    void buildTray(Node& root);
    void buildScreenEffects(Node& root);
    void buildFreeCoin(Node& root);
    void buildBanner(Node& root);

    void registerGameObjectPoolEffects();
    void marchKnights(float distance, float duration);
    void setupEnemies(int currLevel);
    void setupBoss(int currLevel);
    void addEnemy(int enemyId, int index, bool isBoss);
    Routine IEShowEnemyBornAnim(Ref<SDBattleUnit> unit);

    void playLevelStartAnim();
    void ShowStartAnimation();
    void setupBackgroundImg();
    void showParticle(int index);
    void checkAutoBattleHint();
    void checkBadgeHint();
    void showResult(bool success);
    Routine IEStartGame();
    Routine IEBattleStart();
    Routine IEPlayNextLevelAnim();
    Routine IEShowBonusLayer();
    Routine IEShowWhiteFadeOutEffect();

    Ref<Image> backgroundImg;
    Ref<ParticleSystem> backgroundParticles;
    std::vector<Ref<Image>> EnemyPosBgEffect;
    Ref<Node> heroParent;
    Ref<Node> enemyParent;
    Ref<CameraShake> _cameraShake;

    Ref<Text> levelText;
    Ref<Text> levelStarttext;
    Ref<Node> levelStartAnim;
    Ref<LevelBarManager> _levelBarManager;
    Ref<Node> badgeHint;

    Ref<Image> imgBlack;
    Ref<Image> whiteEffectImage;
    Ref<Node> fastVignette;

    Link<BattleHelpPanel> introPanel;
    Link<SDBonus> gameBonusLayer;
    Link<SDRandomEvent> gameEventLayer;
};

}  // namespace game
