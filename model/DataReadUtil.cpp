#include "model/DataReadUtil.h"

#include <cstdio>
#include <cstring>

#include <unzip.h>
#include <zlib.h>

#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/ScrambleTables.h"

namespace {

// A read-only view of the descrambled buffer for minizip. Seeks outside the
// buffer fail, reads stop at its end.
struct MemoryReader {
    const uint8_t* data = nullptr;
    uint64_t size = 0;
    uint64_t pos = 0;
};

voidpf memOpen(voidpf opaque, const void*, int) { return opaque; }

uLong memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<MemoryReader*>(stream);
    uint64_t left = m->pos < m->size ? m->size - m->pos : 0;
    uint64_t n = size < left ? size : left;
    if (n > 0) std::memcpy(buf, m->data + m->pos, static_cast<size_t>(n));
    m->pos += n;
    return static_cast<uLong>(n);
}

uLong memWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T memTell(voidpf, voidpf stream) { return static_cast<MemoryReader*>(stream)->pos; }

// Like the file functions minizip is written for, a seek from the current
// position or the end takes the offset as signed: minizip steps back over
// fields it has read once (the Zip64 extra field).
long memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<MemoryReader*>(stream);
    if (origin == ZLIB_FILEFUNC_SEEK_SET) {
        if (offset > m->size) return -1;
        m->pos = offset;
        return 0;
    }
    uint64_t base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_CUR: base = m->pos; break;
        case ZLIB_FILEFUNC_SEEK_END: base = m->size; break;
        default: return -1;
    }
    // Two's complement: adding the offset modulo 2^64 is adding it signed.
    const uint64_t target = base + offset;
    const bool back = static_cast<int64_t>(offset) < 0;
    if (back ? target > base : (target < base || target > m->size)) return -1;
    m->pos = target;
    return 0;
}

int memClose(voidpf, voidpf) { return 0; }
int memError(voidpf, voidpf) { return 0; }

// The entry's uncompressed size. minizip leaves the Zip64 marker 0xFFFFFFFF
// when the classic field holds it and the compressed size does not; the size
// is then the first field of the Zip64 extra record.
ZPOS64_T entrySize(const unz_file_info64& info, const uint8_t* extra) {
    if (info.uncompressed_size != 0xFFFFFFFFu) return info.uncompressed_size;
    const std::size_t length = info.size_file_extra;
    for (std::size_t at = 0; at + 4 <= length;) {
        const unsigned id = extra[at] | extra[at + 1] << 8;
        const std::size_t size = extra[at + 2] | extra[at + 3] << 8;
        if (at + 4 + size > length) break;
        if (id == 0x0001 && size >= 8) {
            ZPOS64_T value = 0;
            for (int i = 7; i >= 0; --i) value = value << 8 | extra[at + 4 + static_cast<std::size_t>(i)];
            return value;
        }
        at += 4 + size;
    }
    return info.uncompressed_size;
}

// The line names the file, so a player's report says which one is broken.
std::string fail(const char* line, const std::string& path) {
    std::fprintf(stderr, "%s: %s\n", line, path.empty() ? "no such file" : path.c_str());
    std::fflush(stderr);
    return std::string();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string DataReadUtil::replaceNonDigits(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The cap counts the whole path, so real paths keep the whole name.
    std::size_t limit = path.size() < 4 ? path.size() : path.size() - 4;
    std::string digits;
    for (std::size_t i = start; i < path.size() && i - start < limit; ++i) {
        char c = path[i];
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    if (digits.empty()) digits = "0";
    return digits;
}

unsigned DataReadUtil::seedFromText(const std::string& seedText) {
    unsigned seed = 0;
    for (char c : seedText) {
        if (c < '0' || c > '9') continue;
        seed = (seed * 10u + static_cast<unsigned>(c - '0')) % ScrambleTables::TABLE_LENGTH;
    }
    return seed;
}

unsigned DataReadUtil::getIndex(unsigned seed, std::size_t i) {
    const unsigned n = ScrambleTables::TABLE_LENGTH;
    unsigned step = ScrambleTables::STEP % n;
    unsigned k = static_cast<unsigned>(i % n);
    return (seed % n + step * k) % n;
}

char DataReadUtil::getKeyByIndex(unsigned seed, std::size_t i, int type) {
    return ScrambleTables::table(type)[getIndex(seed, i)];
}

std::string DataReadUtil::decrypt(const std::string& path, const uint8_t* data, std::size_t length, int type) {
    std::string out = replaceNonDigits(path);
    if (!data || length == 0) return out;
    const unsigned seed = seedFromText(out);
    // The key repeats every 40 bytes: lay one period out, then combine the
    // bytes a period at a time.
    const std::size_t n = ScrambleTables::TABLE_LENGTH;
    uint8_t key[ScrambleTables::TABLE_LENGTH];
    for (std::size_t i = 0; i < n; ++i) key[i] = static_cast<uint8_t>(getKeyByIndex(seed, i, type));
    const std::size_t prefix = out.size();
    out.resize(prefix + length);
    auto* dst = reinterpret_cast<uint8_t*>(&out[prefix]);
    std::size_t i = 0;
    for (; i + n <= length; i += n) {
        for (std::size_t k = 0; k < n; ++k) dst[i + k] = static_cast<uint8_t>(data[i + k] ^ key[k]);
    }
    for (std::size_t k = 0; i + k < length; ++k) dst[i + k] = static_cast<uint8_t>(data[i + k] ^ key[k]);
    return out;
}

std::string DataReadUtil::decrypt(const std::string& path, const std::vector<uint8_t>& data, int type) {
    return decrypt(path, data.data(), data.size(), type);
}

void DataReadUtil::trim(std::string& text) {
    std::size_t b = 0;
    while (b < text.size() && isBlank(text[b])) ++b;
    std::size_t e = text.size();
    while (e > b && isBlank(text[e - 1])) --e;
    text = text.substr(b, e - b);
}

std::string DataReadUtil::readDataForPath(const std::string& path, int type) {
    return readData(path, engine::Context::current().files().readData(path), type);
}

std::string DataReadUtil::readData(const std::string& path, const std::vector<uint8_t>& data, int type) {
    const std::string buffer = decrypt(path, data, type);

    // The archive starts after the seed text. Handing minizip only its own
    // bytes keeps every offset counting from the archive's start, which
    // Zip64 records need (minizip allows for leading bytes only in the
    // classic records). minizip never finds an end record at position 0,
    // so an archive that is nothing but that record is opened with the seed
    // text still in front.
    const std::size_t seedLength = replaceNonDigits(path).size();
    MemoryReader reader;
    zlib_filefunc64_def io;
    io.zopen64_file = memOpen;
    io.zread_file = memRead;
    io.zwrite_file = memWrite;
    io.ztell64_file = memTell;
    io.zseek64_file = memSeek;
    io.zclose_file = memClose;
    io.zerror_file = memError;
    io.opaque = &reader;
    unzFile zip = nullptr;
    for (std::size_t skip : {seedLength, std::size_t{0}}) {
        reader.data = reinterpret_cast<const uint8_t*>(buffer.data()) + skip;
        reader.size = buffer.size() - skip;
        reader.pos = 0;
        zip = unzOpen2_64("memory", &io);
        if (zip) break;
    }
    if (!zip) return fail("Cannot open zip file", path);

    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        unzClose(zip);
        return fail("Cannot read file global info", path);
    }

    std::string text;
    char chunk[4096];
    std::vector<uint8_t> extra(0xFFFF);
    for (ZPOS64_T entry = 0; entry < global.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(zip) != UNZ_OK) {
            unzClose(zip);
            return fail("Cannot read file info", path);
        }
        char name[256];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), extra.data(), static_cast<uLong>(extra.size()),
                                    nullptr, 0) != UNZ_OK) {
            unzClose(zip);
            return fail("Cannot read file info", path);
        }
        const ZPOS64_T recordedSize = entrySize(info, extra.data());
        if (unzOpenCurrentFile(zip) != UNZ_OK) {
            unzClose(zip);
            return fail("Cannot open current file in zip", path);
        }
        int got = 0;
        ZPOS64_T entryBytes = 0;
        uLong crc = crc32(0L, Z_NULL, 0);
        while ((got = unzReadCurrentFile(zip, chunk, sizeof(chunk))) > 0) {
            entryBytes += static_cast<ZPOS64_T>(got);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk), static_cast<uInt>(got));
            if (text.size() + static_cast<std::size_t>(got) > MAX_TEXT) {
                unzCloseCurrentFile(zip);
                unzClose(zip);
                return fail("Zip entry too large", path);
            }
            text.append(chunk, static_cast<std::size_t>(got));
        }
        // A broken entry is a broken file: half a document is no document.
        // minizip tests the checksum only when the recorded size was read
        // to the end, so the size and checksum are tested here.
        int closed = unzCloseCurrentFile(zip);
        if (got < 0 || closed != UNZ_OK || entryBytes != recordedSize || crc != info.crc) {
            unzClose(zip);
            return fail("Cannot read file in zip", path);
        }
        if (text.size() > 300) break;
    }
    unzClose(zip);
    return text;
}
