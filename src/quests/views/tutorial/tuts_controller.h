#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

class SDHomeScene;

/// The tutorial director. At each home start it begins the chain of dialogs and spotlights that is due; the feature
/// panels call it, through `panel<HLTutsController>()`, on their first visit.
class HLTutsController : public Component {
public:
    void checkTutDialoge();

    // Links of the chains, called by spotlight steps.
    void showDiaHirePart2();
    void showDiaHirePart3();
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
};

/// Gives the built home scene its director.
void addTutorialToHome(SDHomeScene& home);

}  // namespace game
