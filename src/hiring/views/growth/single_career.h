#pragma once

#include "frame/views/panel.h"

namespace game {

/// A career to choose, in the replacement panel or in the skill temple: its tap goes to whichever holds it.
/// It is 112 tall and takes the width that it is given, 100 at least.
class HLSingleCareer : public Component {
public:
    explicit HLSingleCareer(int careerIndex = 0) : career(static_cast<SDConstants::CareerType>(careerIndex)) {}

    SDConstants::CareerType career;
    Ref<Image> icon;
    Ref<Text> careerText;
    Ref<Button> selectBtn;
    Ref<Node> selectAnim;

    void initCareer() const;
    void selectBtnTapped();
    void selectSkillTempleBtnTapped();
    void initSelectState() const;
    void initUnSelectState() const;

    void build(Node& root) override;
};

}  // namespace game
