#include "desktop/services/whole_answers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace desktop {
namespace {

/// As long as the library takes a head to be.
constexpr std::size_t longestHead = CPPHTTPLIB_HEADER_MAX_LENGTH;

bool isRange(std::string_view line) {
    constexpr std::string_view name = "range:";
    return line.size() >= name.size() &&
           std::equal(name.begin(), name.end(), line.begin(), [](char wanted, char given) {
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

}  // namespace

ssize_t WithoutRanges::read(char* bytes, std::size_t size) {
    if (!headRead_) readHead();
    if (unread_ == head_.size()) return request_.read(bytes, size);
    const std::size_t count = std::min(size, head_.size() - unread_);
    std::memcpy(bytes, head_.data() + unread_, count);
    unread_ += count;
    return static_cast<ssize_t>(count);
}

/// A byte at a time, as the library reads it, so that none of the body is taken with it.
void WithoutRanges::readHead() {
    headRead_ = true;
    std::string line;
    char byte = 0;
    while (head_.size() + line.size() < longestHead && request_.read(&byte, 1) == 1) {
        line += byte;
        if (byte != '\n') continue;
        if (!isRange(line)) head_ += line;
        if (line == "\r\n" || line == "\n") return;
        line.clear();
    }
    head_ += line;
}

}  // namespace desktop
