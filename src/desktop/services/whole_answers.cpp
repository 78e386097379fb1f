#include "desktop/services/whole_answers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace desktop {
namespace {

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

/// A byte at a time, as the library reads it, so that none of the body is taken with it. The head ends where the
/// library ends it: at a line of CR LF alone after the request line. The library passes over a line that ends in LF
/// alone and reads on, and so does this, however long the head: the listener has bounded it already.
void WithoutRanges::readHead() {
    headRead_ = true;
    std::string line;
    bool requestLine = true;
    char byte = 0;
    while (request_.read(&byte, 1) == 1) {
        line += byte;
        if (byte != '\n') continue;
        if (requestLine || !isRange(line)) head_ += line;
        if (!requestLine && line == "\r\n") return;
        requestLine = false;
        line.clear();
    }
    head_ += line;
}

}  // namespace desktop
