/*
 * Turns a stream of text into commands, one per line, with bare or quoted arguments. Script keeps
 * at most one command read ahead: peek fills that place and next empties it. Errors in a line are
 * thrown again with the script's name and line number.
 */
#include "playtest/script.h"

#include <stdexcept>
#include <utility>

namespace playtest {
namespace {

constexpr const char* spaces = " \t\r";

/// Reads the quoted text that opens at `at`, and moves `at` past it.
Word readQuoted(const std::string& line, std::size_t& at) {
    Word word{.text = {}, .quoted = true};
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        // A backslash before n gives a line break, and before any other character that character,
        // so \" does not close the quote.
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        if (escaped) ++at;
        word.text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    if (at == line.size()) throw std::runtime_error("a quote is not closed");
    ++at;
    return word;
}

Word readBare(const std::string& line, std::size_t& at) {
    const std::size_t start = std::exchange(at, std::min(line.find_first_of(spaces, at), line.size()));
    return {line.substr(start, at - start)};
}

}  // namespace

std::string Command::rest(std::size_t first) const {
    // A last argument comes without its quotes; otherwise the line is returned as written, quotes
    // included.
    return first + 1 == arguments.size() ? arguments[first].text : line.substr(starts.at(first));
}

std::optional<Command> parseCommand(std::string line) {
    // A blank line finds no position, which erases all of it and leads to the empty result below.
    line.erase(0, line.find_first_not_of(spaces));
    std::size_t end = 0;
    if (line.empty() || line[0] == '#') return std::nullopt;

    Command command;
    command.name = readBare(line, end).text;
    // A # starts a comment only at the start of a word, so a#b stays one argument.
    for (std::size_t at; (at = line.find_first_not_of(spaces, end)) != std::string::npos && line[at] != '#'; end = at) {
        command.starts.push_back(at);
        command.arguments.push_back(line[at] == '"' ? readQuoted(line, at) : readBare(line, at));
    }
    command.line = line.substr(0, end);
    return command;
}

Script::Script(std::istream& input, std::string name, std::filesystem::path folder)
    : input_(input), name_(std::move(name)), folder_(std::move(folder)) {}

const std::optional<Command>& Script::peek() {
    for (std::string line; !ahead_ && std::getline(input_, line);) {
        ++lineNumber_;
        try {
            ahead_ = parseCommand(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(place() + ": " + error.what());
        }
    }
    return ahead_;
}

std::optional<Command> Script::next() {
    peek();
    // Emptying the place makes the next peek read on.
    return std::exchange(ahead_, std::nullopt);
}

std::string Script::place() const {
    return name_ + ":" + std::to_string(lineNumber_);
}

}  // namespace playtest
