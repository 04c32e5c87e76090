/*
 * Switches each roster box between its owned look and its still-to-win look. SetActive sets the
 * button and icon, while ShowOwned and ShowToWin set the labels and silhouette, each hiding what
 * the other shows, so a box can change state without leftovers.
 */
#include "game/screens/heroes/HeroBox.h"

#include "engine/ui/Widgets.h"
#include "game/screens/bag/BagNames.h"
#include "game/screens/heroes/HeroNames.h"

namespace game {

void HeroBox::describe(engine::Fields<HeroBox>& f) {
  f.refs("BoxBtns", &HeroBox::BoxBtns);
  f.refs("Icons", &HeroBox::Icons);
  f.refs("IconsImg", &HeroBox::IconsImg);
  f.refs("Names", &HeroBox::Names);
  f.refs("Levels", &HeroBox::Levels);
  f.refs("Silhouettes", &HeroBox::Silhouettes);
  f.refs("Pieces", &HeroBox::Pieces);
  f.refs("Locks", &HeroBox::Locks);
}

// The two lists are checked apart, so a box with a button but no icon still gets its button set.
void HeroBox::SetActive(int i, bool isOpen) {
  if (i < 0) return;
  if (std::size_t(i) < BoxBtns.size() && BoxBtns[i]) BoxBtns[i]->interactable = isOpen;
  if (std::size_t(i) < Icons.size() && Icons[i]) Icons[i]->setVisible(isOpen);
}

namespace {
// The bounds-checked lookup that lets the optional lists be short or empty: a missing entry reads
// as null, which the callers skip.
template <class W>
W* at(const std::vector<W*>& list, int i) {
  return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : nullptr;
}
void label(engine::Text* t, bool shown, const std::string& text = {}) {
  if (!t) return;
  t->object().setVisible(shown);
  if (shown) t->setText(text);
}
}  // namespace

void HeroBox::ShowOwned(int i, int hero, const std::string& level) {
  label(at(Locks, i), false);
  label(at(Names, i), true, heroName(hero));
  label(at(Levels, i), true, "Lv " + level);
  label(at(Pieces, i), false);
  if (auto* s = at(Silhouettes, i)) s->object().setVisible(false);
}

bool HeroBox::ShowToWin(int i, int hero, const engine::Picture& pic, std::int64_t pieces) {
  const bool ready = pieces >= bagscreen::kGainPieces;
  label(at(Locks, i), true, ready ? "Ready in Bag" : "Locked");
  // Only ever switches the button on, so SetActive(i, false) has to come before this call;
  // afterwards it would lock a ready box again.
  if (ready && i >= 0 && std::size_t(i) < BoxBtns.size() && BoxBtns[i]) BoxBtns[i]->interactable = true;
  label(at(Names, i), true, heroName(hero));
  label(at(Levels, i), false);
  label(at(Pieces, i), true, std::to_string(pieces) + " / " + std::to_string(bagscreen::kGainPieces));
  if (auto* s = at(Silhouettes, i)) {
    s->picture = pic;
    s->object().setVisible(true);
  }
  return ready;
}

}  // namespace game
