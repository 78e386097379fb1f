#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

namespace game {

/// Every scene switch goes through here: the loading scene covers the current one until the next is ready.
class SLLoadingSceneController : public Component {
public:
    static constexpr std::string_view loadingSceneName = "SLLoadScene";
    /// The mode that shows only a fade through black. Any other shows the loading screen.
    static constexpr std::string_view black = "black";

    /// A request made while a switch is under way is dropped.
    static void LoadScene(std::string_view sceneName, std::string_view loadingScenePreAnimationName = {});
    /// From an accepted request until the cover has lifted from the new scene.
    static bool isTransitingScene();

    Ref<Image> blackLayer;
    Ref<Node> mainUI;
    Ref<Image> progressBar;
    Ref<Text> loadingProgressText;
    /// Runs along the filled part of the bar.
    Ref<Node> maskTrans;
    Ref<Text> loadingText;
    Ref<Node> monster;
    Ref<Image> logoImg;

    void showFailHintText();
    /// Only starts loading the requested scene, held back.
    static Routine IELoadScene();

    void build(Node& root) override;
    void start() override;
    void update() override;

private:
    static std::shared_ptr<SceneLoad> loadHeldBack();
    Routine IESwitchScene();
    /// In a window, until the pictures of the new scene have been read and handed to the driver, so that the scene
    /// does not stall as it is uncovered. Elsewhere it waits for nothing.
    Routine IEPreparePictures();

    float fillTarget_ = 0;
    float fillamount_ = 0;
};

}  // namespace game
