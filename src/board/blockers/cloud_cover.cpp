/*
 * Places the clouds and the sun over a board and later sends the clouds off. Load fills the cloud
 * list that Covering measures and StartPending empties, while CheckSun passes the question of
 * release on to the sun's own view.
 */
#include "board/blockers/cloud_cover.h"

#include "board/blockers/sky_view.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "core/levels/level_file.h"
#include "engine/engine.h"

namespace quintaro {

namespace {
constexpr float kCloudLift = 20;
constexpr char kCloudPicture[] = "blockers/sky/cloud_body";
}  // namespace

void CloudCover::Load(const LevelFile& level) {
    for (Cell cell : level.clouds) {
        // Half a cell further on both axes is the point where four cells meet: cell (2, 3) gives
        // (2.5, 3.5).
        const Vec2 corner = IndexToPixel(ToVec2(cell) + 0.5f);
        const Ref<Object> cloud = Instantiate(cloudTemplate_, object());
        cloud->SetLocalPosition(corner + Vec2(0, kCloudLift));
        cloud->SetAngle(AngleOf(corner) + 90);  // it leaves downwards in its own space, so away from the middle
        m_CloudObjs.push_back(cloud->Get<PendItemManager>());
        m_CloudObjs.back()->setCloud();
    }
}

void CloudCover::CreateSun(Cell corner) {
    PendingItemInLevel = Instantiate(sunTemplate_, object())->Get<PendItemManager>();
    PendingItemInLevel->setItemPosition(corner);
}

void CloudCover::CheckSun() {
    if (PendingItemInLevel) PendingItemInLevel->CheckFree();
}

Rect CloudCover::Covering(Rect area) const {
    const Rect puff = Picture(kCloudPicture).bounds();
    Rect covered = area;
    for (const Ref<PendItemManager>& cloud : m_CloudObjs) {
        const Vec2 middle = cloud->object()->localPosition();
        // Tested against the original area, not the grown one, so one cloud's puff cannot pull in
        // the next.
        if (!area.Contains(middle)) continue;
        covered = {glm::min(covered.min, middle + puff.min), glm::max(covered.max, middle + puff.max)};
    }
    return covered;
}

void CloudCover::StartPending() {
    // The list is emptied before the clouds leave, so a second call does nothing.
    for (Ref<PendItemManager> cloud : std::exchange(m_CloudObjs, {})) cloud->EndCloud();
}

}  // namespace quintaro
