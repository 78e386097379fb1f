#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rules/constants.h"
#include "frame/rules/localization.h"
#include "frame/rules/number.h"
#include "frame/rules/singleton.h"
#include "platform/settings.h"

namespace engine {
class ScrollView;
}

namespace game {

class HLSettingPanel;
class SLPlayerInfoController;
class SLSoundManager;

/// The state of one launch; none of it is saved. The edition's switches (`IsHideGem`, `DEBUG_GODLIKE` ...) are
/// inherited, and start as the device's settings have them.
class SDGameManager : public PersistentSingleton<SDGameManager>, public platform::Edition {
public:
    SDGameManager();

    /// The edition's channel, as the game's own enumeration.
    SDConstants::ChannelType channelType;
    std::string DovIviGemTip = "该版本处于测试期间，内购尚未开启";

    // The battle run: written before the switch to the battle scene.
    SDConstants::GameType gameType = SDConstants::GameType::Normal;
    int currentLevel = 0;
    int startLevel = 0;
    Number gameStartGoldNum;
    /// How many of each material dropped, at index id % 10000 - 1.
    std::vector<int> dropMaterials;
    /// The best floor before this run.
    int lastMaxPassLevel = 0;
    bool canRevive = true;
    float goldRate = 1;
    bool isSpeed3ModeEnabled = false;
    int freeCoinGetTimes = 0;
    bool isGaming = false;
    bool isGameFinished = false;
    /// Set by panels that open over a battle.
    bool isGamePaused = false;
    bool isUsingPotion = false;

    // What the living heroes' abilities grant.
    bool showEnemyState = false;
    bool openAllBonus = false;
    bool alwaysGoodEvent = false;

    // The home scene's interstitial ads and start-up popouts.
    int battleTimes = 0;
    bool isShowInteAds = false;
    bool showPopoutHome = false;

    // Handed from a panel to the one that it opens.
    bool isSelectKnight = false;
    SDConstants::KnightSelectType knightSelectType = SDConstants::KnightSelectType::Battle;
    int currentHeroTeamIndex = 0;
    int currentEmployerIndex = 0;
    SDConstants::MineType currentMineType = SDConstants::MineType::WoodMine;
    bool isHireKnignt = false;
    bool isFromKnightManagerPanel = false;
    bool isQuickSellItems = false;
    bool isStrengthenEquip = false;

    // The reward of the next video ad.
    SDConstants::AdsRewardType type = SDConstants::AdsRewardType::REVIVE;
    int watchAdsType = 0;
    bool isFirstTimeInitAds = false;

    // The partner channel's account.
    bool isVQLogin = false;
    std::string lastVQLoginAccount;
    bool isUploadingVQData = false;
    bool isChangeVQAccount = false;

    Ref<SLSoundManager> audioManager;
    /// The node of the ads module, which carries the bridge to the ad network.
    Ref<Node> androidAdSdk;
    Ref<HLSettingPanel> settingPanelVeskar;

    static std::string T(std::string_view s) { return game::T(s); }
    static std::string T2(std::string_view s) { return T(s); }
    static std::string GetTranslation(std::string_view s) { return T(s); }

    /// The partner's channel with its account paths on: its login, its cloud restore and its role reports.
    bool isPartnerEdition() const { return channelType == SDConstants::ChannelType::VESKAR && !isDovIviVersion; }

    /// Applies the player's two sound switches. Music that is switched off goes on silently.
    void UpdateMusicAndSoundState();

    // These show something, and are defined with the views.
    void popVersionContent();
    void popUpploadingMessage();
    void gotoSettingPanelVeskar();
    /// Asks first whether to open the store. Without a top bar, nothing opens.
    void goToStore(Ref<SLPlayerInfoController> playerInfoController, bool showTab2, bool showTab3);
    void goToStoreWithoutPopoutWindow(Ref<SLPlayerInfoController> playerInfoController, bool showTab2, bool showTab3);
    void createUnlockPopMsg(int lv);
    void createHintPopout(const std::string& msg);
    void resetScollViewPosition(ScrollView& scrollRect);

    void awake() override;
    void start() override;
};

inline SDGameManager& gameManager() {
    return SDGameManager::Instance();
}

}  // namespace game
