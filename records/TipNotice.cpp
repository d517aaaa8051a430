/*
 * Sends tips to the installed shower, or to the log while none is set.
 */
#include "records/TipNotice.h"

#include <utility>

#include "engine/platform/Log.h"

namespace {

// The function-local static is built on first use, whatever the start-up order.
TipNotice::Shower& installed() {
    static TipNotice::Shower shower;
    return shower;
}

}  // namespace

void TipNotice::show(const std::string& header, const std::string& content) {
    if (const Shower& shower = installed())
        shower(header, content);
    else
        ZM_LOG_INFO("tip", header + " / " + content);
}

TipNotice::Shower TipNotice::install(Shower shower) {
    return std::exchange(installed(), std::move(shower));
}
