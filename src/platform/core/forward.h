// Forward declarations of every engine type the game refers to, so game headers
// can name them without pulling in the whole engine.
#pragma once

namespace engine {
// core
class Engine;
class Scene;
class GameObject;
class Component;
class Transform;
class Sequence;
class Store;
template <class T>
class TypeBuilder;  // the table a component class describes its fields and methods in
// assets
class Sprite;      // ui: a picture drawn by an Image
class AudioClip;   // audio: a loaded sound
class Material;    // render: colour, emission, texture, named properties
class Mesh;        // render: vertex data
class Font;        // ui
// render components
class Camera;
class MeshRenderer;
class Light;
class VirtualCamera;   // a cinematic camera with a priority, look-at and follow targets
class ImpulseSource;   // camera shake
class Outline;         // outline highlight with a width
class ImageEffect;     // base of full-screen effects run after a camera renders
// anim components
class Animator;        // integer/bool/float parameters ("aksi") driving data-defined states
class HeadAim;         // head-aim constraint, weight 0..1
class Rig;             // weight over a set of constraints
// audio components
class AudioSource;
// ui components
class Canvas;
class UiRect;          // anchors, anchored position and size
class Label;           // text
class Image;           // sprite and colour
class Button;          // press, release, click, interactable
class PointerArea;     // pointer down/drag/up events (joystick pad, touch-drag look area)
// physics components
class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;
class CharacterController;
class Rigidbody;
// nav components
class NavAgent;
// input
class Input;
}  // namespace engine
