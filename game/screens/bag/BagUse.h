#pragma once
// What a press of "UseBtn" does, as a plain rule: planBagUse decides from the item, its held
// count and (for hero pieces) the hero record; ManagerBag carries the decision out.
//
//   case                 condition                          consumes  event value
//   GainHero             hero piece, not owned, held >= 50      50    "Unlock_Role"
//   TooFewToGain         hero piece, not owned, held < 50        -    "Not_Enought_Piece"
//   UpgradeHero          hero piece, owned, held >= 10          10    "Upgrade_Role"
//   TooFewToUpgrade      hero piece, owned, held < 10            -    "Not_Enough_Pieces"
//   OpenBox              box, held >= 1                          1    "Get_Random_Coin" / "_Dia"
//   NoBox                box, held < 1                           -    "Not_Enough_Pieces"
//   AtTop                a gain or upgrade whose record would   -    "Role_At_Top_Level"
//                        break the 32-bit rule of HeroRecord.h
//   Unreadable           a gain or upgrade of a damaged record   -    "Role_Record_Unreadable"
//                        (both refused like the hero screen: nothing consumed or written)
// Every case sends "Use_Bag_Item" + item with its value. A box's tip states what was
// actually credited, which is less than the draw when the balance reaches the 32-bit top.
// The owned test is HeroRecord's (the last character of the stored record).
#include <cstdint>
#include <string>

namespace game {

class HeroRecord;
struct BoxKind;

enum class BagUseCase { GainHero, TooFewToGain, UpgradeHero, TooFewToUpgrade, OpenBox, NoBox, AtTop, Unreadable };

struct BagUsePlan {
  BagUseCase use = BagUseCase::NoBox;
  std::int32_t consume = 0;       // items taken from the counter
  const char* tip = "";           // a box's tip is made by ManagerBag from the paid amount
  const char* eventValue = "";
  std::string record;             // GainHero, UpgradeHero: the record text to store
  const BoxKind* box = nullptr;   // OpenBox
};

// `item` is 1..14; `record` is the record of hero `item` for hero pieces (ignored for boxes).
BagUsePlan planBagUse(int item, std::int32_t held, const HeroRecord* record);

}  // namespace game
