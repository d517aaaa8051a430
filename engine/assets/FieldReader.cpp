/*
 * Guards a component entry against misspelt keys, throwing through Settings::fail at the first key
 * that is not listed.
 */
#include "engine/assets/FieldReader.h"

#include <string_view>

namespace engine::detail {

void refuseUnknownKeys(const Settings& s, const std::vector<const char*>& known) {
    for (const auto& [key, value] : s.json().items()) {
        if (key == "type" || key == "enabled" || (!key.empty() && key[0] == '_'))
            continue;
        bool ok = false;
        for (const char* k : known)
            ok = ok || key == k;
        if (!ok) {
            // An empty list, used for a type without a load function, gives "(known: none)".
            std::string list;
            for (const char* k : known)
                list += (list.empty() ? "" : ", ") + std::string(k);
            s.fail("unknown key '" + key + "' (known: " + (list.empty() ? "none" : list) + ")");
        }
    }
}

}  // namespace engine::detail
