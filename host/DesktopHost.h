#pragma once
// The desktop host activity: what a phone's host app does for the game (accounts,
// purchases, analytics), done for real on the desktop.
namespace host {}
