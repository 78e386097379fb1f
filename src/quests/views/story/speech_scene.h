#pragma once

#include <string>
#include <vector>

#include "frame/views/panel.h"

namespace game {

/// A narration over the whole screen: lines that fade in and out, one after the other, before a picture.
class SLSpeechScene : public Component {
public:
    Ref<Text> speechText;
    Ref<Node> bgImage;
    bool isScroll = false;
    bool scrollDirIsUp = true;
    float scrollDistance = 30;
    /// The scene fades out at the end and switches itself off.
    bool isFade = true;

    /// The lines are shown as they stand; `e` runs after the last. Both replace those of any narration still playing.
    void ShowSpeechScene(std::vector<std::string> sps, Action e);

    void build(Node& root) override;

private:
    Routine IENarrate();
};

}  // namespace game
