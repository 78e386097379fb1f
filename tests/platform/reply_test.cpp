#include "platform/reply.h"

#include <gmock/gmock.h>

namespace platform::reply {
namespace {

TEST(Reply, AnAnswerNestedTooDeeplyIsRefusedWhereItsParseGetsThere) {
    // Never closed: a parse that read it whole would find no JSON, after building twenty million arrays.
    constexpr std::size_t arrays = 20'000'000;
    std::string endless = R"({"id":12,"more":)";
    endless.append(arrays, '[');
    for (const auto read :
         {+[](std::string_view body) { parse(body); }, +[](std::string_view body) { firstText(body); }}) {
        EXPECT_THAT([&] { read(endless); }, testing::ThrowsMessage<Unreadable>(testing::HasSubstr("deep")));
    }
}

}  // namespace
}  // namespace platform::reply
