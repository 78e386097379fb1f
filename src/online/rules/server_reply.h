#pragma once

// For source files only: it brings the JSON reader with it.

#include <string>

#include "online/rules/http_client.h"
#include "platform/reply.h"

namespace game {

/// Posts a form and gives the answer, which must be a JSON object. Throws HttpClient::HttpError when no answer comes,
/// and platform::reply::Unreadable when it is no object; neither error quotes the answer.
inline nlohmann::json askServer(const std::string& url, const HttpClient::Dictionary& entries) {
    return platform::reply::parse(HttpClient::postForm(url, entries));
}

}  // namespace game
