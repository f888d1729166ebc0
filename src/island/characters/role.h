#pragma once

#include "core/island/archive.h"
#include "core/island/map_config.h"
#include "engine/scene/component.h"

namespace quintaro {

class ARoleAI;
class ARoleAniPlayer;
class ARoleBehavior;
class Sprite;

/// The root of a character on the island: it finds the character's animations, behaviour and AI on its object, and
/// has the picture under `root` turned toward the camera by the engine.
class ARole : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;

    /// 0 for a character, 1 for a friend's avatar.
    virtual int type() const { return 0; }

    /// Keeps the picture facing the camera, lifted where `autoOffSet` asks for it.
    void OnCameRotationChange();
    void SetSortingOrder(int order);

    Ref<ARoleAniPlayer> aniPlayer();
    Ref<ARoleBehavior> behavior();
    Ref<ARoleAI> ai();

    int id = 0;
    /// The part that faces the camera.
    Ref<Object> root;
    MapItemIconSetting iconSet;
    int lv = 0;
    /// Set while the character is selected in build mode: it stays where it is.
    bool banMove = false;
    bool faceCamera = true;
    /// Lifts the picture by half its height along the tilt, so that its feet stay on its cell.
    bool autoOffSet = false;

private:
    Ref<ARoleAniPlayer> _aniPlayer;
    Ref<ARoleBehavior> _behavior;
    Ref<ARoleAI> _ai;
};

/// A colour character, which wears the skins that the player chose.
class CommonRole : public ARole {};

/// A friend's avatar, showing the friend's picture.
class FBPlayerRole : public ARole {
public:
    void Bind(Binder& bind) override;
    int type() const override { return 1; }

    void Init(const FBPlayerEntity& _data, Picture _tex);
    const FBPlayerEntity& data() const { return mData; }

    Ref<Sprite> mHead;

private:
    FBPlayerEntity mData;
};

}  // namespace quintaro
