/*
 * Puts a course's reward into two labels and switches the win panel, through references that
 * describe() ties to names in the layout.
 */
#include "game/screens/training/WinPanelRoot.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "game/core/Show.h"
#include "game/screens/training/CourseProgress.h"

namespace game {

void WinPanelRoot::describe(engine::Fields<WinPanelRoot>& f) {
  f.ref("WinGoldText", &WinPanelRoot::WinGoldText);
  f.ref("WinDiaText", &WinPanelRoot::WinDiaText);
  f.ref("Panel", &WinPanelRoot::Panel);
}

void WinPanelRoot::SetNum(int trainIndex) {
  const train::CourseReward* r = train::CourseProgress::reward(trainIndex);
  if (!r) return;
  // Each label is tested by itself, so a layout with one of them still shows that one.
  if (WinGoldText) WinGoldText->setText(std::to_string(r->coins));
  if (WinDiaText) WinDiaText->setText(std::to_string(r->diamonds));
}

void WinPanelRoot::SetActive(bool isActive) {
  show(Panel, isActive);
}

}  // namespace game
