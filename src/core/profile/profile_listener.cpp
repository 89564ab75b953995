#include "core/profile/profile_listener.hpp"

#include "core/profile/profile_fields.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

enum class Access { set, get };

FieldTree allowedFields(const UserData& profile, Access access) {
    FieldTree fields;
    FieldTree stats{{"isLogAllEvent"}, {"logEventList"}};
    const auto allow = [&](const char* name, auto&&...) { fields.push_back({name}); };
    describeTuning(allow, profile);
    if (access == Access::get) {
        describeReport(allow, profile);
        stats.push_back({"eventCounter"});
    }
    fields.push_back({"stats", stats});
    return {{"userData", fields}};
}

} // namespace

void addProfileListner(clsConnect& connect, const Owner& owner, UserData& userData,
                       std::function<void(const std::string& popupName)> openPopup) {
    AllowList allowList{
        .get = allowedFields(userData, Access::get),
        .set = allowedFields(userData, Access::set),
        .read =
            [&userData] {
                return JsonValue::record({{"userData", profileJson(userData)}});
            },
        .write =
            // A value that a field cannot hold leaves that field as it was.
        [&userData](const JsonValue& fields) { readProfile(fieldOf(*fields, "userData"), userData); },
    };
    allowList.callGlobal["openPopup"] = [open = std::move(openPopup)](const JsonValue& name) {
        if (name->is_string())
            open(name->get<std::string>());
    };
    connect.addListner(owner, "userData", {.allowList = std::move(allowList)});
}

} // namespace zindle
