/*
 * Carries the player's save and some settings to the backend and back. `IEUpload` looks up the
 * user's object, fills it and stores it. For the way back, `holdsSave`, `isReadable` and
 * `isFromNewerGame` judge an object without changing the local records, and the two restore
 * functions then replace them.
 */
#include "online/rules/cloud_copy.h"

#include <algorithm>
#include <array>

#include "data/rules/player_time.h"
#include "data/rules/store/save_files.h"
#include "data/rules/store/save_format.h"
#include "frame/rules/device.h"
#include "frame/rules/numeric.h"
#include "home/rules/currencies.h"
#include "online/rules/backend_requests.h"

namespace game::CloudCopy {
namespace {

using platform::BackendObject;

constexpr const char* saveField = "QVRData";

/// The object's fields bear the settings' own names.
std::array<IntField*, 8> travellingSettings() {
    // Points at the live settings: the upload reads through these pointers and the restore writes
    // through them, so a setting added here travels both ways.
    QVRSettingData& stored = settings();
    return {&stored.firstTimePass100,    &stored.firstTimePass500,
            &stored.tut_reborn,          &stored.tut_ending,
            &stored.JobsLockState,       &stored.ForgeLockState,
            &stored.mainMissionProgress, &stored.tut_reborn_enter_congress};
}

void describePlayer(BackendObject& object, const std::string& userName, Form form) {
    object.set("userName", userName);
    object.set("gem", SDDataManager::GetGem());
    // This form sends the real coins as text and stops here. The other sends 0 coins, with the
    // time played and the version.
    if (form == Form::GameCenter) return object.set("coin", Number::ConvertNumberToString(SDDataManager::GetCoin()));
    object.set("coin", 0);
    object.set("onlineTime", SDDataManager::GetPlayerOnlineTime());
    object.set("version", device().settings.version);
}

// Wants three whole numbers parted by dots: "1.4.2" passes and "1.4" fails for want of the second
// dot. A fourth part is not looked at.
bool isVersion(std::string_view text) {
    for (int dotsLeft = 2; dotsLeft >= 0; --dotsLeft) {
        const std::size_t dot = text.find('.');
        if (!parseInt(text.substr(0, dot)) || (dotsLeft > 0 && dot == std::string_view::npos)) return false;
        // Without a dot, `npos + 1` wraps to 0 and nothing is removed.
        text.remove_prefix(std::min(dot + 1, text.size()));
    }
    return true;
}

}  // namespace

// The strings and pointers are taken by value because the routine lives on across its waits.
// `uploaded` must not be null; `unanswered` may be.
engine::Routine IEUpload(std::string userName, Form form, std::shared_ptr<bool> uploaded,
                         std::shared_ptr<bool> unanswered) {
    *uploaded = false;
    if (!unanswered) unanswered = std::make_shared<bool>();
    *unanswered = false;
    // Gathered before the first wait, so the settings and the save belong to the same moment.
    BackendObject::Fields payload;
    for (const IntField* setting : travellingSettings()) payload[setting->name] = setting->get();
    const std::string save = QVRDataManager::GetSavedData();
    if (save.empty()) co_return;
    payload[saveField] = save;

    const CloudQuery query = CloudQuery::ofUser(userName);
    co_await query.answered();
    *unanswered = query.unanswered();
    // A failed query also has a null object. Going on would take the user for a new one and make
    // another object.
    if (query.failed()) co_return;

    BackendObject object = query.object() ? *query.object() : BackendObject("gameData");
    describePlayer(object, userName, form);
    for (auto& [field, value] : payload) object.set(field, std::move(value));
    const CloudRequest saving = CloudRequest::save(object);
    co_await saving.answered();
    *uploaded = saving.succeeded();
    *unanswered = saving.unanswered();
}

bool holdsSave(const BackendObject* object) {
    return object && object->has(saveField);
}

bool isReadable(const BackendObject& object) {
    try {
        // The decoded save is thrown away; what counts is whether decoding throws.
        decodeSave(cloudTextToBytes(object.getText(saveField)));
        return true;
    } catch (const SaveFormatError&) {
        return false;
    }
}

bool isFromNewerGame(const BackendObject& object) {
    const std::string version = object.getText("version");
    // The form is checked first, so a missing or odd version is never compared and counts as not
    // newer.
    return isVersion(version) && SDDataManager::checkVersionGreaterThanCurr(version);
}

std::string updateTimeText(const BackendObject& object) {
    // Shifted to the device's time zone before formatting: 23:30 UTC at +2 hours reads 01:30 on
    // the next day.
    const std::chrono::duration<double> local = object.updatedAt().time_since_epoch() + device().clock.utcOffset();
    return DateTime::fromUnixSeconds(local.count()).format("yyyy-MM-dd HH:mm:ss");
}

bool restoreSave(const BackendObject& object) {
    if (!QVRDataManager::SaveByLeanCloudDData(object.getText(saveField))) return false;
    // `Init` prefers the mirror in the preferences, which only `Save` brings up to date.
    QVRDataManager::Save();
    // Reloads the records from what was just saved; `SetupDatas` then works on the restored ones.
    QVRDataManager::Init();
    SDDataManager::SetupDatas();
    return true;
}

bool restoreSaveAndSettings(const BackendObject& object) {
    if (!restoreSave(object)) return false;
    for (IntField* setting : travellingSettings()) *setting = object.getInt(setting->name);
    // The save inside `restoreSave` ran before these settings were written, so they need another.
    QVRDataManager::Save();
    return true;
}

}  // namespace game::CloudCopy
