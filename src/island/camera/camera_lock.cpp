/*
 * Keeps the camera holds in one table per run, keyed by name, and tests what the pointer is over.
 * Held looks at the holders when asked, so a hold stops counting once its holder is gone, even
 * without a Release.
 */
#include "island/camera/camera_lock.h"

#include <map>
#include <string>

#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace quintaro {
namespace {

struct Hold {
    Ref<Component> holder;
    CameraLock::Lasts lasts;
    CameraLock::Stops stops;
};

std::map<std::string, Hold, std::less<>>& Holds() {
    return PerRun<std::map<std::string, Hold, std::less<>>>();
}

}  // namespace

void CameraLock::Take(std::string_view name, Ref<Component> holder, Lasts lasts, Stops stops) {
    Holds().insert_or_assign(std::string(name), Hold{holder, lasts, stops});
}

void CameraLock::Release(std::string_view name) {
    if (const auto found = Holds().find(name); found != Holds().end()) Holds().erase(found);
}

bool CameraLock::Held(Stops stops) {
    return std::ranges::any_of(Holds(), [stops](const auto& entry) {
        const Hold& hold = entry.second;
        // A hold on panning and zoom answers both questions, a hold on panning only the first.
        if (stops == Stops::PanningAndZoom && hold.stops != Stops::PanningAndZoom) return false;
        // The holder is tested first, since its object can be asked only while it lives.
        return hold.holder && (hold.lasts == Lasts::WhileAlive || hold.holder->object()->active());
    });
}

bool UIUtil::IsPointerOverUI(const Object* ignoreCanvas) {
    const Ref<Object> hit = HitTest(Input::PointerPosition());
    if (!hit || !hit->GetInParents<Canvas>()) return false;
    return !(ignoreCanvas && hit->IsUnder(*ignoreCanvas));
}

bool UIUtil::IsPointerOverUI() {
    return IsPointerOverUI(nullptr);
}

}  // namespace quintaro
