/*
 * Fixes the exact strings of the game's analytics as compile-time constants, so that senders and
 * checks share one spelling. Event names sit directly in the namespace and are gathered again in
 * kCatalogue, while the values sent with them sit in val, outside that array. The array takes its
 * length from its initialiser and nothing ties it to the declarations, so a new event name has to
 * be added in both places or a check over the catalogue passes it by. The constants are plain
 * pointers: compare them as text, since == compares addresses, and make a std::string before
 * appending to one.
 */
#pragma once
// The analytics catalogue: every event name the game sends, and the values that are not "1".
// Three names are numbered (prefix + number): see numbered() in Keys.h.
namespace game::ev {

// A string like the other values, not a number. It is no event name, so kCatalogue leaves it out.
inline constexpr const char* kOne = "1";

// First start and accounts.
inline constexpr const char* kTalvoStart = "Talvo_Start";
inline constexpr const char* kLoginPanelShow = "Login_Panel_Show";
inline constexpr const char* kFirstGameStart = "First_Game_Start";
inline constexpr const char* kMoreGameStart = "More_Game_Start";
// The "Event:" part belongs to the string itself. Some names carry it and others do not, so it
// can't be added or stripped by a general rule.
inline constexpr const char* kUseDice = "Event:Use_Dice";
inline constexpr const char* kLoginBtnClick = "Login_Btn_Click";
inline constexpr const char* kThirdLoginBtnClick = "Third_Login_Btn_Click";
inline constexpr const char* kOpenRegisterPanel = "Open_Register_Panel";
inline constexpr const char* kOpenLoginPanel = "Open_Login_Panel";
inline constexpr const char* kRegisterBtnClick = "Register_Btn_Click";
// Begins with the whole text of kRegisterBtnClick, so a search by prefix for the click also finds
// this one; tell them apart by the full string.
inline constexpr const char* kRegisterBtnClickFailure = "Register_Btn_Click_Failure";
inline constexpr const char* kRegiterSuccess = "Regiter_Success";
inline constexpr const char* kRegisterFailure = "Register_Failure";
inline constexpr const char* kLoginSuccess = "Login_Success";
inline constexpr const char* kOpenDeleteUserPanel = "Open_Delete_User_Panel";
inline constexpr const char* kCloseDeleteUserPanel = "Close_Delete_User_Panel";
inline constexpr const char* kDeleteUser = "Delete_User";
// Hub and shop.
inline constexpr const char* kLoadSceneAdv = "Event:Load_Scene_Adv";
inline constexpr const char* kLoadSceneNinja = "Event:Load_Scene_Ninja";
inline constexpr const char* kLoadSceneTrain = "Event:Load_Scene_Train";
inline constexpr const char* kLoadSceneBag = "Event:Load_Scene_Bag";
inline constexpr const char* kLoadSceneWild = "Event:Load_Scene_Wild";
inline constexpr const char* kShowCoinChargePanel = "Show_Coin_Charge_Panel";
inline constexpr const char* kShowDiaChargePanel = "Show_Dia_Charge_Panel";
// One name serves for closing, while opening has a separate name for coins and for diamonds, so
// this name alone does not tell which panel was closed.
inline constexpr const char* kCloseChargePanel = "Close_Charge_Panel";
inline constexpr const char* kChargeBtnClick = "Charge_Btn_Click";
inline constexpr const char* kChargeSuccess = "Charge_Success";
inline constexpr const char* kChargeFailure = "Charge_Failure";
// Heroes.
inline constexpr const char* kOpenRoleBox = "Event:Open_Role_Box";    // + hero number
// The constant ends without a separator and the number follows directly: equipment 2 gives
// "Event:Open_Equip_Box2".
inline constexpr const char* kOpenEquipBox = "Event:Open_Equip_Box";  // + equipment number
// The eight level-up names spell out target, currency and outcome, one name for each combination,
// so a further currency would need four more names here and in kCatalogue.
inline constexpr const char* kLevelUpRoleCoinSuccess = "Event:Level_Up_Role_Coin_Success";
inline constexpr const char* kLevelUpRoleCoinFailure = "Event:Level_Up_Role_Coin_Failure";
inline constexpr const char* kLevelUpRoleDiamondSuccess = "Event:Level_Up_Role_Diamond_Success";
inline constexpr const char* kLevelUpRoleDiamondFailure = "Event:Level_Up_Role_Diamond_Failure";
inline constexpr const char* kLevelUpEquipCoinSuccess = "Event:Level_Up_Equip_Coin_Success";
inline constexpr const char* kLevelUpEquipCoinFailure = "Event:Level_Up_Equip_Coin_Failure";
inline constexpr const char* kLevelUpEquipDiamondSuccess = "Event:Level_Up_Equip_Diamond_Success";
inline constexpr const char* kLevelUpEquipDiamondFailure = "Event:Level_Up_Equip_Diamond_Failure";
inline constexpr const char* kOpenTeamSetPanel = "Event:Open_Team_Set_Panel";
inline constexpr const char* kChangeTeamRole = "Event:Change_Team_Role";
// Adventure and battle.
inline constexpr const char* kChangeChooseLevel = "Change_Choose_Level";
inline constexpr const char* kBattleStart = "Battle_Start";
inline constexpr const char* kChangeBattleSpeed = "Change_Battle_Speed";
inline constexpr const char* kPassLevel = "Event:Pass_Level";
inline constexpr const char* kLoseLevel = "Event:Lose_Level";
inline constexpr const char* kBattleFinished = "Battle_Finished";
// Bag and wild.
inline constexpr const char* kOpenBagItem = "Event:Open_Bag_Item";
// Unlike kOpenBagItem, this carries the item in the name and has no "Event:" part: item 13 gives
// "Use_Bag_Item13".
inline constexpr const char* kUseBagItem = "Use_Bag_Item";  // + bag item number
inline constexpr const char* kSearchWildBtnClick = "Event:Search_Wild_Btn_Click";
inline constexpr const char* kReceiveWildSearchReward = "Event:Receive_Wild_Search_Reward";

// Values that are not "1".
namespace val {
inline constexpr const char* kTwoPasswordsNotSame = "Two Passwords are not same";
inline constexpr const char* kTooShort = "Account or Password is too short";
// Ends in its own underscore, so the reason is appended without another separator.
inline constexpr const char* kReasonPrefix = "Reason_";
inline constexpr const char* kNoEnoughCoin = "No_Enough_Coin";
inline constexpr const char* kNoEnoughDia = "No_Enough_Dia";
// With level 5 appended this reads "To_Level_5"; kLevelPrefix has no underscore and gives
// "Level5", so the two prefixes can't be swapped.
inline constexpr const char* kToLevelPrefix = "To_Level_";
inline constexpr const char* kLevelPrefix = "Level";
inline constexpr const char* kGoToSceneAdv = "Go_To_Scene_Adv";
// Item 2 gives "Bag_2", which is not the stored preference key "Bag2".
inline constexpr const char* kBagPrefix = "Bag_";
inline constexpr const char* kUnlockRole = "Unlock_Role";
inline constexpr const char* kNotEnoughtPiece = "Not_Enought_Piece";
inline constexpr const char* kUpgradeRole = "Upgrade_Role";
// A different string from kNotEnoughtPiece, so the two count as separate values and can't stand in
// for each other.
inline constexpr const char* kNotEnoughPieces = "Not_Enough_Pieces";
inline constexpr const char* kGetRandomCoin = "Get_Random_Coin";
inline constexpr const char* kGetRandomDia = "Get_Random_Dia";
// Bag refusals outside the shortage table: a record at the 32-bit top, one that cannot be read.
inline constexpr const char* kRoleAtTopLevel = "Role_At_Top_Level";
inline constexpr const char* kRoleRecordUnreadable = "Role_Record_Unreadable";
}  // namespace val

// All fixed names, for checks over the whole catalogue (the three numbered ones are listed by
// their prefixes).
inline constexpr const char* kCatalogue[] = {
    kTalvoStart, kLoginPanelShow, kFirstGameStart, kMoreGameStart, kUseDice, kLoginBtnClick,
    kThirdLoginBtnClick, kOpenRegisterPanel, kOpenLoginPanel, kRegisterBtnClick, kRegisterBtnClickFailure,
    kRegiterSuccess, kRegisterFailure, kLoginSuccess, kOpenDeleteUserPanel, kCloseDeleteUserPanel, kDeleteUser,
    kLoadSceneAdv, kLoadSceneNinja, kLoadSceneTrain, kLoadSceneBag, kLoadSceneWild, kShowCoinChargePanel,
    kShowDiaChargePanel, kCloseChargePanel, kChargeBtnClick, kChargeSuccess, kChargeFailure, kOpenRoleBox,
    kOpenEquipBox, kLevelUpRoleCoinSuccess, kLevelUpRoleCoinFailure, kLevelUpRoleDiamondSuccess,
    kLevelUpRoleDiamondFailure, kLevelUpEquipCoinSuccess, kLevelUpEquipCoinFailure, kLevelUpEquipDiamondSuccess,
    kLevelUpEquipDiamondFailure, kOpenTeamSetPanel, kChangeTeamRole, kChangeChooseLevel, kBattleStart,
    kChangeBattleSpeed, kPassLevel, kLoseLevel, kBattleFinished, kOpenBagItem, kUseBagItem, kSearchWildBtnClick,
    kReceiveWildSearchReward,
};

}  // namespace game::ev
