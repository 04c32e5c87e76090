#pragma once
// The game's table for the layout audit (`twelve-heroes ui-audit`): every screen in the
// states a player meets — the first run, a mid game, and stress values (the largest
// currencies, a 16-character name, every hero at a 7-digit level, full bag counts, the top
// prices) — with every panel and tip open in turn, each reached by a script of taps from a
// fresh store. Tips name the values they report, which they must not cover. The screens are
// held to every rule of LayoutAudit.h at its default limits (engine::AuditRules{}).
#include <filesystem>
#include <vector>

#include "engine/audit/AuditRun.h"

namespace game {

const std::vector<engine::AuditState>& uiAuditStates();

// The longest question the desktop host can put before it charges, as the audit shows it:
// its longest sale name at the longest price a shop tier shows (ShopPrices::kMaxPriceLength
// wide letters). The host's tests hold its wording to this.
inline constexpr const char* kLongestPurchaseQuestion = "Buy 10000 diamonds for WWWWWWWWWWWWWWWW?";

// A fresh world for one state: the game registered, an empty store in memory, the scripted
// host, a fixed date and a reachable network.
engine::AuditWorld makeAuditWorld(const std::filesystem::path& assets);

}  // namespace game
