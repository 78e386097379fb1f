#include "engine/widgets/text.h"

#include <cstdint>
#include <span>

#include "engine/core/strings.h"
#include "engine/output/painter.h"
#include "engine/scene/world.h"
#include "engine/widgets/rich_text.h"

namespace engine {
namespace {

// In units of the font size.
constexpr float baselineBelowMiddle = 0.36F;

constexpr float unbounded = 1e9F;
/// Rounding in the layout must not wrap or shrink a text that was measured to fit.
constexpr float slack = 0.5F;
constexpr float shrinkStep = 0.95F;

bool isIdeographic(char32_t code) {
    return code >= 0x2E80;
}

constexpr std::u32string_view neverFirst = U" ，。、！？：；）》」』〉】〕］｝”’…—～％%,.!?:;)";

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverLast = U"（《「『〈【〔［｛“‘(";
    if (neverFirst.find(after) != std::u32string_view::npos || neverLast.find(before) != std::u32string_view::npos)
        return false;
    // A count or a bonus stays with what it counts: 木材+3.
    if (after == U'+' && isIdeographic(before)) return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5F;
}

/// Pops and presses change a text's scale every frame; only a lasting difference earns new glyph images.
float rasterScaleFor(const Painter& painter) {
    const float zoom = world().pixelsPerUnit();
    const float scale = painter.sizingScale() / zoom;
    return zoom * (scale > 0.6F && scale < 1.25F ? 1 : std::clamp(std::exp2(std::ceil(std::log2(scale))), 0.5F, 4.F));
}

}  // namespace

/// A text's glyphs, and their places in the rectangle they were last set in.
class Text::Typesetter {
public:
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        Glyph glyph;
        Sprite icon;
        /// In units of the font size, with the kerning before the next letter.
        float advance = 0;
        /// The left end of its baseline.
        Vec2 pen;
    };

    Typesetter(const std::string& content, const TextStyle& style) : style_(style) {
        const TextSettings& settings = world().state<TextSettings>();
        if (style.rich) {
            for (const auto& [code, color] : parseRichText(content)) add({code, color}, settings);
        } else {
            for (const char32_t code : decodeUtf8(content)) add({code}, settings);
        }
    }

    Vec2 measure(float size, float width) const {
        const std::vector<Line> lines = breakLines(size, width);
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return {widest * size, static_cast<float>(lines.size()) * style_.lineSpacing * size};
    }

    void setIn(Rect box) {
        if (box_ == box) return;
        box_ = box;
        fontSize = style_.size;
        const float smallest = style_.size * style_.smallestScale;
        while (!fits(box) && fontSize > smallest) fontSize = std::max(fontSize * shrinkStep, smallest);
        overflows = !fits(box);

        const std::vector<Line> lines = breakLines(fontSize, box.width());
        const float lineHeight = style_.lineSpacing * fontSize;
        float top = box.max.y -
                    (box.height() - lineHeight * static_cast<float>(lines.size())) * shareBefore(style_.verticalAlign);
        for (const Line& line : lines) {
            Vec2 pen{box.min.x + (box.width() - line.width * fontSize) * shareBefore(style_.align),
                     top - lineHeight / 2 - baselineBelowMiddle * fontSize};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                letters[i].pen = pen;
                pen.x += letters[i].advance * fontSize;
            }
            top -= lineHeight;
        }
    }

    Rect boxOf(const Letter& letter, float height) const {
        const Vec2 size = Vec2{letter.advance, height} * fontSize;
        return Rect::around(letter.pen + Vec2{size.x / 2, baselineBelowMiddle * fontSize}, size);
    }

    std::vector<Letter> letters;
    float fontSize = 0;
    bool overflows = false;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// In units of the font size, without trailing blanks.
        float width;
    };

    void add(Letter letter, const TextSettings& settings) {
        if (const auto icon = settings.icons.find(letter.code); icon != settings.icons.end()) {
            letter.icon = Sprite(icon->second.path);
            letter.advance = icon->second.side;
        } else if (letter.code >= U' ') {
            Fonts& fonts = world().assets().fonts();
            letter.glyph = fonts.glyph(letter.code, style_.typeface, settings.traditional);
            letter.advance = letter.glyph.advance;
            // Outlines grow into the gap between words; widen it by as much, or "Not yet" reads as one word.
            if (letter.code == U' ') letter.advance += 2 * style_.outline / style_.size;
            if (!letters.empty()) letters.back().advance += fonts.kerning(letters.back().glyph, letter.glyph);
        }
        letters.push_back(letter);
    }

    bool fits(Rect box) const {
        if (letters.empty()) return true;
        const Vec2 needed = measure(fontSize, box.width());
        // The spacing above the first line and below the last may stick out.
        const float leading = (style_.lineSpacing - 1) * fontSize;
        return needed.x <= box.width() + slack && needed.y - leading <= box.height() + slack;
    }

    /// The longest line from `begin` that fits the room and, when it has to wrap, ends no later than `last`.
    Line lineFrom(std::size_t begin, float room, std::size_t last = SIZE_MAX) const {
        Line line{begin, begin, 0};
        std::optional<Line> atLastBreak;
        for (float pen = 0; line.end < letters.size();) {
            const Letter& letter = letters[line.end];
            if (letter.code == U'\n') return {begin, line.end + 1, line.width};
            const bool first = line.end == begin;
            if (!first && !letters[line.end - 1].icon && mayBreakBetween(letters[line.end - 1].code, letter.code))
                atLastBreak = line;
            if (line.end == last && atLastBreak) return *atLastBreak;
            pen += letter.advance;
            if (letter.code != U' ') {
                // A word wider than the room is cut only when it is long; a short one makes the text shrink.
                if (pen > room && (atLastBreak || line.end - begin > 16)) return atLastBreak.value_or(line);
                line.width = pen;
            }
            ++line.end;
        }
        return line;
    }

    /// True when the line holds a single Chinese character, with at most the punctuation that follows it.
    bool isLoneCharacter(const Line& line) const {
        int characters = 0;
        bool ideographic = false;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t code = letters[i].code;
            if (code == U'\n' || neverFirst.find(code) != std::u32string_view::npos) continue;
            ++characters;
            ideographic = isIdeographic(code) && !letters[i].icon;
        }
        return characters == 1 && ideographic;
    }

    std::vector<Line> breakLines(float size, float width) const {
        const float room = style_.wraps ? (width + slack) / size : unbounded;
        std::vector<Line> lines{lineFrom(0, room)};
        while (lines.back().end < letters.size()) {
            lines.push_back(lineFrom(lines.back().end, room));
            // Chinese typesetting leaves no character alone on a paragraph's last line: the line above gives it one.
            const Line& wrapped = lines[lines.size() - 2];
            const Line& last = lines.back();
            const bool endsParagraph = last.end == letters.size() || letters[last.end - 1].code == U'\n';
            if (!endsParagraph || letters[wrapped.end - 1].code == U'\n' || !isLoneCharacter(last)) continue;
            const Line shorter = lineFrom(wrapped.begin, room, wrapped.end - 1);
            if (shorter.end <= wrapped.begin || shorter.end >= wrapped.end) continue;
            const Line together = lineFrom(shorter.end, room);
            if (together.end != last.end) continue;
            lines.end()[-2] = shorter;
            lines.back() = together;
        }
        return lines;
    }

    TextStyle style_;
    std::optional<Rect> box_;
};

Text::Text(std::string content, const TextStyle& style) : content_(std::move(content)), style_(style) {
    color = style.color;
}

Text::~Text() = default;

void Text::setText(std::string content) {
    revealed = 1;
    if (content == content_) return;
    content_ = std::move(content);
    invalidate();
}

std::string Text::plainText() const {
    std::u32string codes;
    for (const auto& letter : typesetter().letters) codes += letter.code;
    return encodeUtf8(codes);
}

TextStyle& Text::editStyle() {
    invalidate();
    return style_;
}

void Text::invalidate() {
    typesetter_.reset();
    node().invalidateLayout();
}

Text::Typesetter& Text::typesetter() const {
    if (!typesetter_) typesetter_ = std::make_unique<Typesetter>(content_, style_);
    return *typesetter_;
}

bool Text::overflows() const {
    typesetter().setIn(node().rect());
    return typesetter().overflows;
}

float Text::preferredWidth() const {
    return typesetter().measure(style_.size, unbounded).x;
}

std::vector<Rect> Text::characterBoxes() const {
    Typesetter& set = typesetter();
    set.setIn(node().rect());
    std::vector<Rect> boxes;
    for (const auto& letter : set.letters) boxes.push_back(set.boxOf(letter, style_.lineSpacing));
    return boxes;
}

Vec2 Text::preferredSize(float availableWidth) const {
    const Vec2 size = typesetter().measure(style_.size, availableWidth);
    return {std::min(size.x, availableWidth), size.y};
}

void Text::paint(Painter& painter) const {
    if (content_.empty() || painter.pixelScale() == 0 || !painter.sees(painter.rect().inset(-style_.size))) return;
    Typesetter& set = typesetter();
    set.setIn(painter.rect());
    Fonts& fonts = world().assets().fonts();
    const float rasterScale = rasterScaleFor(painter);
    const auto count = static_cast<std::size_t>(clamp01(revealed) * static_cast<float>(set.letters.size()));
    const auto shown = std::span(set.letters).first(count);

    const auto draw = [&](const Typesetter::Letter& letter, float outline, Color tint) {
        if (letter.icon || letter.code <= U' ') return;
        painter.glyph(fonts.image(letter.glyph, set.fontSize * rasterScale, outline * rasterScale), letter.pen,
                      rasterScale, tint.withAlpha(tint.a * color.a));
    };
    if (style_.outline > 0) {
        for (const auto& letter : shown) draw(letter, style_.outline * set.fontSize / style_.size, style_.outlineColor);
    }
    for (const auto& letter : shown) draw(letter, 0, letter.color.value_or(color.withAlpha(1)));
    for (const auto& letter : shown) {
        if (letter.icon)
            painter.sprite(letter.icon, set.boxOf(letter, letter.advance), Color::white().withAlpha(color.a));
    }
}

}  // namespace engine
