#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// The first scene, "Logo": a health notice in Simplified Chinese only, then the maker's logo, then the story.
class HLLogoScene : public Component {
public:
    bool showHealth = true;
    Ref<Node> healthImg;
    Ref<Node> logoAnimCN;
    Ref<Node> logoAnimEN;

    void build(Node& root) override;
    void start() override { startRoutine(IEShowLogo()); }

private:
    Routine IEShowLogo();
};

}  // namespace game
