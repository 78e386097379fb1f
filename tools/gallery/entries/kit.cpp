/*
 * Lays out two sample windows that show the kit's widgets side by side, one shaped like a knight's
 * page and one with plain controls. Each build function receives a root node and fills it from top
 * to bottom, with rows, columns and grids returning boxes that further widgets are added to. The
 * entries add a fresh child to the active scene as that root, so neither needs a prepared player
 * or a scene of its own.
 */
#include "ui/kit.h"
#include "gallery/entry.h"

// Every widget of the kit. Its keys are Chinese words, which stand for themselves in every language.

namespace gallery {
namespace {

using namespace ui;

void buildKnightSheet(Node& root) {
    // The close callback is an empty lambda, so the window has something to call but nothing
    // happens. This window asks for a height; the control sheet leaves it at the default.
    const auto page = ui::window(root, "骑士", {.onClose = [] {}, .height = ui::metrics::windowHeight});
    const auto head = page.row(20).align(Align::Start);
    const auto card = head.group().size(250, 320);
    card.background(ui::knightCardSprite(4));
    card.image("figure", "Figures/speaker2").at(Anchor::Centre, {0, 14});
    card.stars("stars", 38).at(Anchor::Bottom, {0, 14})->show(4);

    const auto facts = head.column(7).grow();
    facts.text("name", Style::Heading).left().says("Katherine");
    facts.text("career", Style::Note).left().says("Mage · Lv.24");
    // The fill and the caption are separate arguments and have to be kept in agreement by hand:
    // 450 of 1000 is 0.45.
    facts.bar("exp")->set(0.45F, "450/1000");
    // The first item is spelled out as a tuple because the list's element type is deduced from it;
    // the bare braces after it convert to that type.
    for (const auto& [name, icon, value] :
         {std::tuple{"生命", "hp", "2.4K"}, {"力量", "str", "318"}, {"防御", "def", "96"}, {"速度", "speed", "41"}}) {
        facts.stat(icon, name, cat("Icons/", icon))->setText(value);
    }

    page.tabs("tabs", {{"armour", "护甲"}, {"weapons", "武器"}, {"stones", "宝石"}}, {});
    // Eighteen items in four columns make four full rows and a last row of two.
    const auto items = page.scrollGrid("items", 4).box();
    for (int i = 0; i < 18; ++i) {
        // The remainders keep the sprite numbers in range while varying them: item 9 gets
        // handheld1_10, a second argument of 4 and the count 10.
        items.itemFrame(cat("item", i))
            ->show(cat("Sprites/EquipImage/handheld", i % 8, '_', i % 10 + 1), i % 6 + 1, cat(i + 1), "Lv.3");
    }
    const auto buttons = page.buttonRow();
    buttons.button("auto", "", Tone::Info, {})->setText("Auto-equip");
    buttons.button("train", "训练", Tone::Go, {}).priced("Icons/gold", "1.2K").box().redDot()->setActive(true);
}

void buildControlSheet(Node& root) {
    const auto page = ui::window(root, "控件", {.onClose = [] {}});
    // The two literals join into one paragraph, which mixes wrapped English, a colour tag, icon
    // characters and Chinese text in a single widget.
    page.text("body").says(
        "Ink on parchment wraps by itself, takes <color=#2F7D24>colours</color> and icons (① 250, ② 20, ③④⑤), "
        "也可以混排中文，标点不会落在行首。");
    // Six tones in three columns fill two rows.
    const auto tones = page.grid(3, 10);
    for (const Tone tone : {Tone::Plain, Tone::Go, Tone::Info, Tone::Danger, Tone::Gold, Tone::Magic}) {
        tones.button("tone", "", tone, {}).small()->setText("Small");
    }
    const auto states = page.buttonRow();
    states.button("video", "免费", Tone::Magic, {}).icon("Icons/video");
    states.button("price", "", Tone::Gold, {}).priced("Icons/gem", "120");
    states.button("disabled", "已领取", Tone::Go, {})->setInteractable(false);
    const auto row = page.row().on(Surface::Card);
    row.itemFrame("empty", 96);
    row.text("note", Style::Note).left().grow().says("A card in a list, with a note that runs to a second line.");
    row.button("go", "前往", Tone::Info, {}).small();
    const auto round = page.row().justify(Justify::SpaceEvenly);
    round.iconButton("bag", "Icons/bag", {}, "背包");
    round.iconButton("quests", "Icons/quests", {}).box().redDot()->setActive(true);
    // The chain ends in the Reading component, fetched from the node, because styling the box with
    // on returns a box and no longer the amount widget.
    round.amount("gold", "Icons/gold", Style::Caption)
        .box()
        .on(Surface::Pill)
        .node()
        .get<ui::Reading>()
        ->setText("128.4K");
    round.stack().on(Surface::Banner).text("floor", Style::Title).says("17F");
    page.divider();
    page.toggle("music", "音乐", {})->setOn(true);
    page.toggle("sound", "音效", {});
    page.input("name", "请输入王国名称");
}

const Entry sheet("kit/sheet",
                  {.open = [](Driver&) { buildKnightSheet(world().scenes().active().addChild("sheet")); }});
const Entry controls("kit/controls",
                     {.open = [](Driver&) { buildControlSheet(world().scenes().active().addChild("controls")); }});

}  // namespace
}  // namespace gallery
