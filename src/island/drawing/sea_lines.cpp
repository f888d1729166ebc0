/*
 * Lays foam bands through shore points and reuses the objects that carry them. Refesh turns the
 * markers into world points for Show, which rebuilds the spline in the controller's space; the
 * manager hands lines out switched on and takes them back switched off.
 */
#include "island/drawing/sea_lines.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(SeaLine);
REGISTER_COMPONENT(SeaLineManager);

void SeaLine::Bind(Binder& bind) {
    bind.Field("controller", controller);
    bind.Field("tangentLengthArange", tangentLengthArange);
    bind.Field("heightArange", heightArange);
    bind.Field("list", list);
    bind.Action("refesh", &SeaLine::Refesh);
}

void SeaLine::Refesh() {
    std::vector<Vec3> points;
    for (const Ref<Object>& marker : list) points.push_back(marker->position());
    Show(points);
}

void SeaLine::Show(const std::vector<Vec3>& points) {
    // A line without a point has nowhere to lie.
    if (points.empty()) return;
    object()->SetActive(true);
    controller->Clear();
    // The move comes before WorldToLocal, whose result would go stale if the controller's object
    // moved with this one afterwards.
    object()->SetPosition(points.front());
    RandomSource& chance = Random::Looks();
    std::vector<Vec2> local;
    for (const Vec3& point : points) local.push_back(Vec2(controller->object()->WorldToLocal(point)));
    for (int k = 0; k < SizeOf(local); ++k) {
        controller->InsertPointAt(k, local[k]);
        SplineStrip::Point& at = controller->points[k];
        at.height = chance.Range(heightArange.x, heightArange.y);
        if (k + 1 >= SizeOf(local)) continue;
        // The tangent follows the chord between both neighbours; the first point stands in for its
        // missing one. For (0,0), (2,0), (2,2) the middle chord is (2,2).
        const Vec2 across = local[k + 1] - local[k == 0 ? 0 : k - 1];
        const Vec2 direction = glm::length(across) == 0 ? Vec2(0) : glm::normalize(across);
        at.rightTangent = direction * chance.Range(tangentLengthArange.x, tangentLengthArange.y);
        at.leftTangent = -at.rightTangent;
    }
    controller->SetEnabled(true);
}

void SeaLineManager::Bind(Binder& bind) {
    bind.Field("linePre", linePre);
    bind.Field("offSet", offSet);
}

Ref<SeaLine> SeaLineManager::GetFromPool() {
    Ref<SeaLine> line;
    if (!_pool.empty()) {
        line = _pool.front();
        _pool.erase(_pool.begin());
    } else {
        line = Instantiate(linePre, linePre->parent())->Get<SeaLine>();
    }
    line->object()->SetActive(true);
    line->SetEnabled(true);
    return line;
}

void SeaLineManager::Release(Ref<SeaLine> line) {
    // A line released twice is kept once, or two callers would be handed the same one.
    if (std::ranges::find(_pool, line) == _pool.end()) _pool.push_back(line);
    line->object()->SetActive(false);
}

}  // namespace quintaro
