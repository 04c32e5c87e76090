#pragma once
// The hub overlay's button names (BtnName in the scene file) and the texts it shows.
namespace game {

namespace hubbtn {
inline constexpr const char* kTipBackBtn = "TipBackBtn";
inline constexpr const char* kCoinChargeBtn = "CoinChargeBtn";
inline constexpr const char* kDiaChargeBtn = "DiaChargeBtn";
inline constexpr const char* kCloseRecharge = "CloseRecharge";
inline constexpr const char* kRechargeBtn = "RechargeBtn";
inline constexpr const char* kTrainBtn = "TrainBtn";
inline constexpr const char* kWildBtn = "WildBtn";
inline constexpr const char* kAdvBtn = "AdvBtn";
inline constexpr const char* kNinjaBtn = "NinjaBtn";
inline constexpr const char* kBagBtn = "BagBtn";
inline constexpr const char* kMusicSwitchBtn = "MusicSwitchBtn";
inline constexpr const char* kEffectSwitchBtn = "EffectSwitchBtn";
inline constexpr const char* kQuestionYesBtn = "QuestionYesBtn";  // a host's question: yes (Buy)
inline constexpr const char* kQuestionNoBtn = "QuestionNoBtn";    // and no (Cancel)
}  // namespace hubbtn

namespace hubtext {
inline constexpr const char* kTipClose = "TipClose";  // log line of the tip's close button
inline constexpr const char* kPurchaseSucceed = "Purchase Succeed";
inline constexpr const char* kPurchaseFailed = "Purchase Failed";
// A credit the store could not write yet: it is kept, and saved with the rest of the progress.
inline constexpr const char* kPurchaseNotSaved = "Purchase Succeed. It is saved once the game's folder can be written.";
// The host said the payment waits (cash, a bank transfer, a parent's approval).
inline constexpr const char* kPurchasePending = "Your payment is pending. It is credited when it completes.";
// A tier refused before the sale: the balance could not hold what it credits.
inline constexpr const char* kPurchaseNoRoomCoins = "You cannot hold that many more coins. Spend some first.";
inline constexpr const char* kPurchaseNoRoomDiamonds = "You cannot hold that many more diamonds. Spend some first.";
// A recharge tier's price label (on its "Price" pill): the host's price, or this without one.
inline constexpr const char* kTierPriceLabel = "Price/Label";
inline constexpr const char* kTierNoPrice = "Buy";
// A recharge tier's amount label: what the tier credits, from the table the credit uses.
inline constexpr const char* kTierAmountLabel = "Amount";
inline constexpr const char* kMusicOn = "Music On";
inline constexpr const char* kMusicOff = "Music Off";
inline constexpr const char* kSoundOn = "Sound On";
inline constexpr const char* kSoundOff = "Sound Off";
}  // namespace hubtext

}  // namespace game
