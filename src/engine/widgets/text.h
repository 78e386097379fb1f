#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/output/fonts.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// What all texts of a world share: `world().state<TextSettings>()`.
struct TextSettings {
    struct Icon {
        std::string path;
        /// In units of the font size.
        float side = 1.15F;
    };

    /// Characters that are drawn as pictures.
    std::map<char32_t, Icon> icons;
    /// Chooses the Traditional forms of Chinese characters.
    bool traditional = false;
};

struct TextStyle {
    float size = 26;
    Color color;
    Typeface typeface = Typeface::Body;
    /// In canvas units, around each letter.
    float outline = 0;
    Color outlineColor = Color::black();
    bool wraps = true;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    float lineSpacing = 1.25F;
    /// A text that does not fit its rectangle shrinks, down to this fraction of its size.
    float smallestScale = 0.6F;
    /// When false, tags are shown as they stand.
    bool rich = true;
};

/// Shows a text in its node's rectangle, which by default is as large as the text.
class Text : public Graphic {
public:
    explicit Text(std::string content = {}, const TextStyle& style = {});
    ~Text() override;

    /// The fraction of the characters that is shown, for typing a text out. The layout is always the whole text's.
    float revealed = 1;

    const std::string& text() const { return content_; }
    void setText(std::string content);
    /// The text as the player reads it, without tags.
    std::string plainText() const;

    const TextStyle& style() const { return style_; }
    TextStyle& editStyle();

    /// True when the text sticks out of its rectangle even at its smallest.
    bool overflows() const;
    /// The width of the longest line when nothing is wrapped.
    float preferredWidth() const;
    /// The box of each character of the plain text, in the node's space.
    std::vector<Rect> characterBoxes() const;

    Vec2 preferredSize(float availableWidth) const override;
    void paint(Painter& painter) const override;

private:
    class Typesetter;

    Typesetter& typesetter() const;
    void invalidate();

    std::string content_;
    TextStyle style_;
    mutable std::unique_ptr<Typesetter> typesetter_;
};

}  // namespace engine
