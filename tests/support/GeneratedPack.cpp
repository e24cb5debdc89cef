/*
 * Finds the content pack from the place of the running program, not from the working directory,
 * and words the reason when a part of it is absent. The folder is looked up afresh on each call.
 */
#include "tests/support/GeneratedPack.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testing_support {

std::string GeneratedPack::root() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::string();
    // A program at build/tests/soak gives build/assets: one step up drops the file name, the next
    // the folder.
    const std::filesystem::path pack = program.parent_path().parent_path() / "assets";
    if (!std::filesystem::exists(pack / "level" / "puzzle" / "1.dqv", ec)) return std::string();
    return pack.string();
}

bool GeneratedPack::hasArt() {
    const std::string pack = root();
    std::error_code ec;
    return !pack.empty() && std::filesystem::exists(std::filesystem::path(pack) / "images" / "bubbles.plist", ec);
}

std::string GeneratedPack::missing(bool withArt) {
    if (root().empty()) return "the build has not generated its content pack";
    if (withArt && !hasArt()) return "the build has not drawn its art pack";
    return std::string();
}

bool GeneratedPack::requiredHere() {
    const char* ci = std::getenv("CI");
    // With CI unset, or set to another value, a missing pack is not treated as an error.
    if (!ci) return false;
    const std::string value(ci);
    return value == "true" || value == "1";
}

}  // namespace testing_support
