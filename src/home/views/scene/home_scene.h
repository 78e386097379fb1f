#pragma once

#include <string>
#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLChargeGift;
class HLDispatchPanel;
class HLDoubleCoinPanel;
class HLFieldPanel;
class HLForgePanel;
class HLJobsPanel;
class HLKnightsUpPanel;
class HLLeague;
class HLManaGift;
class HLRebornInfo;
class HLSignUpPanel;
class HLSkillTemple;
class HLStorePanel;
class HLTutsController;
class SDLevelSelect;
class SDReactiveDoor;
class SDRelicUpgrade;

/// The hub between battles: the castle grounds with an entry to every feature, and the checks made on coming home.
/// Reach it through `findPanel<SDHomeScene>()`, which is null in other scenes.
class SDHomeScene : public Component {
public:
    /// The place in `reddotsController` of the badge that the novice gift's button follows.
    static constexpr int noviceGiftBadge = 11;

    Link<SDLevelSelect> levelSelectPanel;
    Link<SDRelicUpgrade> relicUpgradePanel;
    Link<HLLeague> leaguePanel;
    Link<HLJobsPanel> dispatchPanel;
    Link<HLDispatchPanel> minesPanel;
    Link<HLForgePanel> forgePanel;
    Link<HLStorePanel> storePanel;
    Link<HLFieldPanel> fieldPanel;
    Link<HLSignUpPanel> signUpPanel;
    Link<HLKnightsUpPanel> knightsUpPanel;
    Link<HLSkillTemple> templePanel;
    Link<HLChargeGift> chargeGift;
    Link<HLManaGift> manaGift;
    Link<HLTutsController> tutsController;

    /// Its content is at (0, 0) with the castle in the middle, and at (1030, 0) with the road to the field in view.
    Ref<ScrollView> homeSceneScrollRect;
    Ref<HLRebornInfo> rebornInfo;
    Ref<SDReactiveDoor> reactiveDoor;

    // Each entry's node bears the field's name.
    Ref<Button> leagueBtn;
    Ref<Node> gameStartBtn;
    Ref<Node> fieldBtn;
    Ref<Node> kingdomBtn;
    Ref<Node> newbieBtn;
    Ref<Button> watchAdsBtn;

    /// The place of the main target's bar, just above the bottom beam.
    Ref<Node> mainTargetPlace;
    /// What a new player does not need yet: the side columns, the beam's shortcuts and the buildings' name plates.
    std::vector<Ref<Node>> sideEntries;

    /// Children come after their parents.
    std::vector<Ref<HLBasicRedDotController>> reddotsController;
    Ref<HLBasicRedDotController> fieldRedDotController;
    Ref<HLBasicRedDotController> minesRedDotController;

    /// Seconds until the free gems; negative without a countdown.
    float remainT = -1;

    // What the home shows.
    void refreshHomeInfo();
    void refreshKindomName();
    static std::string getKindomTitleByLv(int lv, bool showLv);
    static Sprite rulerPortrait();
    /// Makes `frame` the ground of a ruler's portrait, and gives the empty picture on it.
    static ui::Widget<Image> addRulerPortrait(ui::Box frame);
    void refreshLevelProgressBar();
    void refreshMainCastle();
    void KnightsNumberChanged();
    void refreshKnightsNum() { KnightsNumberChanged(); }
    void refreshAllLockState();
    void refreshHintArrows();
    /// Fades out the name plates that the edge of the view cuts, which read as stray syllables under the arrows.
    void fadeCutPlates();
    void refreshRedDots();
    void checkGuideActiveSignState();

    // Its entries.
    void signUpBtnTappped();
    void GameStartBtnTapped();
    void LeagueBtnTapped();
    void enbaleLeagueBtn() { startRoutine(IEenbaleLeagueBtn()); }
    void storeBtnTappped();
    void dispatchBtnTapped();
    void MineBtnTapped();
    void ForgeBtnTapped();
    void fieldBtnTappped();
    void wakeBtnTapped();
    void promoteBtnTapped();
    void skillTempleBtnTapped();
    void openSkillTemple();
    void RelicBtnTapped();
    static void FutureBtn1Tapped();
    static void CityBtnTapped() { popWillOpenMsg(); }
    static void NeightbourBtnTapped() { popWillOpenMsg(); }
    static void popWillOpenMsg();
    /// For developers; no button is bound to it.
    static void clearDataBtnTapped();

    // Checks that others repeat after a reward or a purchase.
    void checkWatchVideoBtn();
    void checkUserSubscribeState();
    void refreshUserSubscribeState();
    static void showInterstitialAds();

    static void popOutMsg(const std::string& message);
    /// The platform's player id; empty while signed out.
    std::string getUserUniqId();

    void build(Node& root) override;
    void start() override;
    void update() override;

private:
    void buildGrounds(ui::Box grounds);
    void buildKingdomStrip(ui::Box hud);
    void buildSideColumns(ui::Box hud);
    void buildBeam(ui::Box hud);
    void addBadges();

    static void checkVersion();
    static void checkVeskarVersion();
    static void checkAllVersion();
    void checkInteAds();
    void checkLoginDays();
    void refreshDoubleCoin();
    static void refreshStorePanel();
    void showWatchAdsReady(bool ready);

    Routine IEPlayMusic();
    Routine IEShowInterAdsWithDelay();
    Routine IEenbaleLeagueBtn();

    Ref<Text> kingdomNamePart1;
    Ref<Text> kingdomLv;
    Ref<Text> kingdomTitle;
    Ref<ui::Bar> kingdomProgess;
    Ref<Image> kindomImg;
    Ref<Node> kindomAnim;
    Ref<Text> lvProgressText;
    Ref<Image> lvForeImg;
    Ref<Text> mainCastleLvText;
    Ref<Text> knightNumText;
    Ref<Node> leftArrow;
    Ref<Node> rightArrow;
    std::vector<Ref<Node>> namePlates;
    Ref<Node> VIP_FLAG;
    Ref<Node> guideActiveSign;
    Ref<Image> watchAdsImage;
    Ref<Text> watchAdsCDTimeText;
    Ref<HLDoubleCoinPanel> doubleCoin;
    std::string UserUniqId;
};

}  // namespace game
