#pragma once
// The three fighter slots ("Fighter1" to "Fighter3"): the plain rules of reading and
// changing them, shared by the hero screen and whoever fields the team.
//
// Invariant: the slots hold three different owned heroes. A change only ever puts an owned
// hero into a slot and swaps it out of its old slot if it was a fighter already, so a valid
// team stays valid after any sequence of changes.
// Reading never fails: a slot whose number is outside 1 to 12, names a hero that is not
// owned, or repeats the hero of an earlier slot (an edited or damaged store) reads as an
// empty slot (hero 0) with the reason in problems(); nothing is written. Changes of a
// damaged team follow the same rule on the stored numbers, so they never make it worse, and
// putting a hero that is not a fighter into an empty slot mends that slot.
#include <array>
#include <string>
#include <vector>

#include "game/core/Keys.h"

namespace engine {
class PrefStore;
}

namespace game {

class FighterTeam {
 public:
  // One store write: `hero` under "Fighter" + `slot`.
  struct Write {
    int slot;
    int hero;
    friend bool operator==(const Write&, const Write&) = default;
  };

  static FighterTeam read(engine::PrefStore& store);

  // Slot 1..3. stored() is the number as stored; hero() is it when sound, else 0.
  int stored(int slot) const;
  int hero(int slot) const;
  // One line per unsound slot, naming the key, the value and the fix.
  const std::vector<std::string>& problems() const { return problems_; }

  // The writes that put `hero` into slot `slot` (1 to 3), in order: the first slot that
  // holds `hero` already takes the number stored in `slot`, then `slot` takes `hero`.
  // Nothing when `hero` is there already, or when `hero` or `slot` is out of range.
  std::vector<Write> place(int hero, int slot) const;
  // Carries the writes out, one key after the other.
  static void apply(engine::PrefStore& store, const std::vector<Write>& writes);

 private:
  std::array<int, kFighterSlots> stored_{};
  std::array<int, kFighterSlots> hero_{};
  std::vector<std::string> problems_;
};

}  // namespace game
