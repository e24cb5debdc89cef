/*
 * Encodes pictures and puts them, along with text and copied files, under one root folder, making
 * parent folders as needed. WebP, JPEG, text and copies all end in writeBytes, while PNG files are
 * written by Cairo directly. The file counter rises after a successful write, except in prepare,
 * which counts a path as it hands it out. WebP output can also leave a PNG preview in a separate
 * folder.
 */
#include "tools/content/art/Output.h"

#include <webp/encode.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

namespace art {

Output::Output(std::string root) : m_root(std::move(root)) {}

bool Output::makeParent(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing. A folder that
    // already exists is no error, so this can run before every write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "kesh_art: cannot make the folder for %s: %s\n", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

std::string Output::prepare(const std::string& relative) {
    const std::string path = pathOf(relative);
    makeParent(path);
    ++m_files;
    return path;
}

bool Output::writeBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
    const std::string path = pathOf(relative);
    if (!makeParent(path)) return false;
    // An existing file of the same name is replaced, not appended to.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "kesh_art: cannot write %s\n", path.c_str());
        return false;
    }
    ++m_files;
    return true;
}

bool Output::writeText(const std::string& relative, const std::string& text) {
    return writeBytes(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Output::writeWebpRgba(const std::string& relative, const std::vector<uint8_t>& rgba, int width, int height,
                           bool lossless, float quality) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return false;
    config.lossless = lossless ? 1 : 0;
    // Fast settings: the pack is rebuilt with the game, so encoding time
    // matters more than the last few per cent of size. (For lossless
    // pictures quality is the effort spent.)
    config.quality = lossless ? 10.f : quality;
    config.method = lossless ? 0 : 2;
    // The colours under transparent pixels are already bled outwards; keep them.
    config.exact = 1;
    // Has to be set before the import, which would otherwise convert the pixels to YUV; lossless
    // coding needs them as ARGB.
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    if (!WebPPictureImportRGBA(&picture, rgba.data(), width * 4)) {
        std::fprintf(stderr, "kesh_art: cannot import %s for WebP\n", relative.c_str());
        return false;
    }
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // The result is held in ok so that the writer and the picture are released on success and
    // failure alike. The encoded bytes are copied out first, because clearing the writer frees its
    // memory.
    const bool ok = WebPEncode(&config, &picture) != 0;
    std::vector<uint8_t> bytes;
    if (ok) bytes.assign(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&picture);
    if (!ok) {
        std::fprintf(stderr, "kesh_art: WebP encoding of %s failed\n", relative.c_str());
        return false;
    }
    return writeBytes(relative, bytes);
}

bool Output::writeWebp(const std::string& relative, Canvas& canvas, bool lossless, float quality) {
    // The preview folder is flat: "ui/a.webp" becomes "ui_a.webp.png". The preview has no effect
    // on the return value, which comes from the WebP file alone.
    if (!m_preview.empty()) {
        std::string flat = relative;
        for (char& c : flat)
            if (c == '/') c = '_';
        const std::string path = m_preview + "/" + flat + ".png";
        if (makeParent(path)) {
            canvas.flush();
            cairo_surface_write_to_png(canvas.surface(), path.c_str());
        }
    }
    return writeWebpRgba(relative, canvas.toRgba(), canvas.width(), canvas.height(), lossless, quality);
}

bool Output::writePng(const std::string& relative, Canvas& canvas) {
    const std::string path = pathOf(relative);
    if (!makeParent(path)) return false;
    canvas.flush();
    if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "kesh_art: cannot write %s\n", path.c_str());
        return false;
    }
    ++m_files;
    return true;
}

bool Output::writeJpeg(const std::string& relative, Canvas& canvas, int quality) {
    const std::vector<uint8_t> rgba = canvas.toRgba(0);
    const int w = canvas.width(), h = canvas.height();
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // Drops the alpha byte, since the JPEG rows hold three bytes per pixel: pixel 2 moves from
    // bytes 8 to 10 into bytes 6 to 8.
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h); i < n; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba[i * 4 + c];

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // With mem null and size 0, libjpeg allocates the output buffer itself and enlarges it as
    // needed. The buffer is then ours to release with free, after the copy below.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set earlier. They also reset the
    // quantisation tables, so the quality has to be set afterwards.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg advances next_scanline itself as it takes each row, which is what ends the loop.
        // At width 100, row 2 starts at byte 600.
        JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.next_scanline) * static_cast<size_t>(w) * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Writes out the remaining data; mem and size hold their final values only after this call.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> bytes(mem, mem + size);
    std::free(mem);
    return writeBytes(relative, bytes);
}

bool Output::copyFile(const std::string& relative, const std::string& source) {
    std::ifstream in(source, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) bytes.clear();
    // A source that did not open and one with no content both arrive here as zero bytes, so an
    // empty file is refused rather than copied.
    if (bytes.empty()) {
        std::fprintf(stderr, "kesh_art: cannot read %s\n", source.c_str());
        return false;
    }
    return writeBytes(relative, bytes);
}

}  // namespace art
