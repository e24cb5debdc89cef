/*
 * Judges a picture against a stored PNG and can read the current frame from the backend. A
 * comparison passes three gates in order: the reference must decode, the sizes must agree, and
 * then the differing pixels are counted. Each failure leaves its reason in the message.
 */
#include "tests/support/Screenshot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/backend/Backend.h"
#include "engine/runtime/Context.h"

namespace testing_support {

namespace {
// The reference's folder and extension are dropped: a/menu.png with ".diff.png" becomes
// screens/menu.diff.png under the working directory, and so does b/menu.png.
std::string besideOutput(const std::string& referencePath, const char* suffix) {
    const std::filesystem::path ref(referencePath);
    std::filesystem::path dir = std::filesystem::current_path() / "screens";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return (dir / (ref.stem().string() + suffix)).string();
}
}  // namespace

ScreenCompare compareWithReference(const engine::Image& actual, const std::string& referencePath, int tolerance,
                                   int maxDifferent) {
    ScreenCompare result;
    engine::Image reference;
    if (!reference.decodeFile(referencePath)) {
        const char* update = std::getenv("KESH_UPDATE_SCREENS");
        // Reached only when the reference did not decode, so a readable one is not replaced. To
        // renew it, delete it first.
        if (update && std::string(update) == "1" && actual.savePng(referencePath)) {
            result.matched = true;
            result.message = "wrote the reference " + referencePath;
            return result;
        }
        result.message = "no reference picture " + referencePath + " (KESH_UPDATE_SCREENS=1 writes it)";
        return result;
    }
    // The loop below reads both buffers with one index, so it needs equal sizes.
    if (reference.width() != actual.width() || reference.height() != actual.height() || !actual.hasPixels()) {
        result.message = "size differs from the reference " + referencePath;
        actual.savePng(besideOutput(referencePath, ".actual.png"));
        return result;
    }
    engine::Image diff(actual.width(), actual.height());
    const auto& a = actual.pixels();
    const auto& r = reference.pixels();
    auto& d = diff.pixels();
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        int worst = 0;
        // Alpha counts like a colour. Differences of 0, 3, 9 and 0 give 9, one differing pixel at
        // tolerance 8.
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a[i + c]) - int(r[i + c])));
        const bool off = worst > tolerance;
        result.differing += off ? 1 : 0;
        // Matching pixels keep a quarter of their brightness, so the red ones stand out.
        d[i] = off ? 255 : a[i] / 4;
        d[i + 1] = off ? 0 : a[i + 1] / 4;
        d[i + 2] = off ? 0 : a[i + 2] / 4;
        d[i + 3] = 255;
    }
    result.matched = result.differing <= maxDifferent;
    if (!result.matched) {
        actual.savePng(besideOutput(referencePath, ".actual.png"));
        diff.savePng(besideOutput(referencePath, ".diff.png"));
        result.message = std::to_string(result.differing) + " pixels differ from " + referencePath;
    }
    return result;
}

engine::Image grabFrame() {
    engine::Image frame;
    engine::Context::current().backend().readPixels(frame);
    return frame;
}

}  // namespace testing_support
