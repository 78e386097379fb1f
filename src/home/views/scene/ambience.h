#pragma once

#include "frame/views/panel.h"

// What moves in the castle grounds only to keep them alive.
namespace game {

void addClouds(ui::Box grounds);
/// `from` and `around` are measured from the middle of the building's picture.
void addSmoke(ui::Box building, Vec2 from);
void addGlimmer(ui::Box building, Vec2 around, Color color);

/// Struts about near the place where it was put, and pecks.
class Chicken : public Component {
public:
    void onEnable() override { startRoutine(IEForage()); }

private:
    Routine IEForage();

    float strayed_ = 0;
};

}  // namespace game
