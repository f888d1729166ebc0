/*
 * Plays a button's clips as it appears, is clicked and goes away, and scales a sprite's object to
 * fit the screen's layout. The button's clips go through PlayClip, which adds a clip by its path
 * and plays it by its name, with the looping clip queued behind. The sprite helper works out its
 * scale anew when it is enabled and when SetSize or SetSprite brings a real change.
 */
#include "island/panels/ui_helpers.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(CommonAniBtt);
REGISTER_COMPONENT(UISpriteRendererHelp);

namespace {

// The text after the last slash, so "ui/shop/jump" gives "jump". Without a slash, npos + 1 wraps
// to 0 and the path comes back whole.
std::string ClipName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void CommonAniBtt::Bind(Binder& bind) {
    bind.Field("clickClip", _clickClip);
    bind.Field("inClip", _inClip);
    bind.Field("outClip", _outClip);
    bind.Field("loopClip", _loopClip);
    bind.Field("aniType", aniType);
    bind.Field("delay", delay);
}

Animation& CommonAniBtt::Ani() {
    if (!_ani) _ani = object()->GetOrAdd<Animation>();
    return *_ani;
}

void CommonAniBtt::PlayClip(const std::string& clip) {
    if (clip.empty()) return;
    Ani().AddClip(clip);
    Ani().Play(ClipName(clip));
}

// An empty first clip plays nothing, but the loop is still queued.
void CommonAniBtt::PlayClipThenLoop(const std::string& clip) {
    PlayClip(clip);
    if (_loopClip.empty()) return;
    Ani().AddClip(_loopClip);
    Ani().PlayQueued(ClipName(_loopClip));
}

void CommonAniBtt::OnEnable() {
    switch (aniType) {
        case AniType::Loop: PlayClip(_loopClip); break;
        case AniType::InAndLoop:
            // The button stays invisible during the delay. Nothing in this class scales it up
            // again, so the clips have to.
            object()->SetScale(Vec3(0));
            // Enabling the button again during the delay must not leave two waits running.
            StopRoutine("in");
            StartRoutine(DelayIn(delay), "in");
            break;
        case AniType::None: break;
    }
}

Routine CommonAniBtt::DelayIn(float seconds) {
    co_await Seconds(seconds);
    PlayClipThenLoop(_inClip);
}

void CommonAniBtt::Show() {
    object()->SetActive(true);
    PlayClipThenLoop(_inClip);
}

void CommonAniBtt::Hide() {
    if (!object()->active()) return;
    // Without a clip to wait for, the object goes at once; otherwise it goes after kHideSeconds,
    // whatever the clip's length.
    if (_outClip.empty()) return DoHide();
    PlayClip(_outClip);
    delayCall(this, kHideSeconds, [this] { DoHide(); });
}

void CommonAniBtt::ClickAni() {
    if (object()->active()) PlayClipThenLoop(_clickClip);
}

void CommonAniBtt::OnPointerClick(const PointerEvent&) {
    // ClickAni ignores an inactive object, so it runs before the handlers, which may switch the
    // button off.
    ClickAni();
    onClick();
    onClickEvent();
}

void UISpriteRendererHelp::Bind(Binder& bind) {
    bind.Field("mode", _mode);
    bind.Field("size", _size);
    bind.Field("scale", _scale);
    bind.Field("normalWidth", _normalWidth);
}

Sprite& UISpriteRendererHelp::Render() {
    if (!_render) _render = object()->Get<Sprite>();
    return *_render;
}

void UISpriteRendererHelp::SetSize(Vec2 value) {
    const Vec2 change = value - _size;
    // The squared length is compared, so changes shorter than 0.00001 units are ignored.
    if (glm::dot(change, change) < 1e-10f) return;
    _size = value;
    ReCalculateScale();
}

void UISpriteRendererHelp::SetSprite(const Picture& picture) {
    if (Render().picture == picture) return;
    Render().picture = picture;
    ReCalculateScale();
}

void UISpriteRendererHelp::ReCalculateScale() {
    const Picture& picture = Render().picture;
    if (!picture || _mode == Mode::None) return;
    // A picture's size is already in layout units, so one unit holds one of its pixels.
    const Vec2 own = picture.size();
    const Vec3 local = object()->scale(), world = object()->worldScale();
    // Finds the local scale that gives the wanted world scale under the parents' scaling. With
    // local 2, world 4 and wanted 6 it gives 3, which the parents double to 6. A world scale of 0
    // cannot be divided by and gives 1.
    const auto along = [&](int axis, float wanted) {
        return world[axis] == 0 ? 1 : local[axis] * wanted / world[axis];
    };
    Vec2 scale{1, 1};
    switch (_mode) {
        // A picture of 200 by 100 with a size of 100 by 100 gets 0.5 by 1 here and is squeezed.
        // AutoHeight gives it 0.5 on both axes, which keeps its proportions and ignores the
        // height.
        case Mode::CustomPixel: scale = {_size.x / own.x, _size.y / own.y}; break;
        case Mode::OriginalPixel: scale = Vec2(_scale); break;
        case Mode::AutoHeight: scale = Vec2(_size.x / own.x); break;
        case Mode::AutoHeightByNormalWidth: scale = Vec2(_size.x / _normalWidth); break;
        case Mode::ByScaleXY: scale = {along(0, _size.x), along(1, _size.y)}; break;
        case Mode::ByScale: scale = {along(0, _size.x), along(1, _size.x)}; break;
        case Mode::ByRectTransform: scale = {object()->size().x / own.x, object()->size().y / own.y}; break;
        case Mode::None: break;
    }
    // Flat, but a zero depth would leave no inverse for the rays that hit it.
    object()->SetScale(Vec3(scale, 1));
}

}  // namespace quintaro
