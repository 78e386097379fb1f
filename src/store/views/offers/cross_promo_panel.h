#pragma once

#include "frame/views/widgets/full_screen_dialog.h"

namespace game {

/// Advertises the maker's other game. Game time stands still while it is open.
class TXCrossPromoPanel : public FullScreenDialogBase {
public:
    /// The scene's dialog, made on first use.
    static TXCrossPromoPanel& instance();

    /// Opens the other game's store page; the dialog stays.
    static void OnConfirm();
    void OnClose() { Hide(); }

    void build(Node& root) override;
};

}  // namespace game
