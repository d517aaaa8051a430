#pragma once
// A driver for the global message queue, for trying the queue out in a scene that places it:
// every 10 s of scaled time it queues a message whose text is its counter, every 3 s it takes
// the oldest one out; both write what they did to the debug log.
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"

class testmsg : public engine::Component {
public:
    static constexpr float kFirstDelay = 5.0f;
    static constexpr float kSendPeriod = 10.0f;
    static constexpr float kGetPeriod = 3.0f;

    int counter = 0;

    void sendMessage();
    void getMessage();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("counter", self.counter, engine::state);
    }

protected:
    void start() override;
};
