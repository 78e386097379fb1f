#pragma once

#include <string>
#include <vector>

#include "frame/rules/singleton.h"
#include "frame/views/panel.h"

namespace game {

class LoadingCover;

/// Owns the back key. On the partner edition it leads to the partner's exit, with an upload first when there is
/// progress to lose; on every other it does nothing.
class HLAndroidBackController : public PersistentSingleton<HLAndroidBackController> {
public:
    static constexpr float backKeyCooldown = 0.3F;

    std::vector<Ref<Node>> popStacks;
    bool enableBackBtn = true;
    float cdTime = backKeyCooldown;
    /// The exit's question or its upload is under way.
    bool isExiting = false;
    /// Always the cover of the active scene.
    Link<LoadingCover> loadingPanel;

    static void exitVQ();
    void saveDataBeforeExit();
    void uploadData();
    void popOutMsg(const std::string& message);
    void showLoading();
    void hideLoading();

    /// Goes back one scene, after a question where something would be lost.
    void changeScene();
    static void resumeGame();
    void addToStack(Node& popup) { popStacks.emplace_back(popup); }
    void removeFromStack();
    void clearStack() { popStacks.clear(); }

    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    void askToExit();
    Routine IEUploadAndExit();
};

/// Reports a crossed dimension to the partner when its scene starts, and readies the back key for that scene.
class HLCrossDimensionSubmitt : public Component {
public:
    void start() override;
};

}  // namespace game
