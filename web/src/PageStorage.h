#pragma once
// The page's storage: the folder /data, a file system in memory that the page mirrors into
// IndexedDB (page/storage.js mounts it and loads it before the game starts).
//
// A write is durable once the mirror that follows it has finished: every write of the
// store (a set, a delete-all, a transaction's commit) and every host call and every answer to the host's purchase
// question asks for one at once, so it starts before the write's frame ends; the page also mirrors when it is
// hidden or closed. Requests made while a mirror runs are folded into one more mirror after
// it. storage.js's `whenSaved()` resolves once everything asked for is in IndexedDB.
#include <functional>
#include <memory>

#include "engine/bridge/HostBridge.h"
#include "engine/storage/PrefStore.h"
#include "host/PurchaseConfirm.h"

namespace web {

inline constexpr const char* kDataDir = "/data";

// Asks the page to mirror /data into IndexedDB (returns at once).
void requestSave();

// `store`, calling `save` (requestSave in the page) after each write that reaches its
// file: a set, a delete-all, or the commit of an outermost transaction (the writes inside
// one reach the file only then; a rolled back one asks for nothing), and after a flush.
// Reads ask for nothing.
std::unique_ptr<engine::PrefStore> savingStore(std::unique_ptr<engine::PrefStore> store, std::function<void()> save);

// `host`, calling `save` after each call, one that throws too (the host keeps accounts,
// purchases and analytics in /data).
std::unique_ptr<engine::HostBackend> savingHost(std::unique_ptr<engine::HostBackend> host, std::function<void()> save);

// `ask`, calling `save` after each answer has been handled: the player answers the host's
// question outside any host call, and a bought sale is recorded in /data right then.
host::PurchaseConfirm savingConfirm(host::PurchaseConfirm ask, std::function<void()> save);

}  // namespace web
