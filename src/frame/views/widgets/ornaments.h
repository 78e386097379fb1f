#pragma once

#include "frame/rules/game_namespace.h"
#include "ui/box.h"

// Small things that keep a screen alive.
namespace game {

/// A picture `side` high, before slowly turning rays, as one item of a column.
ui::Widget<Image> addShowpiece(ui::Box column, Sprite picture, float side);
/// Lets a node float up and down around its present position, for ever.
void bob(Node& node, float height, float period);
/// Lets a node's scale swell and shrink, for ever.
void breathe(Node& node, float largest, float period);
/// Flames, or any other folder of frames, looping on a new image.
ui::Widget<Image> addFlipbook(ui::Box parent, std::string name, std::string_view folder);
/// Golden specks that rise through an area.
ui::Widget<Component> addMotes(ui::Box parent, Vec2 area);
/// The game's logo in the current language.
Sprite gameLogo();

}  // namespace game
