#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class NewItemInMap;
class TweenComponent;

/// The looks of a level's button. Each pair of pictures is for an ordinary and for a hard level.
struct Map_BtnLevelCfg {
    void Bind(Binder& bind);

    /// Of the number's outline.
    Colour _colorPassed;
    Colour _colorCur;
    Picture _starSprGet;
    std::array<Picture, 2> _frameSprPassed;
    std::array<Picture, 2> _frameSprCur;
    std::array<Picture, 2> _frameSprHardLevel_Lock;
};

/// One level on the map: passed with its stars, current, or locked. Its look follows the save only when it is laid out.
class Map_BtnLevel : public Component {
public:
    void Bind(Binder& bind) override;

    /// Lays the button out as the level at that place, from 0, of the current chapter.
    void SetSlot(int slot);
    int level() const { return _index + 1; }

    /// Breaks the lock of a newly opened level.
    void Unlock();
    /// Absent when the level brings nothing new.
    Ref<NewItemInMap> NewItemTag() const { return tag_; }
    /// Where the button draws, in the world, through the whole of its beacon's beat: the widest ring of its halo, and
    /// its pin at the top of its bob.
    std::vector<Rect> Reach() const;

private:
    enum class Look { Passed, Current, Locked };

    Look LookNow() const;
    void Show(Look look);
    void PlayChapterEntrance();
    void CheckNewItemTag();
    void ButtonClick();

    Ref<Image> _frame;
    Ref<Text> _mapId;
    Ref<Image> _lock;
    std::array<Ref<Image>, 3> _stars;
    Map_BtnLevelCfg _cfg;
    std::vector<Ref<TweenComponent>> _in;
    Ref<Animation> _anim;
    /// Shown on the current level only.
    Ref<Object> beacon_;
    Ref<Object> reach_;
    Ref<Object> unlockEffect_;
    Template tagTemplate_{"LevelRes/Map/NewItemTag"};

    int _index = -1;
    Ref<NewItemInMap> tag_;
};

}  // namespace quintaro
