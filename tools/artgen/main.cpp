// th_artgen: draws the game's pictures.
//
//   th_artgen OUTDIR             draw every picture into OUTDIR (normally assets/)
//   th_artgen --only TEXT OUTDIR draw only pictures whose path contains TEXT
//   th_artgen --check DIR        verify DIR holds every picture at its size, and no
//                                picture under DIR/Image that the catalogue does not make
//   th_artgen --icons DIR        draw the desktop icon in the hicolor theme's sizes into
//                                DIR/hicolor/NxN/apps/twelve-heroes.png (normally packaging/icons)
//
// Exit status: 0 on success, 1 when a picture could not be written or a check failed,
// 2 on a usage error. Every failure names the file and the fault on stderr. Drawing is
// deterministic: the same program draws the same bytes, so regenerating leaves
// unchanged pictures unchanged in git.
#include "Canvas.h"
#include "Catalogue.h"
#include "Check.h"
#include "UiArt.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "th_artgen: %s\n"
                 "usage: th_artgen OUTDIR | th_artgen --only TEXT OUTDIR | th_artgen --check DIR |"
                 " th_artgen --icons DIR\n",
                 why);
    return 2;
}

// Stops at the first picture it cannot write: the cause (a missing or read-only folder)
// nearly always stands in the way of every picture after it too.
int drawAll(const std::filesystem::path& outDir, std::string_view only) {
    int written = 0;
    for (const art::Picture& pic : art::catalogue()) {
        if (!only.empty() && pic.path.find(only) == std::string::npos) continue;
        art::Canvas canvas(pic.width, pic.height, pic.opaque);
        pic.draw(canvas.context());
        std::string err = canvas.writePng(outDir / (pic.path + ".png"));
        if (!err.empty()) {
            std::fprintf(stderr, "th_artgen: %s\nth_artgen: stopped; %d pictures were written before it\n",
                         err.c_str(), written);
            return 1;
        }
        ++written;
    }
    if (written == 0) {
        std::fprintf(stderr, "th_artgen: no picture path contains \"%.*s\"\n",
                     static_cast<int>(only.size()), only.data());
        return 1;
    }
    std::printf("th_artgen: wrote %d pictures into %s\n", written, outDir.string().c_str());
    return 0;
}

// The window icon's vector art scaled to each size, rather than the 256 px picture
// shrunk: small sizes stay sharp.
int drawIcons(const std::filesystem::path& outDir) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        art::Canvas canvas(size, size, false);
        cairo_scale(canvas.context(), size / 256.0, size / 256.0);
        art::drawWindowIcon(canvas.context());
        std::string dim = std::to_string(size) + "x" + std::to_string(size);
        std::string err = canvas.writePng(outDir / "hicolor" / dim / "apps" / "twelve-heroes.png");
        if (!err.empty()) {
            std::fprintf(stderr, "th_artgen: %s\n", err.c_str());
            return 1;
        }
    }
    std::printf("th_artgen: wrote the icons into %s\n", outDir.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && argv[1][0] != '-') return drawAll(argv[1], {});
    if (argc == 4 && std::string_view(argv[1]) == "--only") return drawAll(argv[3], argv[2]);
    if (argc == 3 && std::string_view(argv[1]) == "--check")
        return art::checkPictures(argv[2]) ? 0 : 1;
    if (argc == 3 && std::string_view(argv[1]) == "--icons") return drawIcons(argv[2]);
    return usage(argc < 2 ? "no output folder given" : "unrecognised arguments");
}
