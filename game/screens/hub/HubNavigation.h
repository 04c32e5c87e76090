#pragma once
// The hub's navigation: which button loads which screen, with which analytics event, and
// where the buttons stand. The table's order is the order of ManagerUi::SceneBtns.
#include <iterator>
#include <string_view>

#include "engine/ui/Color.h"
#include "game/core/Analytics.h"
#include "game/screens/hub/HubNames.h"
#include "game/screens/hub/ScreenNames.h"

namespace game {

struct NavTarget {
  const char* button;  // button name
  const char* scene;   // screen it loads
  const char* event;   // analytics event sent before the load
};

inline constexpr NavTarget kNavTargets[] = {
    {hubbtn::kTrainBtn, screen::kTrain, ev::kLoadSceneTrain},
    {hubbtn::kWildBtn, screen::kWild, ev::kLoadSceneWild},
    {hubbtn::kAdvBtn, screen::kAdv, ev::kLoadSceneAdv},
    {hubbtn::kNinjaBtn, screen::kHero, ev::kLoadSceneNinja},
    {hubbtn::kBagBtn, screen::kBag, ev::kLoadSceneBag},
};

// How a navigation button stands and looks: the button of the screen underneath stands
// higher, in the accent face, with the marker (ManagerUi::NavMarker) under its word; the
// others stand lower in a light face. Both faces keep the dark words at least 4.5:1, also
// hovered and pressed, and stand out from the dark bar.
struct NavLook {
  float y;              // vertical anchored position
  engine::Color face;   // colour of the button's picture
};
inline constexpr float kNavButtonY = 150;
inline constexpr float kNavButtonRaisedY = 175;
inline constexpr NavLook kNavPlain{kNavButtonY, engine::rgb(0xe8ecf6)};
inline constexpr NavLook kNavCurrent{kNavButtonRaisedY, engine::rgb(0xf0a030)};
// The marker's place below the centre of the current button.
inline constexpr float kNavMarkerDy = -30;

// The index in kNavTargets of the button raised over `sceneName`; -1 over any other screen.
inline int raisedNavButton(std::string_view sceneName) {
  for (int i = 0; i < int(std::size(kNavTargets)); ++i)
    if (sceneName == kNavTargets[i].scene) return i;
  return -1;
}

inline const NavTarget* findNavTarget(std::string_view buttonName) {
  for (const auto& t : kNavTargets)
    if (buttonName == t.button) return &t;
  return nullptr;
}

}  // namespace game
