#pragma once
// Copies of display objects, for the pool (Pools.h).
//
// `instantiate` makes a copy of `templ` as the last child of `parent` (none: at the top level
// of the template's scene): its name, its rectangle (position, size, anchor, pivot, depth,
// rotation), its own visibility flag, a copy of every component that can be copied
// (Component::clone: Image, Text, Slider, Animator) and, in order, copies of its children.
// The copy's anchored position is the template's, so under another parent it may land
// elsewhere on the canvas; callers place it afterwards.
//
// The copy is built hidden and given its visibility last, so its components get their
// lifecycle notifications once, in tree order, as for any object that appears in a live
// scene. A component that cannot be copied (a Button, a controller) is left out of the copy
// with one warning naming the object and the type. Returns null (with an error line) when the
// template has no scene to hold a top-level copy.
namespace engine {
class Object;
}

namespace game {

engine::Object* instantiate(const engine::Object& templ, engine::Object* parent);
// The same copy, left hidden whatever the template's visibility: the caller places and names
// it before it shows it, so its components start with their final placement.
engine::Object* instantiateHidden(const engine::Object& templ, engine::Object* parent);

}  // namespace game
