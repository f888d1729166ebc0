/*
 * Asks whether the running version is current and, if it is not, shows a popup that leads to the
 * store page. `CheckStoreVersion` sends the query and creates the popup from its template; both of
 * the popup's buttons then go through `TakeTap`. The saved version keeps the popup from coming
 * back until the app's version changes.
 */
#include "platform/server/version_check.h"

#include "core/save/saved_key.h"
#include "core/tuning/vals.h"
#include "engine/base/log.h"
#include "engine/scene/app.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "platform/native/facade.h"
#include "platform/native/native_side.h"
#include "platform/server/records.h"
#include "platform/settings.h"
#include "platform/while_alive.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

/// The version for which the popup was last shown.
constexpr SavedText kVersionToldAbout{"UpdateNewVersionCheck"};

/// The popup that says a newer version is in the store.
class UpdateManager : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("panel", m_transform);
        bind.Action("close", &UpdateManager::Close);
        bind.Action("update", &UpdateManager::OpenStore);
    }

    void Start() override { UIMovement::UI_MoveIn(m_transform); }

    // A failure to open the store is only logged, so the popup stays usable.
    static void GotoToAppStore(const std::string& appId, const std::string& storePackage) {
        try {
            Native().Call(NativeService::Intents, "view", {"market://details?id=" + appId, storePackage});
        } catch (const std::exception& error) {
            Log::Error("The store page did not open: {}", error.what());
        }
    }

private:
    // `isEnd` is set before the popup moves out, so taps on either button during the movement do
    // nothing.
    void Close() {
        if (!TakeTap()) return;
        isEnd = true;
        UIMovement::UI_MoveOut(m_transform, true, UIMovement::kPopupCloseSeconds);
    }

    // Leaves `isEnd` alone: the popup stays open behind the store, and the button can be used
    // again.
    void OpenStore() {
        if (TakeTap()) GotoToAppStore(PlatformConfig::instance().storeId, "com.android.vending");
    }

    bool TakeTap() const {
        if (isEnd) return false;
        PlayClick();
        // An outdated test build must not be played on.
        if (Vals::Inst()._testForTamsi) App::Quit();
        return true;
    }

    Ref<Object> m_transform;
    bool isEnd = false;
};
REGISTER_COMPONENT(UpdateManager);

}  // namespace

void CheckStoreVersion(Component& asker) {
    // Once "1.2" has been told about, "1.2" asks no more, but "1.3" differs from the saved text
    // and asks again. Test builds ask regardless.
    if (kVersionToldAbout.Get() == App::Version() && !Vals::Inst()._testForTamsi) return;
    const PlatformConfig& app = PlatformConfig::instance();
    const std::string& storeId = Aux_CorvaneAndroid::Instance().Is4Ios ? app.iosStoreId : app.storeId;
    VersionDao::Check(storeId, App::Version(), WhileAlive(&asker, [](int code, bool isCurrent) {
                          if (code != DataNetResult::SUCCESS || isCurrent) return;
                          // Saved only when the popup is due, so a failed request or a current
                          // version is asked about again at the next check.
                          kVersionToldAbout.Set(App::Version());
                          Instantiate(Template("LevelRes/Platform/UpdatePopup"));
                      }));
}

}  // namespace quintaro
