/*
 * Feeds numbered messages into the shared queue and takes them out again, on two repeating timers
 * that start sets up.
 */
#include "ui/panels/testmsg.h"

#include <limits>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/platform/Log.h"
#include "records/MyMessage.h"

ZM_REGISTER_COMPONENT(testmsg);

void testmsg::start() {
    invokeRepeating("sendMessage", kFirstDelay, kSendPeriod, [this] { sendMessage(); });
    invokeRepeating("getMessage", kFirstDelay, kGetPeriod, [this] { getMessage(); });
}

void testmsg::sendMessage() {
    MyMessage m;
    m.msg = std::to_string(counter);
    // The counter stops at the largest int, since one more step would overflow; from then on the
    // same text is sent.
    if (counter < std::numeric_limits<int>::max())
        ++counter;
    MyMessage::addOne(m);
    ZM_LOG_DEBUG("msg", "我发了一个消息");
}

void testmsg::getMessage() {
    const auto m = MyMessage::getOne();
    if (!m) {
        ZM_LOG_DEBUG("msg", "没消息");
        return;
    }
    ZM_LOG_DEBUG("msg", "我取到消息了" + m->msg);
}
