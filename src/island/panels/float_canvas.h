#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace quintaro {

/// A panel of the island that a floating panel can take the place of for a while.
class ICanvas {
public:
    virtual ~ICanvas() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Callback HideFun() const = 0;
    virtual void SetHideFun(Callback hide) = 0;
};

/// The base of the island's modal panels: they fade and move in with the pop sounds, close on the back key (newest
/// first), take no taps while they hide, and can stand in for another panel, which comes back when they are gone.
/// Fields: "root" (what moves), "groups" (what fades), "listenEscKey".
class AFloatCanvas : public Component, public ICanvas {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Show(Callback onHide);
    void ShowNoSound();
    void Hide() override;
    virtual void OnEscKey() { Hide(); }
    /// Shows this panel in place of `oldPanel`, which comes back, with `callFun`, when this one is switched off.
    void ShowOverlay(ICanvas& oldPanel, Ref<Component> oldOwner, Callback callFun);
    Callback HideFun() const override { return _onHide; }
    void SetHideFun(Callback hide) override { _onHide = std::move(hide); }
    bool hiding() const { return _hiding; }

    Signal<> onBeforeHideEvent;
    Ref<Object> root;
    std::vector<Ref<Object>> groups;
    bool _listenEscKey = true;

    static constexpr float kCloseSeconds = 0.9f;
    static constexpr float kShowSeconds = 0.3f;

protected:
    virtual void PlayShowSound();
    virtual void AfterHideAni();

private:
    struct OverlayCanvasDomain {
        ICanvas* canvas;
        Ref<Component> owner;
        Callback callFun;
        Callback hideFun;
    };
    static std::vector<OverlayCanvasDomain>& Overlays();

    void Unban();

    std::vector<Ref<Button>> banned_;
    bool _hiding = false;
    bool _inOverlay = false;
    Callback _onHide;
};

/// The floating panel shown last: it holds the island's camera still while it is up.
namespace FloatCanvasEvent {
void ShowFloatCanvas(Ref<AFloatCanvas> canvas);
}  // namespace FloatCanvasEvent

/// Loads an island panel from its template on first use and keeps it, switched off, for the scene.
template <class T>
Ref<T> PanelInstance(Ref<T>& cache, std::string_view path, Ref<Object> parent = nullptr) {
    if (cache) return cache;
    if ((cache = FindComponent<T>())) return cache;
    const Ref<Object> copy = Instantiate(Template(std::string(path)), parent);
    copy->SetActive(false);
    return cache = copy->Get<T>();
}

}  // namespace quintaro
