/*
 * Fills the preview widgets from a computed LevelPreview and the team; it decides wording, colours
 * and visibility but calculates no strengths or rewards itself. Show reduces the level's flags to
 * one Shown value, which then selects the state text, its colour and the reward title. Texts and
 * colours are picked by enum position, so the enums, the text tables and the colour lists in the
 * layout must keep the same order.
 */
#include "game/screens/adventure/PreviewPanel.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/core/Show.h"
#include "game/core/TextFill.h"
#include "game/screens/adventure/AdvTexts.h"
#include "game/screens/adventure/LevelPreview.h"
#include "game/screens/bag/BagNames.h"
#include "game/screens/heroes/HeroNames.h"

namespace game {

namespace {
// What the State label says, in the order of StateColors; and the Odds label, by Odds.
enum class Shown { Open, Won, Locked };
constexpr const char* kShownTexts[] = {adv::text::kOpen, adv::text::kWon, adv::text::kLocked};
// Indexed directly by the preview's verdict, so its values must run win, close, lose from 0 to 2;
// a further verdict needs an entry here first.
constexpr const char* kOddsTexts[] = {adv::text::kShouldWin, adv::text::kCloseFight, adv::text::kLevelUpFirst};

// Locked is tested first and hides a won flag, so each level gets exactly one state.
Shown shownState(const LevelPreview& p) { return p.locked ? Shown::Locked : p.won ? Shown::Won : Shown::Open; }

// `t` takes colour `index` of `colors` when the layout lists one.
void tint(engine::Text* t, const std::vector<engine::Color>& colors, std::size_t index) {
  // With two colours listed, index 2 (locked) changes nothing and the text keeps the colour it had
  // before.
  if (t && index < colors.size()) t->color = colors[index];
}

}  // namespace

void PreviewPanel::describe(engine::Fields<PreviewPanel>& f) {
  f.ref("Root", &PreviewPanel::Root);
  f.ref("Title", &PreviewPanel::Title);
  f.ref("State", &PreviewPanel::State);
  f.values("StateColors", &PreviewPanel::StateColors);
  f.ref("Enemies", &PreviewPanel::Enemies);
  f.ref("Team", &PreviewPanel::Team);
  f.ref("TeamNames", &PreviewPanel::TeamNames);
  f.ref("Odds", &PreviewPanel::Odds);
  f.values("OddsColors", &PreviewPanel::OddsColors);
  f.ref("RewardTitle", &PreviewPanel::RewardTitle);
  f.ref("Opens", &PreviewPanel::Opens);
  f.ref("Coins", &PreviewPanel::Coins);
  f.ref("Diamonds", &PreviewPanel::Diamonds);
  f.ref("Item", &PreviewPanel::Item);
}

void PreviewPanel::Show(const LevelPreview& p, const game::Team& team) {
  namespace text = adv::text;
  setLabel(Title, fill(text::kTitle, {std::to_string(p.level)}));
  const Shown shown = shownState(p);
  setLabel(State, kShownTexts[std::size_t(shown)]);
  tint(State, StateColors, std::size_t(shown));
  setLabel(Enemies, std::to_string(p.enemyStrength));
  setLabel(Team, std::to_string(p.teamStrength));
  setLabel(TeamNames, fill(text::kTeamNames, {heroName(team.heroes[0]), heroName(team.heroes[1]), heroName(team.heroes[2])}));
  setLabel(Odds, kOddsTexts[std::size_t(p.verdict)]);
  tint(Odds, OddsColors, std::size_t(p.verdict));
  setLabel(RewardTitle, shown == Shown::Open ? text::kFirstWinPays : text::kWinPays);
  show(Opens ? &Opens->object() : nullptr, p.opens != 0);
  // An opens value of 0 means the win opens no level; the label is hidden above and its old text
  // is left alone.
  if (p.opens != 0) setLabel(Opens, fill(text::kOpens, {std::to_string(p.opens)}));
  setLabel(Coins, std::to_string(p.coins));
  setLabel(Diamonds, std::to_string(p.diamonds));
  setLabel(Item, fill(text::kItem, {std::to_string(p.pieces), std::to_string(p.boxes), itemName(bagscreen::kCoinBox), itemName(bagscreen::kDiamondBox)}));
  // The panel is shown last, once its labels hold the new level.
  show(Root, true);
}

}  // namespace game
