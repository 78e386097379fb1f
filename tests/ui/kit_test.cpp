#include "ui/kit.h"

#include <algorithm>
#include <array>

#include "engine/output/painter.h"
#include "support/engine_test.h"

namespace ui {
namespace {

class Kit : public EngineTest {
protected:
    Kit() { install({}); }

    Widget<Button> addPad(Box parent, const char* name) {
        return parent.group(name).size(200).tappable([this, name] { tapped = name; });
    }

    std::string tapAt(Vec2 point) {
        tapped.clear();
        tap(point);
        return tapped;
    }

    void drag(Vec2 from, Vec2 stride, int frames) {
        stage.input().pointerDown(from);
        for (; frames > 0; --frames) {
            stage.input().pointerMove(from += stride);
            step();
        }
        stage.input().pointerUp(from);
    }

    Box root{scene()};
    std::string tapped;
};

TEST_F(Kit, TheCanvasMatchesTheWidthOfTallScreensAndTheHeightOfOthers) {
    const Box corner = root.group().size(10).at(Anchor::TopRight);
    for (const auto& [screen, expected] :
         {std::pair{Vec2{1080, 2400}, Vec2{360, 800}}, {Vec2{1536, 2048}, Vec2{480, 640}}}) {
        stage.setScreenSize(screen);
        EXPECT_LT((corner.node().worldPosition() - expected).length(), 0.01);
    }
}

TEST_F(Kit, TapsGoBySortingOrderThenHierarchy) {
    const auto back = addPad(root, "back");
    addPad(root, "front");
    EXPECT_EQ(tapAt({}), "front");
    back.order(1);
    EXPECT_EQ(tapAt({}), "back");
    back.scaled(0.5F).offset({80, 0});
    EXPECT_EQ(tapAt({20, 0}), "front");
    EXPECT_EQ(tapAt({120, 0}), "back");
}

TEST_F(Kit, HiddenDisabledAndTransparentAreThreeStates) {
    addPad(root, "back");
    const auto front = addPad(root, "front");
    front.node().alpha = 0;
    EXPECT_EQ(tapAt({}), "front");
    front->setInteractable(false);
    EXPECT_EQ(tapAt({}), "");
    front.node().takesInput = false;
    EXPECT_EQ(tapAt({}), "back");
    front.hidden().node().takesInput = true;
    EXPECT_EQ(tapAt({}), "back");
}

TEST_F(Kit, ADragScrollsInsteadOfTappingAndTheListComesToRestInItsRange) {
    const auto list = root.scrollList("list", 0).size(300, 400);
    for (const char* name : {"first", "second", "third", "fourth"}) addPad(list.box().padding(0), name);
    EXPECT_EQ(tapAt({0, -250}), "") << "the third cell is clipped";

    drag({0, -100}, {0, 20}, 5);
    EXPECT_EQ(tapped, "");
    EXPECT_NEAR(list->content().position.y, 100, 0.01);
    step(240);
    EXPECT_NEAR(list->content().position.y, 400, 0.01);
    EXPECT_EQ(tapAt({0, -100}), "fourth");

    stage.input().wheel({}, 100);
    EXPECT_EQ(tapAt({0, 100}), "first");
}

// While a list moves, the pictures of what it is about to bring into sight, past the edge that it moves towards, are
// asked for ahead, though not drawn: at least as far out as half the view, and as far as its glide would still carry
// it. A finger put down on it may drag it either way, for as long as it stays down: a drag begins only once the finger
// has wandered a little, and what no frame asks for any more is no longer read. A list at rest, or moving away from
// them, asks for none.
TEST_F(Kit, AMovingListAsksAheadForWhatItBringsIntoSight) {
    constexpr float side = 100;
    constexpr float height = 400;
    const auto list = root.scrollList("list", 0).size(300, height);
    std::array<engine::SpriteInfo, 12> pictures;
    for (std::size_t cell = 0; cell < pictures.size(); ++cell) {
        pictures[cell] = {.path = engine::cat("cell", cell), .size = {side, side}};
        list.box().padding(0).image(engine::cat("cell", cell), Sprite(&pictures[cell])).size(side);
    }
    struct Case {
        const char* name;
        /// Of the finger, per frame; none for a finger put down that holds still, or for no finger at all.
        float stride;
        int frames;
        /// Frames after the finger is lifted; none for no finger.
        int after;
        /// How far below the view the pictures asked for reach: none, half the view, or further.
        enum { None, Half, Further } reach;
    };
    for (const auto& [name, stride, frames, after, reach] : {
             Case{"at rest", 0, 0, -1, Case::None},
             Case{"touched", 0, 0, 0, Case::Half},
             Case{"held still", 0, 10, 0, Case::Half},
             Case{"dragged slowly up", 1.5F, 20, 0, Case::Half},
             Case{"flung up", 30, 4, 1, Case::Further},
             Case{"pulled down", -2, 20, 0, Case::None},
             Case{"come to rest", 30, 4, 240, Case::None},
         }) {
        list->scrollTo({});
        step();
        Vec2 finger{0, 100};
        if (after >= 0) stage.input().pointerDown(finger);
        for (int frame = 0; frame < frames; ++frame) {
            stage.input().pointerMove(finger += Vec2{0, stride});
            step();
        }
        if (after > 0) stage.input().pointerUp(finger);
        step(std::max(after, 1));
        engine::DrawList frame;
        frame.record(stage);
        const float top = list->content().position.y;
        float farthest = -1;
        for (std::size_t cell = 0; cell < pictures.size(); ++cell) {
            const auto shows = [&](const engine::TextureKey& key) { return key.sprite == &pictures[cell]; };
            const bool drawn = std::ranges::any_of(frame.batches, shows, &engine::DrawList::Batch::texture);
            const bool asked = std::ranges::any_of(frame.ahead, shows);
            const float above = static_cast<float>(cell) * side;
            const bool seen = above < top + height && above + side > top;
            // From the view's bottom edge to the cell's top.
            const float gap = above - (top + height);
            EXPECT_EQ(drawn, seen) << name << ", cell " << cell;
            if (asked) farthest = std::max(farthest, gap);
            const bool near = gap >= 0 && gap < height / 2;
            if (reach == Case::Further && near) EXPECT_TRUE(asked) << name << ", cell " << cell;
            if (reach != Case::Further) EXPECT_EQ(asked, reach == Case::Half && near) << name << ", cell " << cell;
            if (gap < 0) EXPECT_FALSE(asked) << name << ", cell " << cell;
        }
        if (reach == Case::Further) EXPECT_GE(farthest, height / 2) << name;
        stage.input().cancelPointer();
        step(240);
    }
}

TEST_F(Kit, FlowsShareOutRoomAndCloseUpOverHiddenChildren) {
    const Box row = root.row(10).width(400).padding(20);
    const Box fixed = row.group().size(100, 30);
    const Box single = row.group().grow();
    const Box twice = row.group().grow(2);
    EXPECT_EQ(row.node().size(), (Vec2{400, 70}));
    EXPECT_EQ(single.node().size().x, 80);
    EXPECT_EQ(twice.node().worldRect().max.x, 180);
    fixed.hidden();
    EXPECT_EQ(single.node().worldRect().min.x, -180);

    // A growing item stops at its widest, as the top bar's balances do on a tablet, and leaves the rest to the others.
    twice.maxWidth(100);
    EXPECT_EQ(twice.node().size().x, 100);
    EXPECT_EQ(single.node().size().x, 250);
    single.maxWidth(120);
    EXPECT_EQ(single.node().size().x, 120);
    EXPECT_EQ(twice.node().worldRect().max.x, 50) << "the room that nobody takes is left at the end";
}

// A row of tabs as full as the bag's sets its long captions as large as its short ones; one with room to spare keeps
// its tabs alike.
TEST_F(Kit, TabsShareTheirRowEvenlyUnlessACaptionWouldShrink) {
    const auto roomy = root.column().width(560).tabs("roomy", {{"a", "Forge"}, {"b", "Refine"}}, {});
    step();
    EXPECT_EQ(roomy->buttons[0]->node().size().x, roomy->buttons[1]->node().size().x);

    const auto tabs = root.column().width(560).tabs(
        "tabs", {{"a", "Weapon"}, {"b", "Armour"}, {"c", "Jewel"}, {"d", "Potion"}, {"e", "Material"}, {"f", "Keys"}},
        {});
    step();
    const auto letterHeight = [](const PushButton& tab) { return tab.caption->characterBoxes().front().height(); };
    for (const Ref<PushButton>& tab : tabs->buttons) {
        EXPECT_FLOAT_EQ(letterHeight(*tab), letterHeight(*tabs->buttons.front())) << tab->caption->text();
        EXPECT_FALSE(tab->caption->overflows());
    }
}

TEST_F(Kit, AWindowGrowsWithItsContentUntilItsListMustScroll) {
    const auto page = window(root.group().node(), "Title");
    const auto list = page.scrollList("list");
    const Box footer = page.group().height(80);
    list.box().group().height(200);
    EXPECT_EQ(list->offsetRange().max.y, 0);
    list.box().group().height(2000);
    EXPECT_GT(list->offsetRange().max.y, 1000);
    EXPECT_GT(footer.node().worldRect().min.y, -canvasHeight / 2);
}

TEST_F(Kit, TextWrapsBetweenWordsOrIdeographsButNeverBeforePunctuationOrACount) {
    const auto lineStarts = [this](const char* content, float width) {
        const auto text = root.text("text").says(content).width(width);
        const std::u32string codes = decodeUtf8(text->plainText());
        const std::vector<Rect> boxes = text->characterBoxes();
        std::u32string starts{codes[0]};
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            if (boxes[i].min.y < boxes[i - 1].min.y) starts += codes[i];
        }
        return encodeUtf8(starts);
    };
    EXPECT_EQ(lineStarts("knights <color=#FF0000>march</color> east\nnow", 110), "kmen");
    EXPECT_EQ(lineStarts("一二三四，五六七八", 26 * 4), "一四七");
    // Chinese leaves no character alone on the last line of a paragraph, not even with its full stop; English may.
    for (const auto& [content, starts] : {std::pair{"一二三四五六七八九。", "一五八"},
                                          {"一二三四五\n六七八九十", "一四六九"},
                                          {"一二三「四」五六七八", "一「六"},
                                          {"一二三四五六七八", "一五"},
                                          {"一二三四+5", "一四"}}) {
        EXPECT_EQ(lineStarts(content, 26 * 4), starts) << content;
    }
    EXPECT_EQ(lineStarts("march march a", 80), "mma");
}

TEST_F(Kit, TextShrinksBeforeItOverflowsAndShowsUnknownTagsAsTyped) {
    const auto text = root.text("text", Style::Value).says("<b>a</b> <x> \xFF <color=nope>");
    EXPECT_EQ(text->plainText(), "a <x> \uFFFD <color=nope>");
    EXPECT_FALSE(text.width(text->preferredWidth() * 0.7F)->overflows());
    EXPECT_TRUE(text.width(text->preferredWidth() * 0.5F)->overflows());
}

TEST_F(Kit, AnInputFieldCountsCharactersAndLeavesKeysToTheInputMethod) {
    const auto field = root.input("name", "", 3).width(300);
    Input& input = stage.input();
    input.typeText("unfocused");
    tap({});
    input.typeText("王");
    input.composeText("guo");
    input.pressKey(Key::Backspace);
    input.typeText("国万岁");
    EXPECT_EQ(field->text(), "王国万");
    input.pressKey(Key::Backspace);
    input.pressKey(Key::Back);
    EXPECT_EQ(field->text(), "王国");
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(input.keyPressed(Key::Back));
}

}  // namespace
}  // namespace ui
