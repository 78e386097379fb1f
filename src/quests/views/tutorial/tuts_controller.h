#pragma once

#include <string>
#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLFieldPanel;
class HLHomeUIController;
class HLStorePanel;
class SDHomeScene;
class SLDialogsManager;
class SLPopoutIntro;
class SLTutsManager;
struct SLSceneDialog_Dialog;
struct SLTutManager;

/// The tutorial director. At each home start it begins the chain of dialogs and spotlights that is due; the feature
/// panels call it, through `panel<HLTutsController>()`, on their first visit.
///
/// Only the stored flags record progress, so a chain that was cut off starts again from its first dialog.
class HLTutsController : public Component {
public:
    /// The pause between a dialog and the spotlight that follows it.
    static constexpr float TIME = 0.1F;

    Link<HLHomeUIController> uiController;
    Link<SLPopoutIntro> popoutIntro;
    Link<SLTutsManager> tutsManager;
    Link<SLDialogsManager> dialogsManager;
    Link<HLStorePanel> storePanel;
    Ref<SDHomeScene> homeScene;

    /// What the opening chains hide, and what each of their stages shows of it.
    std::vector<Ref<Node>> transformsHideAll;
    std::vector<Ref<Node>> transformsHideHire;
    std::vector<Ref<Node>> transformsHideDeco;
    std::vector<Ref<Node>> transformsHideTarget;

    void checkTutDialoge();

    // Links of the chains, called by spotlight steps.
    void showDiaHirePart2();
    void showDiaHirePart3();
    void showDiaStartGame();
    void findLevel1Btn();
    void showDiaDecoPart2();
    void showDiaDecoPart3();
    void showDiaTrain1();
    void showDiaTrain2();
    void showDiaTarget();
    void sendPlayerAltarMaterial();
    void showAltarTutPart3();
    void showTutHousePart2();
    void showTutHousePart3();
    void hutTutEnd();
    void showDiaRebornPart2();

    // First visits. The caller tests and sets its own mark.
    void showDiaAltar();
    void showTutShare();
    void showTutField();
    void showTutWake();
    void showTutRefine();
    void showTutSpecialItem();
    void showTutSkillTemple();
    void showTutPromote();
    void showTutDimensionAltar();
    void showTutDimensionBoss();
    void showTutSelectChapter();
    void showDiaHut();
    void showDiaMountain();
    void showDiaRebornFirstTimeEnterCongress();
    /// After every training; does nothing once the opening chains are over.
    void showDiaTrain3();

    void build(Node& root) override;
    void start() override { checkTutDialoge(); }

private:
    enum class Stage { Hire, Deco, Target, ShowAll };
    using Script = std::vector<SLSceneDialog_Dialog>;

    void showDiaHirePart1();
    void showDiaDecoPart1();
    Routine IEShowTutHousePart1();
    void showDiaRebornPart1();
    void showDiaEnding();

    void refreshTransformsShowState(Stage stage) const;
    static void checkVersion();
    static void addNewPlayerTagets();

    /// Plays a dialog, hides its layer, and then does `next`.
    void tell(const Script& script, std::string name, Action next = {});
    void tellThenGuide(const Script& script, std::string name, const SLTutManager& list);
    /// Does `next` after a pause in which the screen takes no taps.
    void after(float pause, Action next);

    Ref<Node> blockImg;
    bool isProccessingNewTarget = false;
};

/// Gives the built home scene its director.
void addTutorialToHome(SDHomeScene& home);

}  // namespace game
