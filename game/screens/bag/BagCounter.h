#pragma once
// The bag counters "Bag1".."Bag14" as plain rules over the store, shared by the bag screen
// and the wild search.
//
// A counter is sound when it is a whole number of 0 or more under the key of an item that
// exists. An edited store may hold a negative counter, text, or a count for an item number
// past 14; such a counter is read as it stands (text as 0), marked with the reason, and never
// rewritten by reading: the bag shows only sound counters of at least 1.
#include <cstdint>
#include <string>

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace game {

struct BagCount {
  std::int32_t count = 0;
  std::string problem;  // empty when sound; otherwise a full log line with the fix
  bool sound() const { return problem.empty(); }
};

// The counter of bag item `item` (any number: the screen scans 1..20).
BagCount readBagCounter(engine::PrefStore& store, int item);

// Stores the integer under `key` raised by `amount`. A sum past the 32-bit range is stored
// as the largest value instead of wrapping, with a warning from `who` naming the key.
// Returns the value stored.
std::int32_t addToCounter(engine::PrefStore& store, engine::Log& log, const std::string& key, std::int32_t amount,
                          const std::string& who);

}  // namespace game
