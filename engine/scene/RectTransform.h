#pragma once
// The layout rectangle of a display object.
//
// Coordinates are canvas units (the logical 1280x720 screen), origin at the centre of the
// canvas, x to the right and y UP. An object's pivot point sits at
//   anchorPoint(parent) + anchoredPosition
// where anchorPoint is the point `anchor` (0..1 in each axis) of the parent's rectangle.
// `worldPosition()` is that pivot point in canvas space. `size` is the width and height;
// `pivot` (0..1) says where inside the rectangle the pivot point lies.
// Depth and rotation are kept for callers that place objects in 3D terms; drawing ignores them.
#include <array>

namespace engine {

class Object;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // lower-left corner and size, canvas space
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class RectTransform {
 public:
  explicit RectTransform(Object& owner) : owner_(owner) {}

  Vec2 anchoredPosition() const { return anchored_; }
  void setAnchoredPosition(Vec2 p) { anchored_ = p; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  float depth() const { return depth_; }
  void setDepth(float z) { depth_ = z; }
  // Rotation quaternion (x, y, z, w); identity by default.
  std::array<float, 4> rotation() const { return rotation_; }
  void setRotation(std::array<float, 4> q) { rotation_ = q; }

  // The pivot point in canvas space.
  Vec2 worldPosition() const;
  // Moves the object so that its pivot point lands on `p` (changes anchoredPosition).
  void setWorldPosition(Vec2 p);
  // The rectangle in canvas space.
  Rect worldRect() const;

 private:
  Vec2 parentAnchorPoint() const;

  Object& owner_;
  Vec2 anchored_{0, 0};
  Vec2 size_{100, 100};
  Vec2 anchor_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  float depth_ = 0;
  std::array<float, 4> rotation_{0, 0, 0, 1};
};

// The canvas: the rectangle that top-level objects are anchored in.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

}  // namespace engine
