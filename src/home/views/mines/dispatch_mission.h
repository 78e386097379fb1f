#pragma once

#include <array>
#include <string>

#include "frame/views/panel.h"

namespace game {

class CharacterModelController;
class HLDispatchPanel;
class SDHeroesSelect;

Sprite resourceIcon(SDConstants::MineType mine);
std::string resourceName(SDConstants::MineType mine);
/// The stock in short form.
std::string resourceStockText(SDConstants::MineType mine);

/// One mine's card. While it is shown, the mine yields once a second.
class HLDispatchMission : public Component {
public:
    static constexpr int unlockPrice = 50;
    static constexpr int maxLevel = 30;
    static constexpr int materialAddNumPerSecond = 1;

    HLDispatchMission(HLDispatchPanel& owner, SDConstants::MineType type);

    SDConstants::MineType mineType;
    /// The floor to pass before it can be unlocked.
    int unlockedLevel;
    int currentLevel = 0;
    int upgradePrice = 0;

    void initDispatchMissionPanel();
    void refreshUpgradeBtnState();
    static int getAddSpeed(int level) { return level * materialAddNumPerSecond; }
    static int getUpgradePriceByLevel(int lv) { return unlockPrice * (lv + 1) * (lv + 1) * (lv + 1); }

    void unlockBtnTapped();
    void upgradeBtnTapped();
    static void showMaxLevelPopout();
    void addMaterial();
    void showTextAnim(std::string s);

    // The three seats for knights. The yield does not depend on them, so no button offers them.
    void showHeroesSelectPanel(int index);
    void setHeroImg(int index, int hashcode);
    void setHeroImgEmpty(int index);

    void build(Node& root) override;
    void update() override;

private:
    void buyLevel(int price, std::string_view successKey);

    Ref<HLDispatchPanel> dispatchPanel;
    Link<SDHeroesSelect> heroesSelectPanel;
    /// Seconds to the next yield.
    float t = 0;

    Ref<Node> picture;
    Ref<Node> lockedPanel;
    Ref<Node> unlockedPanel;
    Ref<Text> levelText;
    Ref<Text> materialAddSpeedText;
    Ref<Text> nextLevelSpeedText;
    Ref<ui::PushButton> upgradeBtn;
    Ref<Text> animText;
    std::array<Ref<CharacterModelController>, 3> imgHeroes;
};

}  // namespace game
