#pragma once
// Writing the pack's files: folders, bytes, WebP and PNG pictures.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/art/Canvas.h"

namespace art {

class Output {
public:
    explicit Output(std::string root);
    const std::string& root() const { return m_root; }
    std::string pathOf(const std::string& relative) const { return m_root + "/" + relative; }

    // Each returns false after one message on stderr; the run then fails.
    bool writeBytes(const std::string& relative, const std::vector<uint8_t>& bytes);
    bool writeText(const std::string& relative, const std::string& text);
    // Lossless keeps exact edges (sheets, icons); lossy suits the large
    // opaque backgrounds.
    bool writeWebp(const std::string& relative, Canvas& canvas, bool lossless, float quality = 90.f);
    bool writeWebpRgba(const std::string& relative, const std::vector<uint8_t>& rgba, int width, int height,
                       bool lossless, float quality);
    bool writePng(const std::string& relative, Canvas& canvas);
    // Baseline JPEG of the opaque picture (alpha is dropped), quality 0-100.
    bool writeJpeg(const std::string& relative, Canvas& canvas, int quality = 90);
    // A byte-for-byte copy of a file outside the pack (the shipped fonts).
    bool copyFile(const std::string& relative, const std::string& source);

    // Makes the folder of a file another library writes, and counts it.
    std::string prepare(const std::string& relative);
    int filesWritten() const { return m_files.load(); }
    // When set, every WebP picture is also written as PNG under this folder
    // (for looking at the art while working on it).
    void setPreviewFolder(std::string dir) { m_preview = std::move(dir); }

private:
    bool makeParent(const std::string& path);

    std::string m_root;
    std::string m_preview;
    std::atomic<int> m_files{0};  // the sounds are written on a thread of their own
};

}  // namespace art
