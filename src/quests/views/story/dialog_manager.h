#pragma once

#include <array>

#include "engine/core/assets.h"
#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"
#include "quests/views/story/dialog_line.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The box that plays a story dialog line by line. Its tap target is named "dialogButton".
class SLDialogManager : public Component {
public:
    using LineAction = std::function<void(SLDialogManager& box, int lineIndex)>;
    using EndAction = std::function<void(SLDialogManager& box)>;

    Ref<Text> title;
    Ref<Text> content;
    Ref<Image> indicator;
    Ref<Image> headImageLeft;
    Ref<Image> headImageRight;
    Ref<Node> backgroundImg;
    std::vector<Sprite> characterImage;
    /// The unit of the box's fades, in seconds.
    float ratio = 0.25F;
    int currentTextIndex = 0;
    bool canJumpToNextDialog = false;

    /// `ds` must hold a line. Each action may be empty.
    void ShowDialogs(DialogScript ds, std::string dsName, LineAction singleStart, LineAction singleEnd,
                     EndAction dialogEnd);
    void DialogButtoTapped();
    /// From `ShowDialogs` until the tap on the last line.
    bool isPlaying() const { return playing_; }
    const std::string& dialogName() const { return _dialogName; }

    void build(Node& root) override;

private:
    Routine IEShowLine(int index);
    std::array<Graphic*, 3> fadingParts() const;
    void showSpeaker(const SLSceneDialog_Dialog& line) const;
    void ShowCharacterImageLeftOrRight(bool showHeadImage, bool isDirectionInLeft, std::string_view name) const;
    Sprite getCharacterImage(std::string_view name) const;

    Ref<Node> namePlate_;
    bool playing_ = false;
    DialogScript _dialogs;
    std::string _dialogName;
    LineAction _singleTextStartEvent;
    LineAction _singleTextEndEvent;
    EndAction _dialogEndEvent;
};

/// Holds the layer that the dialog box sits on.
class HLHomeUIController : public Component {
public:
    /// The active scene's, made on first use.
    static HLHomeUIController& Instance();

    Ref<SLDialogManager> dialogLayer;

    void ShowDialogLayer();
    void HideDialogLayer();

    void build(Node& root) override;
};

/// Shows the layer and plays the script. The layer stays up until somebody calls `hideDialogLayer`.
void playDialog(DialogScript script, std::string name, Action ended);
void hideDialogLayer();

}  // namespace game
