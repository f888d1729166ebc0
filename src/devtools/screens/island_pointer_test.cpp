/*
 * Registers itself with the island's mouse controller on start, then logs each press it is handed
 * and shows the map cell that was hit.
 */
#include "devtools/screens/island_pointer_test.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(testMapGroundRayCast);

void testMapGroundRayCast::Start() {
    TestScreen::Start();
    MapMouseContoller::instance->RegisterHandler(this);
}

void testMapGroundRayCast::OnMouseClickDown(const PointerEvent& event) {
    Log::Info("???");
    const Cell cell = MapMouseContoller::GetNodePos(event);
    Show(fmt::format("??? ({}, {})", cell.x, cell.y));
}

}  // namespace quintaro
