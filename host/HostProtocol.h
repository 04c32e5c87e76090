#pragma once
// The host protocol as the desktop host speaks it. host/README.md describes the protocol for
// whoever writes a host; the products this host sells are host/ProductCatalogue.h.
#include "engine/bridge/HostProtocol.h"

namespace host::protocol {

// The names the game and every host share (calls, callbacks, receivers, the success
// answer) are engine/bridge/HostProtocol.h's; they are used here under the same names.
using namespace engine::hostproto;

}  // namespace host::protocol
