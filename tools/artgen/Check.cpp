/*
 * Compares a folder with the catalogue in both directions. checkPictures has checkOne open the
 * file of each entry and collects the paths as it goes; noStrays then searches the folder for PNGs
 * outside that set, so it must run after the loop.
 */
#include "Check.h"

#include "Catalogue.h"

#include <cairo.h>

#include <cstdio>
#include <set>
#include <string>

namespace art {

namespace {

bool checkOne(const std::filesystem::path& file, const Picture& pic) {
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "missing picture %s: run th_artgen to draw it\n", file.c_str());
        return false;
    }
    // Cairo returns an error surface rather than null on failure, so the status can be queried and
    // the surface destroyed on both paths.
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (!ok) {
        std::fprintf(stderr, "unreadable picture %s: %s\n", file.c_str(),
                     cairo_status_to_string(cairo_surface_status(s)));
    } else if (cairo_image_surface_get_width(s) != pic.width ||
               cairo_image_surface_get_height(s) != pic.height) {
        std::fprintf(stderr, "picture %s is %dx%d, the game shows it at %dx%d: redraw it\n",
                     file.c_str(), cairo_image_surface_get_width(s),
                     cairo_image_surface_get_height(s), pic.width, pic.height);
        ok = false;
    }
    cairo_surface_destroy(s);
    return ok;
}

bool noStrays(const std::filesystem::path& dir, const std::set<std::string>& known) {
    const std::filesystem::path images = dir / "Image";
    // With no image folder there can be no strays; the missing files were already reported by
    // checkOne.
    if (!std::filesystem::is_directory(images)) return true;
    bool ok = true;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(images)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        // Turns a file name back into a catalogue path: with dir "assets",
        // assets/Image/ui/coin.png becomes Image/ui/coin. generic_string keeps forward slashes on
        // every platform.
        std::string rel = entry.path().lexically_relative(dir).replace_extension().generic_string();
        if (!known.contains(rel)) {
            std::fprintf(stderr, "picture %s is not made by th_artgen: remove it or add it to "
                                 "the catalogue\n", entry.path().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool checkPictures(const std::filesystem::path& dir) {
    bool ok = true;
    std::set<std::string> known;
    for (const Picture& pic : catalogue()) {
        known.insert(pic.path);
        // checkOne stands left of && so that it still runs, and reports, after an earlier fault.
        ok = checkOne(dir / (pic.path + ".png"), pic) && ok;
    }
    ok = noStrays(dir, known) && ok;
    std::printf("th_artgen: %zu pictures checked in %s: %s\n", catalogue().size(),
                dir.c_str(), ok ? "all present" : "faults found");
    return ok;
}

}  // namespace art
