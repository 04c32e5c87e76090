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
}  // namespace hubbtn

namespace hubtext {
inline constexpr const char* kTipClose = "TipClose";  // log line of the tip's close button
inline constexpr const char* kPurchaseSucceed = "Purchase Succeed";
inline constexpr const char* kPurchaseFailed = "Purchase Failed";
// A tier whose product is still being bought in the other shop.
inline constexpr const char* kPurchaseWait = "Please wait for your last purchase to finish.";
// A recharge tier's price label (on its "Price" pill): the host's price, or this without one.
inline constexpr const char* kTierPriceLabel = "Price/Label";
inline constexpr const char* kTierNoPrice = "Buy";
inline constexpr const char* kOutsideCall = "This is outside Call Talvo";  // log line of every ShopResult
inline constexpr const char* kMusicOn = "Music On";
inline constexpr const char* kMusicOff = "Music Off";
inline constexpr const char* kSoundOn = "Sound On";
inline constexpr const char* kSoundOff = "Sound Off";
}  // namespace hubtext

}  // namespace game
