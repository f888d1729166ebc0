/*
 * Declares engine types by name alone, enough for pointers and references; using their members
 * needs the full definitions.
 */
#pragma once

namespace quintaro {

class Animation;
class Binder;
class Button;
class Camera;
class Canvas;
class Collider;
class Component;
class DrawList;
class Graphic;
class Image;
class Layout;
class Object;
class Particles;
class ScrollView;
class Skeleton;
class Sprite;
class Text;
class TextInput;
class Toggle;
class TrackEntry;
class Tweener;
struct PointerEvent;

}  // namespace quintaro
