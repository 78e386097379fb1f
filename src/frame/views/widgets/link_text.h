#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "frame/rules/game_namespace.h"
#include "ui/box.h"

namespace game {

/// Underlines the text of its node and makes all of it tappable.
class HLLinkText : public Component {
public:
    /// 0 is the terms of use; with any other the tap does nothing.
    int type = 0;
    Ref<Text> linkText;
    Ref<Text> underline;

    void CreateLink(Ref<Text> text, Action onClickBtn);
    static void onButtonClick();
    static void onButtonClick2() {}

    void build(Node& root) override;
    void start() override;
};

/// Shows, in the text of its node, words with links of the form `<a href=TermOfUse>terms</a>`.
class UrlText : public Component, public TapHandler {
public:
    struct HrefInfo {
        /// The label's characters in the text as it is read: the first, and one past the last.
        int startIndex = 0;
        int endIndex = 0;
        std::string urlName;
        /// One for each line that the label occupies, in the node's space.
        std::vector<Rect> boxes = {};
    };

    explicit UrlText(std::string text);

    std::map<std::string, std::string> Urls;
    std::vector<HrefInfo> m_HrefInfos;

    void setText(std::string text);
    /// The text with each link turned into a coloured label. Finds `m_HrefInfos` anew.
    std::string GetOutputText();
    /// Brings the links' boxes in line with the text as it is laid out now.
    void OnPopulateMesh();
    void OnPointerClick(Vec2 canvasPoint);
    static void OpenUrl(const std::string& address);

    void build(Node& root) override;
    void onTap(const PointerEvent& event) override { OnPointerClick(event.position); }

private:
    std::string text_;
    Ref<Text> label_;
};

/// The line that links to the terms of use and the privacy policy. Hidden in a build that names neither page.
ui::Box addLegalLinks(ui::Box parent, ui::Style style);

}  // namespace game
