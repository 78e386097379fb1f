/*
 * Gathers the step lists of the guided tutorials in one scene component, one list for each part of
 * a tutorial, so that a part can be picked by pointer to member and played by itself.
 */
#pragma once

#include "frame/views/spotlight/popout_intro.h"

namespace game {

/// The steps of every guided tutorial.
class SLTutsManager : public Component {
public:
    /// The active scene's, made on first use.
    static SLTutsManager& Instance();

    // These have to stay public: callers outside the class form pointers to them for
    // startTutorial, and renaming a list breaks such callers.
    SLTutManager tut_hire_part1, tut_hire_part2, tut_hire_part3;
    SLTutManager tut_start_game;
    SLTutManager tut_deco_part1, tut_deco_part2;
    SLTutManager tut_train_part1, tut_train_part2, tut_train_part3;
    SLTutManager tut_target;
    SLTutManager tut_altar_part1, tut_altar_part2, tut_altar_part3;
    SLTutManager tut_house_part1, tut_house_part2, tut_house_part3;
    SLTutManager tut_reborn;
    SLTutManager tut_share, tut_dimension_boss, tut_selectChapter;
    SLTutManager tut_refine, tut_promote, tut_dimension_altar;
    SLTutManager tut_forge, tut_jobs, tut_relic_store, tut_cross_tip;

    void build(Node& root) override;

private:
    void writeFirstBattle();
    void writeGuildTour();
    void writeAltar();
    void writeLaterChains();
    void writeFirstVisits();
};

/// Plays one of the lists: `startTutorial(&SLTutsManager::tut_forge)`.
void startTutorial(SLTutManager SLTutsManager::* list);

}  // namespace game
