/*
 * Replays the clip on a countdown and logs a height only when it exceeds the greatest so far,
 * starting from 0.
 */
#include "board/model/landing_probe.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(Items);

void Items::Update() {
    if (const float y = object()->localPosition().y; y > maxY) {
        maxY = y;
        Log::Debug("the landing has reached a height of {}", maxY);
    }
    time -= Time::Delta();
    if (time > 0) return;
    time = kInterval;
    Get<Animation>()->Play("Drop1");
}

}  // namespace quintaro
