#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

using Arguments = std::vector<std::string>;

/// The options of one program. Each is bound to the text or the flag that it fills.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void option(const std::string& name, const std::string& valueName, std::string& value, const std::string& help);
    void flag(const std::string& name, bool& value, const std::string& help);
    void positional(const std::string& name, std::string& value, const std::string& help);

    /// False when it printed the help, and nothing is left to do. Throws std::runtime_error on a bad option.
    bool parse(Arguments arguments);

private:
    std::unique_ptr<CLI::App> parser_;
};

/// The whole of `text` as a number in [min, max]. Otherwise throws std::runtime_error, naming the value `what`.
double parseNumber(const std::string& text, const std::string& what, double min, double max);
int parseInteger(const std::string& text, const std::string& what, int min, int max);

/// Runs a program's body, and turns an exception into one line on standard error and a failing exit status.
int runProgram(int argc, char** argv, const std::function<int(const Arguments&)>& body);

}  // namespace app
