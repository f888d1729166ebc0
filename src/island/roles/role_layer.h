#pragma once

#include <string>

#include "core/island/grid_data.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Where the island's characters hang: the object under the build root that holds them, and the island events that
/// every character reacts to. The characters themselves, their states, walking and path search are built on it; the
/// tool that places them (`RolePlacer`) stands on it too.
class RoleLayer final : public Component {
public:
    static inline Ref<RoleLayer> Instance;

    void Bind(Binder&) override {}
    void Awake() override { Instance = this; }
    /// Connects the characters' manager on the same object, when there is one, to the island's events.
    void Start() override;

    /// What the editing tools tell the characters, inside the edit.
    struct Signals {
        /// An item was placed: every character that is not jumping celebrates.
        Signal<> buildSucceed;
        /// An item was removed: they are dispirited.
        Signal<> buildDeleted;
        /// The ground of a cell was removed by a tap: those on or near it run away.
        Signal<Cell> groundDeleted;
    };
    static Signals& Reactions();

    /// Whether a character of that name stands on the island that is shown.
    static bool HasPutRole(const std::string& roleName);

    /// The tool that puts a chosen character on the island, once one is hung here.
    class Editor {
    public:
        virtual ~Editor() = default;
        virtual void Arm(const std::string& roleName) = 0;
        virtual void Disarm() = 0;
    };
    static void SetEditor(Editor* editor, Owner owner);
    /// Null while none is hung.
    static Editor* editor();
};

}  // namespace quintaro
