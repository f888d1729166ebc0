/*
 * Requests no advert while the last level is 10 or lower; from 11 on it forwards the event point
 * and resets _playTimes.
 */
#include "board/engine/interstitial.h"

#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "platform/native/facade.h"

namespace quintaro {

void ShowLevelEndAdvert(std::string_view eventPoint) {
    constexpr int kLastLevelWithoutAdverts = 10;
    if (M_GameData::getLastLevel() <= kLastLevelWithoutAdverts) return;
    Aux_CorvaneAndroid::Instance().ForceAdInter(eventPoint);
    Vals::Inst()._playTimes = 0;
}

}  // namespace quintaro
