/*
 * Builds a zip archive in memory, XORs it with a key stream and puts bytes on disk. zipEntries
 * hands minizip a set of callbacks that all work on one MemoryWriter on its own stack, so the
 * archive never touches a file. encode chains zipEntries and scramble, while writeFile stands
 * apart and takes finished bytes. An empty vector means failure on the way through encode.
 */
#include "model/DataWriteUtil.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <zip.h>

#include "engine/base/Log.h"
#include "model/DataReadUtil.h"
#include "model/ScrambleTables.h"

namespace {

// A growable in-memory file for minizip's writer, which seeks back to patch
// the local headers.
struct MemoryWriter {
    std::vector<uint8_t> bytes;
    uint64_t pos = 0;
};

// The opaque pointer set in zipEntries is itself the stream, so the other callbacks can cast it
// back to MemoryWriter.
voidpf memOpen(voidpf opaque, const void*, int) { return opaque; }

uLong memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<MemoryWriter*>(stream);
    // A seek may leave pos beyond the end; the comparison keeps the unsigned subtraction from
    // wrapping. With 10 bytes and pos 7, a request for 8 copies 3.
    uint64_t left = m->pos < m->bytes.size() ? m->bytes.size() - m->pos : 0;
    uint64_t n = size < left ? size : left;
    if (n > 0) std::memcpy(buf, m->bytes.data() + m->pos, static_cast<size_t>(n));
    m->pos += n;
    return static_cast<uLong>(n);
}

uLong memWrite(voidpf, voidpf stream, const void* buf, uLong size) {
    auto* m = static_cast<MemoryWriter*>(stream);
    // Grows the buffer just when a write passes its end. With 100 bytes, writing 12 at pos 14
    // patches in place and leaves the size alone; writing 10 at pos 95 resizes to 105.
    if (m->pos + size > m->bytes.size()) m->bytes.resize(static_cast<size_t>(m->pos + size));
    if (size > 0) std::memcpy(m->bytes.data() + m->pos, buf, size);
    m->pos += size;
    return size;
}

ZPOS64_T memTell(voidpf, voidpf stream) { return static_cast<MemoryWriter*>(stream)->pos; }

long memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<MemoryWriter*>(stream);
    uint64_t base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
        case ZLIB_FILEFUNC_SEEK_CUR: base = m->pos; break;
        case ZLIB_FILEFUNC_SEEK_END: base = m->bytes.size(); break;
        default: return -1;
    }
    m->pos = base + offset;
    return 0;
}

// Nothing to free: zipEntries owns the writer and still reads its bytes after the close.
int memClose(voidpf, voidpf) { return 0; }
int memError(voidpf, voidpf) { return 0; }

}  // namespace

std::vector<uint8_t> DataWriteUtil::zipEntries(const std::vector<Entry>& entries) {
    MemoryWriter writer;
    zlib_filefunc64_def io;
    io.zopen64_file = memOpen;
    io.zread_file = memRead;
    io.zwrite_file = memWrite;
    io.ztell64_file = memTell;
    io.zseek64_file = memSeek;
    io.zclose_file = memClose;
    io.zerror_file = memError;
    io.opaque = &writer;

    zipFile zip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &io);
    if (!zip) return {};
    bool ok = true;
    for (const Entry& e : entries) {
        zip_fileinfo info;
        std::memset(&info, 0, sizeof(info));
        // A fixed date keeps the archive the same from build to build.
        info.tmz_date.tm_year = 2000;
        info.tmz_date.tm_mday = 1;
        if (zipOpenNewFileInZip(zip, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_COMPRESSION) != ZIP_OK) {
            ok = false;
            break;
        }
        if (!e.second.empty() &&
            zipWriteInFileInZip(zip, e.second.data(), static_cast<unsigned>(e.second.size())) != ZIP_OK) {
            ok = false;
        }
        if (zipCloseFileInZip(zip) != ZIP_OK) ok = false;
        if (!ok) break;
    }
    // Runs after a failed entry too, because it frees minizip's handle. It also writes the central
    // directory, so writer.bytes is complete only after it.
    if (zipClose(zip, nullptr) != ZIP_OK) ok = false;
    if (!ok) return {};
    return writer.bytes;
}

std::vector<uint8_t> DataWriteUtil::scramble(const std::string& path, const std::vector<uint8_t>& bytes, int type) {
    const unsigned seed = DataReadUtil::seedFromText(DataReadUtil::replaceNonDigits(path));
    std::vector<uint8_t> out(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // XOR undoes itself with the same key byte: 0x0F ^ 0x5A is 0x55, and 0x55 ^ 0x5A is 0x0F
        // again.
        out[i] = static_cast<uint8_t>(static_cast<uint8_t>(DataReadUtil::getKeyByIndex(seed, i, type)) ^ bytes[i]);
    }
    return out;
}

std::vector<uint8_t> DataWriteUtil::encode(const std::string& path, const std::string& text, int type) {
    std::vector<uint8_t> zipped = zipEntries({{"data.json", text}});
    // Even an empty text gives a zip with headers, so an empty result can only mean failure.
    if (zipped.empty()) return {};
    return scramble(path, zipped, type);
}

bool DataWriteUtil::writeFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::path p(file);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        engine::log("[DataWriteUtil] cannot write %s", file.c_str());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so its result counts. fclose stands
    // first so that it runs after a short write too.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) engine::log("[DataWriteUtil] cannot write %s", file.c_str());
    return ok;
}
