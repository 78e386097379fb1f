#pragma once

#include <string>
#include <vector>

#include "data/rules/constants.h"

// The host activity, and the questions about the edition that every online feature asks.
namespace game {

// Whether there is a host to call; a missing one is logged. The two differ only in that line.
bool InitGP();
bool InitIPA();

/// Does nothing without a host.
void callHost(const std::string& method, const std::vector<std::string>& arguments = {});
/// Asks the host to check its permissions, in the player's language.
void checkHostPermission();

bool isChannel(SDConstants::ChannelType channel);

/// Where players get the game: its DovIvi page on that channel, otherwise the maker's web page.
std::string storePageLink();
/// An empty link opens nothing.
void openLink(const std::string& link);

}  // namespace game
