/*
 * Calls the page's save hook, or does nothing if the page has not set one.
 */
#include "web/src/PageStorage.h"

#include <emscripten.h>

namespace web {

void requestSave() {
  EM_ASM({
    if (Module.thRequestSave) Module.thRequestSave();
  });
}

}  // namespace web
