// Exits 0 when the PNG named on the command line exists and is not one flat
// colour: the window smoke test's check of its screenshot.
#include <cstdio>
#include <set>

#include "engine/resources/Image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: image_not_blank PNG\n");
        return 2;
    }
    engine::Image image;
    if (!image.decodeFile(argv[1])) {
        std::fprintf(stderr, "image_not_blank: cannot read %s\n", argv[1]);
        return 1;
    }
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixelAt(x, y));
    std::printf("image_not_blank: %dx%d, %zu colours sampled\n", image.width(), image.height(), colours.size());
    return colours.size() > 1 ? 0 : 1;
}
