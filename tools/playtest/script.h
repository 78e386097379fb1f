#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Word {
    std::string text;
    bool quoted = false;
};

/// One line of a script.
struct Command {
    std::string name;
    std::vector<Word> arguments;
    /// The line as it was written, without its comment.
    std::string line;
    /// Where each argument begins in `line`.
    std::vector<std::size_t> starts;

    /// The arguments from `first` on, as one text: without its quotes when it is one quoted word, else as written.
    std::string rest(std::size_t first) const;
};

/// Splits a line at spaces. Double quotes keep a text together (with \", \\ and \n inside), and a # at the start of a
/// word begins a comment. Gives nothing for an empty line; throws std::runtime_error for an unclosed quote.
std::optional<Command> parseCommand(std::string line);

/// Reads one command at a time, so that a script can be typed or piped in while it runs.
class Script {
public:
    /// `name` is shown in failures; the files that the script names are relative to `folder`.
    Script(std::istream& input, std::string name, std::filesystem::path folder);

    const std::optional<Command>& peek();
    std::optional<Command> next();

    /// "tests/play/shop.play:12", for the command last read.
    std::string place() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::istream& input_;
    std::string name_;
    std::filesystem::path folder_;
    int lineNumber_ = 0;
    std::optional<Command> ahead_;
};

}  // namespace playtest
