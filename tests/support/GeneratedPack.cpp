#include "tests/support/GeneratedPack.h"

#include <filesystem>
#include <system_error>

namespace testing_support {

std::string GeneratedPack::root() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::string();
    const std::filesystem::path pack = program.parent_path().parent_path() / "assets";
    if (!std::filesystem::exists(pack / "level" / "puzzle" / "1.dqv", ec)) return std::string();
    return pack.string();
}

bool GeneratedPack::hasArt() {
    const std::string pack = root();
    std::error_code ec;
    return !pack.empty() && std::filesystem::exists(std::filesystem::path(pack) / "images" / "bubbles.plist", ec);
}

}  // namespace testing_support
