#pragma once

#include <array>
#include <map>
#include <string>

namespace platform {

enum class Channel { IOS, OFFICIAL, DOVIVI, GP, ADSONLY, VESKAR };

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// The switches that make one binary any edition. The game manager starts from these values.
struct Edition {
    Channel channelType = Channel::DOVIVI;
    bool isDovIviVersion = true;
    bool isOfficialFennroVersion = false;
    bool useByteDance = true;
    bool IsHideGem = true;
    bool isHideToApple = false;
    bool isDebug = false;
    bool enableSpeedMode = false;
    bool DEBUG_NOT_CONSUME_MP = false;
    bool DEBUG_GODLIKE = false;
    bool DEBUG_UNLOCK_ALL_CAREER = false;
    bool DEBUG_SHOW_GIFT = false;
    bool DEBUG_HIDE_ADS = false;
    bool DEBUG_HIDE_EQUIP = false;
    bool DEBUG_CN_VERSION = true;
    bool DEBUG_CN_VERSION_ONLY = true;
    bool DEBUG_TEST_TCN = false;
    bool DEBUG_ENABLE_TCN = true;
    bool DEBUG_SKIP_ADS_AND_PAY = false;
    bool DEBUG_KEEP_SIX_KNIGHT = false;
    bool DEBUG_ENBLE_PAY = true;
    bool DEBUG_SHOW_INVITE = true;
};

/// Where the servers are. The launcher points each one that is left empty at the local services.
struct Addresses {
    std::string timePage;         ///< the page's whole address
    std::string parameterServer;  ///< this and the next two: "http://host:port", to which the clients add a path
    std::string paymentServer;
    std::string backend;
};

/// What the game points players to. An empty link opens nothing.
struct Links {
    std::string storePage;
    std::string webPage;
    std::string officialDownload;
    std::string otherGameStorePage;
    std::string otherGamePackageId = "com.tamberluxstudio.tallowby";
    std::string feedbackMail;
    std::string chatGroup;
    std::string termsOfUse;
    std::string privacyPolicy;
    std::string otherProductStorePage;
    std::string weibo;
    std::string twitter;
    std::string facebook;
};

/// The maker's accounts with outside services. Never log these.
struct Keys {
    std::string backendAppId;
    std::string backendAppKey;
    std::string backendRegion;
    std::string signUpPassword;
    std::string developerId;
    std::string analyticsCommon;
    std::string analyticsPublisher;
    std::string analyticsPhoneMaker;
    std::string analyticsGooglePlay;
    std::string adAppId;
    std::map<std::string, std::string> adUnits;
    std::string leaderboard = "bestFloor";
    /// The platform achievements of the milestone floors, lowest first.
    std::array<std::string, 11> achievements{"floor10",  "floor20",  "floor30",  "floor40",  "floor50", "floor100",
                                             "floor150", "floor200", "floor300", "floor400", "floor500"};
};

/// The gift codes that the game itself knows, as the maker and the partner hand them out. An empty one matches nothing.
struct Codes {
    std::array<std::string, 5> maker{"quillmarch", "knights50", "tower50", "castle50", "summer2019"};
    std::array<std::string, 4> partner{"veskar10", "veskar8", "veskar200", "veskar188"};
    std::string partnerFirst = "veskarnew";
};

/// How the local services and the test host answer.
struct StandIns {
    /// "key1" to "key3" of the parameter server.
    std::array<bool, 3> switches{true, true, true};
    /// The text that, typed as a gift code, turns the developer mode on. Never log it.
    std::string jumpUrl;
    /// The player that the game services sign in.
    std::string playerId = "test-player";
    bool invitesOpen = true;
    int inviteRewardGems = 100;
    /// One-use gift codes and the reward type of each.
    std::map<std::string, std::string> giftCodes{
        {"test100", "defaultType"}, {"test300", "gem300"}, {"test1000", "gem1000"}};
    /// The price text of each product, by the last word of its id.
    std::map<std::string, std::string> prices{
        {"gem50", "¥6"},    {"gem300", "¥30"},  {"gem68", "¥68"},     {"gem98", "¥98"},
        {"gem328", "¥328"}, {"gem648", "¥648"}, {"gem800", "¥60"},    {"gift1", "¥3"},
        {"gift2", "¥3"},    {"gift3", "¥3"},    {"gift4", "¥30"},     {"giftdaily", "¥3"},
        {"fond", "¥98"},    {"summon", "¥6"},   {"doublecoin", "¥3"}, {"star5", "¥2"}};
};

/// Everything that the launcher decides before the game starts.
struct Settings {
    std::string version = "1.0.0";
    std::string packageId = "com.tamberluxstudio.quillmarch";
    SystemLanguage systemLanguage = SystemLanguage::English;
    Edition edition;
    Addresses addresses;
    Links links;
    Keys keys;
    Codes codes;
    StandIns standIns;
};

}  // namespace platform
