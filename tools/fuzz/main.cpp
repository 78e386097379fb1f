// Feeds libFuzzer's inputs to whatever reads outside text or bytes. QUILLMARCH_FUZZ names the target.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <map>

#include "data/rules/store/save_format.h"
#include "desktop/local_services.h"
#include "desktop/services/routes.h"
#include "engine/engine.h"
#include "engine/output/painter.h"
#include "frame/rules/csv.h"
#include "frame/rules/device.h"
#include "online/rules/parameter_server.h"
#include "online/rules/time_manager.h"
#include "platform/temporary_folder.h"
#include "store/rules/veskar_pay.h"

// The services' library is linked in whole here, rather than loaded.
extern "C" desktop::LocalServices* quillmarchStartLocalServices(const platform::Settings& settings,
                                                                const std::string& folder, const platform::Clock& clock,
                                                                int port);

namespace {

using namespace game;

void require(bool holds) {
    if (!holds) std::abort();
}

/// Runs `read`, which may refuse its input with `Refusal` and with nothing else.
template <class Refusal>
void mayRefuse(const Action& read) {
    try {
        read();
    } catch (const Refusal&) {  // NOLINT(bugprone-empty-catch)
    }
}

void fuzzSave(std::string_view input) {
    mayRefuse<SaveFormatError>([input] {
        const std::string written = encodeSave(decodeSave(input));
        require(encodeSave(decodeSave(written)) == written);
    });
}

void fuzzHex(std::string_view input) {
    mayRefuse<SaveFormatError>([input] { HexStringToBytes(input); });
    mayRefuse<SaveFormatError>([input] { cloudTextToBytes(input); });
    require(HexStringToBytes(bytesToHexString(input)) == input);
}

void fuzzTable(std::string_view input) {
    mayRefuse<std::out_of_range>([input] { ROHelper::ConvertCsvListToDictWithAttributes(ReadCsvRows(input)); });
}

void fuzzNumber(std::string_view input) {
    mayRefuse<std::invalid_argument>([input] {
        const Number number(input);
        require(Number(Number::ConvertNumberToString(number)) == number);
        require(number + number - number == number);
        require(!(number * 1.37F / 50).ToString().empty());
        Number::ModTwoNumber(number, number + 1);
    });
}

void fuzzRichText(std::string_view input) {
    Node& label = world().scenes().active().addChild("label");
    label.setSize({300, 120});
    label.add<Text>(std::string(input), TextStyle{.outline = 2}).overflows();
    DrawList().record(world());
    label.destroy();
}

/// Gives the same answer to every request.
struct Parrot final : platform::Http {
    platform::HttpResponse send(const platform::HttpRequest& /*request*/) override {
        return {.status = 200, .body = body};
    }

    std::string body;
};

void fuzzReplies(std::string_view input) {
    dynamic_cast<Parrot&>(*device().http).body = input;
    askParameterServer(ParameterAsker::RedeemPanel);
    verifyRedeemCode("code");
    HLTimeManager::Instance().CompareTime(false);

    HLVeskarPay& pay = HLVeskarPay::Instance();
    pay.requestOrderID("user", "product");
    pay.selectOrderIDState("user", "order");
    pay.selectAllOrderIDState("user");
    pay.node().destroy();

    platform::Backend& backend = *device().backend;
    backend.query("gameData", "userName", "user", [](const platform::QueryAnswer& answer) {
        if (answer.first) answer.first->getInt("inviteCodeNum");
    });
    backend.save(platform::BackendObject("gameData"), [](bool) {});
    backend.requestSmsCode("13800000000", [](bool) {});
    backend.verifySmsCode("13800000000", "123456", [](bool) {});
}

/// The services themselves, on a port of their own, for as long as the fuzzer runs, with the key that the words give.
struct Served {
    static platform::Settings keyed() {
        platform::Settings settings;
        settings.keys.backendAppId = "app";
        settings.keys.backendAppKey = "key";
        return settings;
    }

    platform::TemporaryFolder folder;
    platform::SystemClock clock;
    std::unique_ptr<desktop::LocalServices> services{quillmarchStartLocalServices(keyed(), folder.path(), clock, 0)};
    sockaddr_in address = [this] {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const std::string served = services->address();
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(served.substr(served.rfind(':') + 1))));
        return address;
    }();
};

/// What the services answer to `request`, sent whole on a connection of its own: nothing, where they close it unread.
std::string answerTo(std::string_view request) {
    static const Served served;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    require(socket >= 0);
    require(::connect(socket, reinterpret_cast<const sockaddr*>(&served.address), sizeof served.address) == 0);
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t written = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        // The services may refuse a request from its head and close before the rest has gone.
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }
    // The services wait for the rest of a request that has not come whole, until its deadline; the answer to one that
    // has comes at once.
    std::string answer;
    std::array<char, 4096> buffer{};
    pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
    while (::poll(&readable, 1, 20) == 1) {
        const ssize_t read = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (read <= 0) break;
        answer.append(buffer.data(), static_cast<std::size_t>(read));
    }
    ::close(socket);
    return answer;
}

/// A request as the services read it, head and body, through their own port; and the same bytes as a body alone, read
/// as a form and as JSON.
void fuzzRequests(std::string_view input) {
    const std::string answer = answerTo(input);
    require(answer.empty() || (answer.starts_with("HTTP/1.1 ") && answer.size() > 12 &&
                               std::isdigit(static_cast<unsigned char>(answer[9]))));
    const std::string body(input);
    mayRefuse<desktop::Refusal>([&body] {
        const desktop::Form form(body);
        form.text("orderID");
        form.number("money");
    });
    mayRefuse<desktop::Refusal>(
        [&body] { mayRefuse<nlohmann::json::exception>([&body] { desktop::parseRequest(body).dump(); }); });
}

struct Bench {
    Bench() {
        setLogLevel(LogLevel::Off);
        phone.http = std::make_unique<Parrot>();
        phone.settings.addresses = {"http://server", "http://server", "http://server", "http://server"};
        stage.provide(phone);
    }

    platform::TemporaryFolder folder;
    platform::SystemClock clock;
    platform::Device phone{{}, folder.path(), clock};
    Assets assets{"build/assets"};
    World stage{assets};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const std::map<std::string_view, void (*)(std::string_view)> targets{
        {"save", fuzzSave},          {"hex", fuzzHex},         {"table", fuzzTable},      {"number", fuzzNumber},
        {"rich-text", fuzzRichText}, {"replies", fuzzReplies}, {"requests", fuzzRequests}};
    static const char* name = std::getenv("QUILLMARCH_FUZZ");
    static const auto target = targets.at(name ? name : "save");
    static Bench bench;

    target({data, size});
    bench.phone.answers.deliver();
    bench.stage.step();
    for (const std::string& problem : bench.stage.problems()) throw std::logic_error(problem);
    return 0;
}
