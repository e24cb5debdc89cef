/*
 * Enciphers or deciphers a byte buffer with DES, one 8-byte block at a time. The buffer routine
 * works out the sizes, builds the key schedules once per call and sends each block through
 * runPasses to the 16-round block function, which runs the S-box step in every round. Bit
 * permutations share one table-driven routine that sets bits but does not clear them, so its
 * callers zero the destination first. No state outlives a call: schedules, halves and chaining
 * block are locals.
 */
#include "core/KqwDes.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// The standard's tables are numbered from 1; ours from 0.
template <size_t N>
constexpr std::array<uint8_t, N> lessOne(const uint8_t (&table)[N]) {
    // Entries must be at least 1: a 0 would wrap to 255 and point 31 bytes into the source.
    std::array<uint8_t, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = static_cast<uint8_t>(table[i] - 1);
    return out;
}

// The multiples of 8 are absent, so the lowest bit of each key byte has no effect: keys that
// differ just there give the same schedule.
constexpr uint8_t kPc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                              35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                              46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kPc2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                              26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                              51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kIp[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                             62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                             57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                             61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kIpInverse[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
constexpr uint8_t kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                            12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                            22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
constexpr uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                            2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr auto PC1 = lessOne(kPc1);
constexpr auto PC2 = lessOne(kPc2);
constexpr auto IP = lessOne(kIp);
constexpr auto IP_INVERSE = lessOne(kIpInverse);
constexpr auto E = lessOne(kE);
constexpr auto P = lessOne(kP);

// Each box is four rows of 16 laid end to end, read at row * 16 + column. The line breaks here do
// not fall on row ends, so count entries, not lines.
constexpr uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7, 0, 15, 7,  4,  14, 2,  13, 1,  10, 6, 12, 11,
     9,  5,  3,  8, 4,  1,  14, 8,  13, 6,  2,  11, 15, 12, 9, 7, 3, 10, 5,  0,  15, 12, 8,  2,  4,  9, 1,  7,
     5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10, 3,  13, 4,  7,  15, 2,  8,  14, 12, 0, 1, 10,
     6,  9,  11, 5,  0,  14, 7,  11, 10, 4, 13, 1,  5,  8, 12, 6,  9,  3,  2,  15, 13, 8,  10, 1,  3,  15, 4, 2,
     11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8, 13, 7,  0,  9,  3,  4, 6, 10, 2,  8,  5, 14,
     12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1,  2,  12, 5,  10, 14, 7, 1, 10, 13, 0,  6,  9, 8,
     7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2,  8, 5,  11, 12, 4,  15, 13, 8,  11, 5,  6, 15, 0,  3,  4,  7, 2, 12,
     1,  10, 14, 9,  10, 6,  9,  0,  12, 11, 7, 13, 15, 1,  3,  14, 5,  2,  8,  4, 3, 15, 0,  6,  10, 1, 13,
     8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9,  14, 11, 2,  12, 4,  7,  13, 1, 5, 0, 15, 10,
     3,  9,  8,  6,  4,  2,  1,  11, 10, 13, 7,  8,  15, 9, 12, 5,  6,  3,  0,  14, 11, 8,  12, 7, 1, 14, 2,
     13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11, 10, 15, 4,  2,  7, 12, 9, 5, 6, 1,  13, 14,
     0,  11, 3,  8,  9, 14, 15, 5,  2,  8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6, 4, 3,  2, 12, 9, 5, 15,
     10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5, 10, 6,  1, 13, 0,  11, 7,  4,  9, 1, 10, 14, 3, 5, 12,
     2,  15, 8,  6,  1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6, 8,  0,  5,  9,  2, 6,  11, 13, 8, 1, 4,  10,
     7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9, 3,  14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,  7,  4,  12, 5, 6, 11,
     0,  14, 9,  2, 7,  11, 4,  1,  9,  12, 14, 2, 0,  6,  10, 13, 15, 3,  5,  8, 2, 1,  14, 7,  4,  10, 8,
     13, 15, 12, 9,  0,  3,  5,  6,  11},
};

// The steps add up to 28, the width of a half, so after round 16 both halves are back where they
// began.
constexpr int kRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Bit 10, for instance, lies in byte 1 and is shifted down by 7 - 2 = 5.
bool bitAt(const uint8_t* buffer, int bit) { return (buffer[bit >> 3] >> (7 - (bit & 7))) & 1; }

void setBit(uint8_t* buffer, int bit) { buffer[bit >> 3] |= static_cast<uint8_t>(0x80u >> (bit & 7)); }

template <size_t N>
void mapBits(const std::array<uint8_t, N>& table, const uint8_t* source, uint8_t* destination) {
    KqwMapTrueBits(table.data(), static_cast<int>(N), source, destination);
}

// v must fit in 28 bits. The right shift brings back at the bottom what the mask cuts off at the
// top: 0x08000000 rotated by 1 gives 1.
uint32_t rotate28(uint32_t v, int by) { return ((v << by) | (v >> (28 - by))) & 0x0FFFFFFFu; }

using Block = std::array<uint8_t, 8>;

void xorInto(Block& block, const uint8_t* other) {
    for (size_t i = 0; i < 8; ++i) block[i] ^= other[i];
}

// The pass sequence: key 1 in the asked direction, key 2 the other way,
// key 1 again.
Block runPasses(const Block& in, const uint8_t* keys1, const uint8_t* keys2, int encrypt, int passes) {
    Block current = in;
    for (int k = 0; k < passes; ++k) {
        const bool even = (k % 2) == 0;
        // Three enciphering passes run encipher, decipher, encipher; deciphering mirrors each step
        // and so undoes them from the last backwards. If both keys are equal, two neighbouring
        // passes cancel and one remains. keys2 is not read when passes is 1.
        const int direction = even ? (encrypt ? 1 : 0) : (encrypt ? 0 : 1);
        Block next{};
        KqwEncode64Bits(current.data(), next.data(), even ? keys1 : keys2, direction);
        current = next;
    }
    return current;
}

}  // namespace

// source and destination must not overlap, since bits are written while later ones are still to be
// read. The table decides how far source is read, so the caller must supply enough bytes.
void KqwMapTrueBits(const uint8_t* table, int count, const uint8_t* source, uint8_t* destination) {
    if (!table || !source || !destination || count < 0 || count > 255) return;
    for (int i = 0; i < count; ++i) {
        if (bitAt(source, table[i])) setBit(destination, i);
    }
}

void KqwCreateKeyPlus(const uint8_t* key, uint8_t* out) {
    std::memset(out, 0, 7);
    mapBits(PC1, key, out);
}

void KqwCreateInitialPermutation(const uint8_t* block, uint8_t* out) {
    std::memset(out, 0, 8);
    mapBits(IP, block, out);
}

// Splits the 56 chosen key bits into two 28-bit halves, rotates them further each round and picks
// 48 bits of the joined halves. roundKeys must not overlap key, which is read after the clearing.
void KqwCreateSubKeys(const uint8_t* key, uint8_t* roundKeys) {
    std::memset(roundKeys, 0, 96);
    uint8_t keyPlus[7];
    KqwCreateKeyPlus(key, keyPlus);
    uint64_t bits56 = 0;
    for (int i = 0; i < 7; ++i) bits56 = (bits56 << 8) | keyPlus[i];
    uint32_t c = static_cast<uint32_t>(bits56 >> 28) & 0x0FFFFFFFu;
    uint32_t d = static_cast<uint32_t>(bits56) & 0x0FFFFFFFu;
    for (int round = 0; round < 16; ++round) {
        // Each rotation builds on the round before, so the keys are made in order, for deciphering
        // too; the block function then takes them from the end.
        c = rotate28(c, kRotations[round]);
        d = rotate28(d, kRotations[round]);
        const uint64_t cd = (static_cast<uint64_t>(c) << 28) | d;
        uint8_t cdBytes[7];
        // Highest byte first, with shifts from 48 down to 0, because bitAt counts from the top of
        // byte 0.
        for (int i = 0; i < 7; ++i) cdBytes[i] = static_cast<uint8_t>(cd >> (8 * (6 - i)));
        mapBits(PC2, cdBytes, roundKeys + 6 * round);
    }
}

int KqwGetSBoxNibble(uint8_t sixBits, int box) {
    if (box < 0 || box > 7) return 0;
    // For 27, binary 011011, the outer bits 0 and 1 give row 1 and the middle bits 1101 give
    // column 13; box 0 holds 5 there. Bits 6 and 7 are ignored.
    const int row = ((sixBits >> 4) & 0x2) | (sixBits & 0x1);
    const int column = (sixBits >> 1) & 0xF;
    return kSBoxes[box][row * 16 + column];
}

void KqwMapThroughSBox(const uint8_t* right, const uint8_t* roundKey, uint8_t* out) {
    uint8_t expanded[6] = {};
    mapBits(E, right, expanded);
    uint64_t bits48 = 0;
    for (int i = 0; i < 6; ++i) bits48 = (bits48 << 8) | static_cast<uint8_t>(expanded[i] ^ roundKey[i]);
    uint32_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // Box 0 takes the top six bits (shift 42), box 7 the lowest (shift 0). Later nibbles push
        // earlier ones left, so box 0 ends up in the top four bits.
        const uint8_t six = static_cast<uint8_t>((bits48 >> (42 - 6 * box)) & 0x3F);
        substituted = (substituted << 4) | static_cast<uint32_t>(KqwGetSBoxNibble(six, box));
    }
    const uint8_t sBytes[4] = {static_cast<uint8_t>(substituted >> 24), static_cast<uint8_t>(substituted >> 16),
                               static_cast<uint8_t>(substituted >> 8), static_cast<uint8_t>(substituted)};
    // Both inputs have been used by now, so out may share memory with them.
    std::memset(out, 0, 4);
    mapBits(P, sBytes, out);
}

void KqwEncode64Bits(const uint8_t* in, uint8_t* out, const uint8_t* roundKeys, int encrypt) {
    uint8_t permuted[8];
    KqwCreateInitialPermutation(in, permuted);
    uint8_t left[4], right[4];
    std::memcpy(left, permuted, 4);
    std::memcpy(right, permuted + 4, 4);
    for (int round = 0; round < 16; ++round) {
        const int k = encrypt ? round : 15 - round;
        uint8_t f[4];
        KqwMapThroughSBox(right, roundKeys + 6 * k, f);
        uint8_t nextRight[4];
        // The old left half must be used before right is copied over it.
        for (int i = 0; i < 4; ++i) nextRight[i] = static_cast<uint8_t>(left[i] ^ f[i]);
        std::memcpy(left, right, 4);
        std::memcpy(right, nextRight, 4);
    }
    uint8_t preOutput[8];
    // The halves go out exchanged, right first. This lets the same routine undo itself when the
    // round keys come in reverse order.
    std::memcpy(preOutput, right, 4);
    std::memcpy(preOutput + 4, left, 4);
    uint8_t result[8] = {};
    mapBits(IP_INVERSE, preOutput, result);
    // Written last from a local, so in and out may be the same block.
    std::memcpy(out, result, 8);
}

// A null out, with otherwise usable arguments, returns 0 and reports the needed size, so a caller
// can ask first and allocate next. Enciphering with CBC writes 8 bytes ahead of what it has read,
// so in and out must not be the same buffer there.
int KqwDoDES2(const uint8_t* in, uint64_t inLength, const uint8_t* key1, const uint8_t* key2, uint8_t* out,
              uint64_t* outLength, int encrypt, int pad, int passes, int cbc) {
    if (!outLength) return 0;
    // Two passes would be encipher-then-decipher, and none no cipher at all.
    // The limit on the length keeps the padded size within 64 bits.
    if ((passes != 1 && passes != 3) || inLength > UINT64_MAX - 16 || (!encrypt && cbc && inLength < 8)) {
        *outLength = 0;
        return 0;
    }
    uint64_t processed = 0;
    uint64_t resultLength = 0;
    if (encrypt) {
        // 13 bytes become 16 with or without pad, as a partial block is filled in both cases; 16
        // bytes become 24 with pad and stay 16 without.
        processed = (inLength + ((pad || inLength % 8 != 0) ? 8 : 0)) / 8 * 8;
        resultLength = processed + (cbc ? 8 : 0);
    } else {
        // Trailing bytes short of a block are ignored: 20 bytes without CBC give 16. The length
        // check above keeps the CBC subtraction from wrapping.
        processed = (inLength - (cbc ? 8 : 0)) / 8 * 8;
        resultLength = processed;
    }
    // Saved before the overwrite, because the same variable brings the capacity in and takes the
    // needed length out.
    const uint64_t capacity = *outLength;
    *outLength = resultLength;
    if (!in || !out || capacity < resultLength || !key1 || (passes >= 2 && !key2)) return 0;

    uint8_t keys1[96];
    uint8_t keys2[96] = {};
    KqwCreateSubKeys(key1, keys1);
    if (passes >= 2) KqwCreateSubKeys(key2, keys2);

    const uint8_t* input = in;
    uint64_t inputLeft = inLength;
    uint8_t* output = out;
    Block previous{};
    if (cbc) {
        if (encrypt) {
            Block chain{};
            // The enciphered form of this random block is both written out and chained from, so
            // deciphering can take the first 8 bytes as they stand.
            arc4random_buf(chain.data(), chain.size());
            previous = runPasses(chain, keys1, keys2, encrypt, passes);
            std::memcpy(output, previous.data(), 8);
            output += 8;
        } else {
            std::memcpy(previous.data(), input, 8);
            input += 8;
            inputLeft -= 8;
        }
    }

    for (uint64_t offset = 0; offset < processed; offset += 8) {
        Block block{};
        if (inputLeft >= 8) {
            std::memcpy(block.data(), input, 8);
            input += 8;
            inputLeft -= 8;
        } else {
            // Reached when enciphering, since deciphering counts whole blocks. Of 13 bytes, the
            // second block gets the last five and then three bytes of 3; for 16 bytes with pad,
            // remaining is 0 and a third block is eight 8s.
            const size_t remaining = static_cast<size_t>(inputLeft);
            std::memcpy(block.data(), input, remaining);
            std::memset(block.data() + remaining, static_cast<int>(8 - remaining), 8 - remaining);
            input += remaining;
            inputLeft = 0;
        }
        const Block inputBlock = block;
        if (cbc && encrypt) xorInto(block, previous.data());
        Block result = runPasses(block, keys1, keys2, encrypt, passes);
        if (cbc) {
            if (encrypt) {
                previous = result;
            } else {
                xorInto(result, previous.data());
                // The next block is chained to this block's cipher text, not to the plain text
                // just produced.
                previous = inputBlock;
            }
        }
        std::memcpy(output, result.data(), 8);
        output += 8;
    }

    if (!encrypt && pad && resultLength >= 8) {
        const uint8_t last = out[resultLength - 1];
        if (last >= 1 && last <= 8) {
            bool valid = true;
            // Starts at 2 because last itself is the first byte from the end. An ending of 3, 3, 3
            // shortens the length by 3, while 1, 3, 3 keeps the full length and still returns 1.
            // The padding bytes stay in out, so its capacity must include them.
            for (uint64_t i = 2; i <= last; ++i) valid = valid && out[resultLength - i] == last;
            if (valid) *outLength = resultLength - last;
        }
    }
    return 1;
}

int KqwDoDES(const uint8_t* in, uint64_t inLength, const uint8_t* key1, const uint8_t* key2, uint8_t* out,
             uint64_t* outLength, int encrypt, int pad, int passes) {
    // With cbc at 0 there is no leading block: input and output blocks match one to one.
    return KqwDoDES2(in, inLength, key1, key2, out, outLength, encrypt, pad, passes, 0);
}
