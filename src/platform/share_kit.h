#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// The kit numbers its platforms from 0 to `lastSharePlatform`; these are the ones the game offers.
enum class SharePlatform {
    SinaWeibo = 1,
    QZone = 6,
    Facebook = 10,
    Twitter = 11,
    Instagram = 15,
    Mail = 18,
    WeChat = 22,
    WeChatMoments = 23,
    QQ = 24,
};
inline constexpr int lastSharePlatform = 60;

enum class ShareState { Begin, Success, Fail, Cancel };

struct ShareContent {
    enum class Type { Text = 1, Image = 2 };

    /// Platform numbers in decimal.
    std::vector<std::string> hiddenPlatforms;
    std::string imagePath;
    std::string text;
    std::string title;
    std::string titleUrl;
    std::string site;
    std::string siteUrl;
    std::string url;
    Type type = Type::Text;
};

/// Posts to social networks through a menu of its own. This base shows none and never answers.
class ShareKit {
public:
    /// A failure has the entries "stack" and "msg".
    using Result = std::map<std::string, std::string>;
    using Handler = std::function<void(int requestId, ShareState, SharePlatform, const Result&)>;

    virtual ~ShareKit() = default;

    virtual void showPlatformList(const ShareContent& /*content*/, int /*x*/, int /*y*/) {}

    /// These run on the main thread, by which time whoever set them may be gone.
    Handler authHandler, shareHandler, userInfoHandler, friendsHandler, followHandler;
};

}  // namespace platform
