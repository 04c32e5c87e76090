#include "host/DesktopHost.h"
