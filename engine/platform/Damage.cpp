/*
 * Finds which output pixels must be repainted between two display lists. damageBetween() strips
 * the commands both lists share at either end, collects the clipped extents of what differs, and
 * lets join() merge close rectangles. Too many regions or too much area turn the result into the
 * whole output.
 */
#include "engine/platform/Damage.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

bool empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }
std::int64_t area(const PixelRect& r) { return empty(r) ? 0 : std::int64_t(r.w) * r.h; }

// Joins rectangles while joining two costs little more than painting them apart: each
// repaint walks the whole list, so fewer, slightly larger regions are cheaper.
void join(std::vector<PixelRect>& rects) {
  constexpr int kSlack = 8;  // pixels of border within which neighbours count as touching
  // Starts over after each merge, since the larger rectangle may now reach one already passed
  // over. Each merge removes an entry, so the loop ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        // With 8 pixels of slack, a rectangle ending at x = 10 joins one starting at 17 but not
        // one at 18, if their rows meet.
        PixelRect grown{rects[i].x - kSlack, rects[i].y - kSlack, rects[i].w + 2 * kSlack, rects[i].h + 2 * kSlack};
        PixelRect u = unite(rects[i], rects[j]);
        if (!empty(intersect(grown, rects[j])) || area(u) <= area(rects[i]) + area(rects[j])) {
          rects[i] = u;
          rects.erase(rects.begin() + std::ptrdiff_t(j));
          joined = true;
          break;
        }
      }
  }
}

}  // namespace

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<PixelRect> damageBetween(const PaintedFrame& before, const PaintedFrame& after, const PixelRect& output) {
  const auto& a = *before.commands;
  const auto& b = *after.commands;
  const auto& ea = *before.extents;
  const auto& eb = *after.extents;
  auto same = [&](std::size_t i, std::size_t j) { return a[i] == b[j] && ea[i] == eb[j]; };

  std::size_t head = 0;
  while (head < a.size() && head < b.size() && same(head, head)) ++head;
  // Limited to what the head left over, so no command is matched twice: [A, A] against [A] gives
  // head 1, tail 0, and the second A is damage.
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && same(a.size() - 1 - tail, b.size() - 1 - tail)) ++tail;

  std::vector<PixelRect> rects;
  auto add = [&](const PixelRect& r) {
    PixelRect c = intersect(r, output);
    if (!empty(c)) rects.push_back(c);
  };
  const std::size_t endA = a.size() - tail, endB = b.size() - tail;
  if (endA - head == endB - head) {
    for (std::size_t i = head; i < endA; ++i)
      if (!same(i, i)) {
        add(ea[i]);
        add(eb[i]);
      }
  } else {
    for (std::size_t i = head; i < endA; ++i) add(ea[i]);
    for (std::size_t j = head; j < endB; ++j) add(eb[j]);
  }
  if (rects.empty()) return rects;
  join(rects);
  std::int64_t total = 0;
  for (const auto& r : rects) total += area(r);
  // No two rectangles overlap after join(), so the sum is the area really covered. For 1280x720
  // the limit is 460800 pixels; exactly that many still pass as separate regions.
  if (int(rects.size()) > kMaxRegions || double(total) > kWholeShare * double(area(output))) return {output};
  return rects;
}

}  // namespace engine
