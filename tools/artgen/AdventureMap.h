// The level map's geometry. The road runs from a village in the lower left through ten
// clearings to the castle in the upper right; the scene layout places the ten level
// icons (112x112) on the clearings. Centres are in picture pixels, origin top left.
#pragma once

#include "Draw.h"

#include <array>

namespace art {

inline constexpr std::array<Point, 10> kLevelSpots = {{
    {130, 590}, {290, 520}, {440, 590}, {580, 500}, {530, 360},
    {680, 280}, {850, 360}, {990, 300}, {930, 180}, {1090, 160},
}};

}  // namespace art
