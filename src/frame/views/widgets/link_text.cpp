/*
 * Makes text tappable in two ways. `HLLinkText` puts a button on the whole text and draws a row of
 * underscores over it. `UrlText` replaces link marks with coloured labels and notes which
 * characters each label covers; a tap turns those ranges into boxes, finds the one that was hit
 * and opens the address stored under its key.
 */
#include "frame/views/widgets/link_text.h"

#include "frame/rules/device.h"
#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"
#include "online/rules/external_manager.h"
#include "online/rules/host.h"
#include "ui/kit.h"

namespace game {
namespace {

constexpr std::string_view UrlColor = "#5A9DFF";

/// One `<a href=KEY>label</a>` of a text.
struct LinkMark {
    // Byte offsets of the whole mark, tags included; `end` is one past the last byte.
    std::size_t begin;
    std::size_t end;
    // This and `label` are views into the searched text and must not outlive it.
    std::string_view key;
    std::string_view label;
};

std::optional<LinkMark> findLinkMark(std::string_view text, std::size_t from) {
    constexpr std::string_view opening = "<a href=";
    constexpr std::string_view closing = "</a>";
    for (auto begin = text.find(opening, from); begin != text.npos; begin = text.find(opening, begin + 1)) {
        const std::size_t key = begin + opening.size();
        const std::size_t keyEnd = text.find_first_of("> \t\r\n\f\v", key);
        // An empty key, or one followed by white space instead of `>`, is no link; the search goes
        // on and the mark stays in the text as written.
        if (keyEnd == text.npos || keyEnd == key || text[keyEnd] != '>') continue;
        const std::size_t labelEnd = text.find(closing, keyEnd);
        // With no closing tag after this point, no later mark can be complete either.
        if (labelEnd == text.npos) break;
        return LinkMark{begin, labelEnd + closing.size(), text.substr(key, keyEnd - key),
                        text.substr(keyEnd + 1, labelEnd - keyEnd - 1)};
    }
    return std::nullopt;
}

// Counts characters without markup and by code point, not by byte, to match the indices of the
// laid-out characters.
int charactersRead(const std::string& richText) {
    return static_cast<int>(decodeUtf8(Text(richText).plainText()).size());
}

}  // namespace

void HLLinkText::build(Node& root) {
    linkText = root.get<Text>();
    if (linkText) underline = ui::Box(root).add<Text>("underline", "", linkText->style()).wraps(false).fill();
}

void HLLinkText::start() {
    CreateLink(linkText, type == 0 ? onButtonClick : onButtonClick2);
}

void HLLinkText::CreateLink(Ref<Text> text, Action onClickBtn) {
    if (!text) return;
    underline->setText("_");
    // The single underscore set above is the measure: a text 96 wide over an underscore 8 wide
    // gets 12 of them. The minimum of one covers a very short text.
    const int count = roundToInt(text->preferredWidth() / underline->preferredWidth());
    underline->setText(std::string(std::max(count, 1), '_'));
    text->node().add<Button>(std::move(onClickBtn));
}

void HLLinkText::onButtonClick() {
    logDebug("openLink1");
    ExternalManager::OpenLink(device().settings.links.termsOfUse);
}

UrlText::UrlText(std::string text)
    : Urls{{"TermOfUse", device().settings.links.termsOfUse}, {"PrivacyPolicy", device().settings.links.privacyPolicy}},
      text_(std::move(text)) {}

void UrlText::build(Node& root) {
    root.blocksTaps = true;
    label_ = root.get<Text>();
    label_->setText(GetOutputText());
}

void UrlText::setText(std::string text) {
    text_ = std::move(text);
    label_->setText(GetOutputText());
}

// In "See <a href=TermOfUse>terms</a>." the output before the label reads "See ", so the link
// starts at 4 and ends at 9. The colour tags added here are not counted, so later links keep
// correct positions.
std::string UrlText::GetOutputText() {
    m_HrefInfos.clear();
    std::string output;
    std::size_t copied = 0;
    while (const std::optional<LinkMark> mark = findLinkMark(text_, copied)) {
        output += text_.substr(copied, mark->begin - copied);
        const int startIndex = charactersRead(output);
        output += cat("<color=", UrlColor, ">", mark->label, "</color>");
        m_HrefInfos.push_back({startIndex, charactersRead(output), std::string(mark->key)});
        copied = mark->end;
    }
    return output + text_.substr(copied);
}

void UrlText::OnPopulateMesh() {
    const std::vector<Rect> characters = label_->characterBoxes();
    for (HrefInfo& link : m_HrefInfos) {
        // The ranges outlive a layout but the boxes do not, so they are built again from nothing.
        link.boxes.clear();
        for (int index = link.startIndex; index < link.endIndex && index < std::ssize(characters); ++index) {
            const Rect character = characters[index];
            if (character.empty()) continue;
            // y grows upwards: a character whose centre lies below the bottom of the last box is
            // on a new line. Others only stretch that box to their right edge, so a label broken
            // over two lines gets two boxes.
            const bool startsLine = link.boxes.empty() || character.centre().y < link.boxes.back().min.y;
            if (startsLine) link.boxes.push_back(character);
            link.boxes.back().max.x = character.max.x;
        }
    }
}

void UrlText::OnPointerClick(Vec2 canvasPoint) {
    OnPopulateMesh();
    // The boxes are in the node's space, so the tap is brought there from the canvas.
    const Vec2 point = node().worldTransform().inverse()(canvasPoint);
    for (const HrefInfo& link : m_HrefInfos) {
        if (std::ranges::none_of(link.boxes, [point](Rect box) { return box.contains(point); })) continue;
        logDebug("click!");
        // The key in the text is only looked up, never opened as an address; an unknown key does
        // nothing.
        if (const auto url = Urls.find(link.urlName); url != Urls.end()) OpenUrl(url->second);
        return;
    }
}

void UrlText::OpenUrl(const std::string& address) {
    openLink(address);
}

ui::Box addLegalLinks(ui::Box parent, ui::Style style) {
    const platform::Links& links = device().settings.links;
    const ui::Box line = parent.stack().hug();
    line.text("links", style).node().add<UrlText>(T("StartLegal"));
    // One address is enough to show the line. It is returned even when hidden, so the caller can
    // place it regardless.
    line.node().setActive(!links.termsOfUse.empty() || !links.privacyPolicy.empty());
    return line;
}

}  // namespace game
