/*
 * Wraps CLI11 behind a small class, so that programs using it need not include the library.
 * Options are first bound to the caller's variables, then parse fills them. Numbers arrive as text
 * and are checked afterwards by the two number functions; what these or the parser throw ends in
 * runProgram.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

template <class T>
T parse(const std::string& text, const std::string& what, T min, T max) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12x" leaves `stop` before `end` and
    // is refused. A NaN fails both comparisons.
    if (error == std::errc{} && stop == end && value >= min && value <= max) return value;
    throw std::runtime_error(fmt::format("{}: \"{}\" is not a number from {} to {}", what, text, min, max));
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {}

// Defined here because deleting the parser needs the complete CLI::App, which the header only
// declares.
CommandLine::~CommandLine() = default;

void CommandLine::option(const std::string& name, const std::string& valueName, std::string& value,
                         const std::string& help) {
    // The parser keeps a reference, so `value` must outlive parse. Given twice, the last one wins.
    parser_->add_option(name, value, help)->type_name(valueName)->take_last();
}

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::positional(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help)->type_name("")->required();
}

bool CommandLine::parse(Arguments arguments) {
    std::ranges::reverse(arguments);  // CLI11 takes them from the back
    try {
        parser_->parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // CLI11 signals help by throwing; its other errors pass on to the caller.
        fmt::print("{}", parser_->help());
        return false;
    }
    return true;
}

double parseNumber(const std::string& text, const std::string& what, double min, double max) {
    return parse(text, what, min, max);
}

int parseInteger(const std::string& text, const std::string& what, int min, int max) {
    return parse(text, what, min, max);
}

int runProgram(int argc, char** argv, const std::function<int(const Arguments&)>& body) {
    try {
        return body(Arguments(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        // Puts the output printed so far ahead of the error line.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
