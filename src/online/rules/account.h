#pragma once

#include <string>
#include <string_view>

// What the player types to log in, and the codes that players hand each other.
namespace game {

/// Loose on purpose, as is the next: the backend's verification decides.
bool looksLikePhoneNumber(std::string_view text);
bool looksLikeSmsCode(std::string_view text);

inline constexpr int inviteCodeLength = 12;
bool hasInviteCodeLength(std::string_view text);
/// Drawn outside the game's generator, which other features seed from the clock.
std::string newInviteCode();

}  // namespace game
