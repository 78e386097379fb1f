/*
 * Checks the form of typed phone numbers and codes, and draws new invite codes.
 */
#include "online/rules/account.h"

#include <algorithm>
#include <random>

#include "engine/core/strings.h"

namespace game {
namespace {

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

}  // namespace

// Eleven characters are checked and whatever follows them is ignored, so a longer text can pass.
bool looksLikePhoneNumber(std::string_view text) {
    constexpr std::size_t length = 11;
    constexpr std::string_view secondLetters = "3456789,";
    return text.size() >= length && text[0] == '1' && secondLetters.find(text[1]) != std::string_view::npos &&
           std::ranges::all_of(text.substr(2, length - 2), isDigit);
}

// Six digits in a row anywhere are enough: "code 123456" passes, "123 456" does not.
bool looksLikeSmsCode(std::string_view text) {
    constexpr int length = 6;
    return !std::ranges::search_n(text, length, true, {}, isDigit).empty();
}

bool hasInviteCodeLength(std::string_view text) {
    // Counts characters, not bytes, so accented letters count once.
    return engine::decodeUtf8(text).size() == inviteCodeLength;
}

std::string newInviteCode() {
    // Without the letters that are mistaken for 1 and 0.
    constexpr std::string_view alphabet = "abcdefghjklmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ123456789";
    std::random_device source;
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
    std::string code(inviteCodeLength, ' ');
    for (char& letter : code) letter = alphabet[position(source)];
    return code;
}

}  // namespace game
