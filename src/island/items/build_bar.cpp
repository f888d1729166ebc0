/*
 * Keeps the bar's signals and its component in per-run storage; IsOpen is false without a
 * registered bar or while its object is inactive.
 */
#include "island/items/build_bar.h"

#include "engine/base/per_run.h"

namespace quintaro {
namespace {

struct Bar {
    Ref<Component> bar;
};

}  // namespace

BuildBarSignals& BuildBar() {
    return PerRun<BuildBarSignals>();
}

void BuildMode::SetBar(Ref<Component> bar) {
    PerRun<Bar>().bar = bar;
}

bool BuildMode::IsOpen() {
    const Ref<Component> bar = PerRun<Bar>().bar;
    return bar && bar->object()->active();
}

}  // namespace quintaro
