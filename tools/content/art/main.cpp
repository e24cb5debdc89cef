// kesh_art: writes the art, sound and text half of the content pack.
//
//   kesh_art --out DIR --fonts DEJAVU_DIR [--cjk-font FILE] [--preview DIR]
//            --marker-font FILE --sans-font FILE --mono-font FILE --cards-font FILE
//
// The last four are the side games' label fonts, shipped as they are.
//
// Everything is drawn from code with fixed seeds, so two runs write the
// same files.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/content/art/LabelFonts.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Pack.h"

int main(int argc, char** argv) {
    std::string out, fonts, preview, cjk;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--fonts") == 0) fonts = argv[i + 1];
        else if (std::strcmp(argv[i], "--preview") == 0) preview = argv[i + 1];
        else if (std::strcmp(argv[i], "--cjk-font") == 0) cjk = argv[i + 1];
        else if (std::strcmp(argv[i], "--marker-font") == 0) art::LabelFonts::setFile(art::LabelFonts::Marker, argv[i + 1]);
        else if (std::strcmp(argv[i], "--sans-font") == 0) art::LabelFonts::setFile(art::LabelFonts::Sans, argv[i + 1]);
        else if (std::strcmp(argv[i], "--mono-font") == 0) art::LabelFonts::setFile(art::LabelFonts::Mono, argv[i + 1]);
        else if (std::strcmp(argv[i], "--cards-font") == 0) art::LabelFonts::setFile(art::LabelFonts::Cards, argv[i + 1]);
    }
    if (out.empty() || fonts.empty()) {
        std::fprintf(stderr, "usage: kesh_art --out DIR --fonts DEJAVU_DIR [--cjk-font FILE] [--preview DIR]\n"
                             "                --marker-font FILE --sans-font FILE --mono-font FILE --cards-font FILE\n");
        return 2;
    }
    if (!art::Lettering::init(fonts)) return 1;
    art::Lettering::setCjkFontFile(cjk);
    const auto start = std::chrono::steady_clock::now();
    art::Output output(out);
    if (!preview.empty()) output.setPreviewFolder(preview);
    const bool ok = art::Pack::writeAll(output);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("kesh_art: %d files in %s (%.1f s)\n", output.filesWritten(), out.c_str(), seconds);
    return ok ? 0 : 1;
}
