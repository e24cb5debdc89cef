/*
 * Tests the DES routines from single steps up to whole buffers: key schedule, bit mapping and
 * S-boxes first, then one block, then KqwDoDES2 with its padding, chaining and triple modes. Known
 * answers pin the block cipher, and later tests use that block routine to work out what the buffer
 * routine should produce. Keys and blocks are written as hex text and converted by small helpers.
 * Most buffer tests go through run, which supplies an ample output buffer and cuts it to the
 * reported length; the failure test calls the routine directly, because it needs control of the
 * length and the pointers.
 */
#include "core/KqwDes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads two digits per byte. An odd last digit is dropped by the loop bound, and std::stoi throws
// if a pair does not start with a hex digit.
Bytes hex(const std::string& text) {
    Bytes out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

// Writes the high nibble first and in upper case, so the expected strings in the tests must be
// upper case as well.
std::string toHex(const uint8_t* data, size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xF];
    }
    return out;
}

std::string toHex(const Bytes& b) { return toHex(b.data(), b.size()); }

std::string encryptBlock(const std::string& key, const std::string& plain) {
    // Sixteen round keys of 6 bytes each, 48 bits per round, make the 96 bytes.
    uint8_t roundKeys[96];
    // The temporary vector lives until the end of the full expression, so its data pointer stays
    // valid for the whole call but must not be kept.
    KqwCreateSubKeys(hex(key).data(), roundKeys);
    uint8_t out[8];
    KqwEncode64Bits(hex(plain).data(), out, roundKeys, 1);
    return toHex(out, 8);
}

std::string decryptBlock(const std::string& key, const std::string& cipher) {
    uint8_t roundKeys[96];
    KqwCreateSubKeys(hex(key).data(), roundKeys);
    uint8_t out[8];
    // Decryption takes the same round keys in the same layout; the last argument, 0 instead of 1,
    // is the sole difference from encryptBlock.
    KqwEncode64Bits(hex(cipher).data(), out, roundKeys, 0);
    return toHex(out, 8);
}

// Runs the buffer routine with room to spare; the result is cut to its length.
int run(const Bytes& in, const Bytes& key1, const Bytes& key2, Bytes& out, int encrypt, int pad, int passes, int cbc) {
    // Goes in as the capacity of out and comes back as the length of the result. At most a padding
    // block and a chaining block are added, 16 bytes, so 64 to spare is plenty.
    uint64_t length = in.size() + 64;
    out.assign(static_cast<size_t>(length), 0xEE);
    static const uint8_t nothing = 0;  // an empty buffer still has an address
    // data() of an empty vector may be null, and a null input is refused, so an empty message
    // needs a real address to be accepted.
    const int ok = KqwDoDES2(in.empty() ? &nothing : in.data(), in.size(), key1.data(), key2.data(), out.data(),
                             &length, encrypt, pad, passes, cbc);
    out.resize(static_cast<size_t>(length));
    return ok;
}

TEST(DesTest, KnownAnswerBlocks) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        // The variable-plaintext table: one bit set under the all-parity key.
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
        {"0101010101010101", "2000000000000000", "2E8653104F3834EA"},
        {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
        // The variable-key table.
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
    };
    // Each row is run both ways, so a fault that encryption and decryption share still shows up
    // against the fixed cipher text.
    for (const Case& c : cases) {
        EXPECT_EQ(encryptBlock(c.key, c.plain), c.cipher) << c.key << " " << c.plain;
        EXPECT_EQ(decryptBlock(c.key, c.cipher), c.plain) << c.key << " " << c.cipher;
    }
}

TEST(DesTest, KeyScheduleAndPermutationSteps) {
    const Bytes key = hex("133457799BBCDFF1");
    uint8_t keyPlus[7];
    KqwCreateKeyPlus(key.data(), keyPlus);
    // The key loses its 8 parity bits here, so 56 bits remain, which is 7 bytes.
    EXPECT_EQ(toHex(keyPlus, 7), "F0CCAAF556678F");
    uint8_t roundKeys[96];
    KqwCreateSubKeys(key.data(), roundKeys);
    EXPECT_EQ(toHex(roundKeys, 6), "1B02EFFC7072");
    // The last round key starts at byte 15 * 6 = 90.
    EXPECT_EQ(toHex(roundKeys + 90, 6), "CB3D8B0E17F5");
    uint8_t permuted[8];
    KqwCreateInitialPermutation(hex("0123456789ABCDEF").data(), permuted);
    EXPECT_EQ(toHex(permuted, 8), "CC00CCFFF0AAF0AA");
}

TEST(DesTest, EverySBoxRowIsAPermutation) {
    for (int box = 0; box < 8; ++box) {
        for (int row = 0; row < 4; ++row) {
            unsigned seen = 0;
            for (int column = 0; column < 16; ++column) {
                // The outer two of the six bits choose the row and the middle four the column. Row
                // 3, column 5 gives 32 | 10 | 1 = 43, binary 101011.
                const uint8_t six = static_cast<uint8_t>(((row & 2) << 4) | (column << 1) | (row & 1));
                // Each nibble sets its own bit, so 16 different values fill all 16 bits; a value
                // that came twice would leave a gap in 0xFFFF.
                seen |= 1u << KqwGetSBoxNibble(six, box);
            }
            EXPECT_EQ(seen, 0xFFFFu) << "box " << box << " row " << row;
        }
    }
    EXPECT_EQ(KqwGetSBoxNibble(0, 0), 14);
    // Boxes count from 0 to 7, so 8 is out of range and yields 0.
    EXPECT_EQ(KqwGetSBoxNibble(0, 8), 0);
}

TEST(DesTest, MapTrueBitsSetsOnlyAndRefusesLongTables) {
    // Entry i names the source bit copied to destination bit i, with bit 0 the highest of the
    // first byte. Here destination bit 0 takes source bit 7, which is set, giving 0x80; entries 0
    // and 15 point at clear bits.
    const uint8_t table[3] = {7, 0, 15};
    const uint8_t source[2] = {0x01, 0x00};  // only bit 7 set
    uint8_t destination[1] = {0x01};
    KqwMapTrueBits(table, 3, source, destination);
    EXPECT_EQ(destination[0], 0x81);  // bit 0 set, the old bit 7 left as it was

    std::vector<uint8_t> longTable(300, 0);
    const uint8_t allSet[1] = {0xFF};
    // 300 bits would need 38 bytes, so 40 hold them even if the table were not refused.
    std::vector<uint8_t> untouched(40, 0);
    KqwMapTrueBits(longTable.data(), 300, allSet, untouched.data());
    EXPECT_EQ(untouched, std::vector<uint8_t>(40, 0));
}

TEST(DesTest, StandardEcbAndCbcExamples) {
    const Bytes key = hex("0123456789ABCDEF");
    const std::string text = "Now is the time for all ";
    // The text is 24 bytes, three full blocks, so without padding the cipher text has the same
    // length.
    const Bytes plain(text.begin(), text.end());
    Bytes out;
    ASSERT_EQ(run(plain, key, key, out, 1, 0, 1, 0), 1);
    EXPECT_EQ(toHex(out), "3FA40E8A984D48156A271787AB8883F9893D51EC4B563B53");

    // Chained: the chaining block travels in front of the cipher text.
    Bytes chained = hex("1234567890ABCDEF");
    const Bytes cipher = hex("E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6");
    chained.insert(chained.end(), cipher.begin(), cipher.end());
    // 32 bytes go in and 24 come out, as the leading chaining block is used up and not returned.
    ASSERT_EQ(run(chained, key, key, out, 0, 0, 1, 1), 1);
    EXPECT_EQ(std::string(out.begin(), out.end()), text);
}

TEST(DesTest, ResultLengths) {
    const Bytes key = hex("133457799BBCDFF1");
    struct Case {
        size_t in;
        int encrypt, pad, cbc;
        size_t out;
    };
    // Encrypting with pad rounds up and gives a full block an extra one, 16 to 24; without pad a
    // partial block is still filled, 10 to 16. Chaining adds 8 in front, so 16 padded becomes 32.
    // Decrypting ignores a trailing partial block, 17 to 16, and drops the chaining block, 24 to
    // 16.
    const Case cases[] = {
        {16, 1, 1, 0, 24}, {16, 1, 0, 0, 16}, {10, 1, 0, 0, 16}, {10, 1, 1, 0, 16}, {0, 1, 1, 0, 8},
        {0, 1, 0, 0, 0},   {16, 1, 1, 1, 32}, {10, 1, 0, 1, 24}, {17, 0, 0, 0, 16}, {24, 0, 0, 1, 16},
        {8, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Bytes out;
        EXPECT_EQ(run(Bytes(c.in, 0x41), key, key, out, c.encrypt, c.pad, 1, c.cbc), 1);
        EXPECT_EQ(out.size(), c.out) << c.in << " enc " << c.encrypt << " pad " << c.pad << " cbc " << c.cbc;
    }
}

TEST(DesTest, PaddingBlocksHoldTheirLength) {
    const Bytes key = hex("133457799BBCDFF1");
    uint8_t roundKeys[96];
    KqwCreateSubKeys(key.data(), roundKeys);
    auto block = [&](const Bytes& b) {
        uint8_t out[8];
        KqwEncode64Bits(b.data(), out, roundKeys, 1);
        return toHex(out, 8);
    };
    Bytes in(16);
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(i + 1);
    Bytes out;
    run(in, key, key, out, 1, 1, 1, 0);
    // The message fills two blocks, so the padding is a third one of eight 8s. Each byte is two
    // digits, hence it starts at digit 32.
    EXPECT_EQ(toHex(out).substr(32), block(Bytes(8, 8)));

    const Bytes ten(in.begin(), in.begin() + 10);
    run(ten, key, key, out, 1, 0, 1, 0);
    // Two bytes of data are left for the second block, so the filler is six bytes of value 6, even
    // with pad 0.
    EXPECT_EQ(toHex(out).substr(16), block({9, 10, 6, 6, 6, 6, 6, 6}));
}

TEST(DesTest, DecryptingStripsOnlyValidPadding) {
    const Bytes key = hex("133457799BBCDFF1");
    struct Case {
        Bytes lastBlock;
        size_t length;
    };
    // The last byte gives the count, which must be 1 to 8 and repeated that many times. The row
    // ending 2, 3, 3 claims three bytes but the third from the end is 2, so all 16 are kept.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 1}, 15}, {{1, 2, 3, 4, 5, 3, 3, 3}, 13}, {{8, 8, 8, 8, 8, 8, 8, 8}, 8},
        {{1, 2, 3, 4, 5, 6, 7, 9}, 16}, {{1, 2, 3, 4, 5, 2, 3, 3}, 16}, {{1, 2, 3, 4, 5, 6, 7, 0}, 16},
    };
    for (const Case& c : cases) {
        Bytes plain(8, 0x55);
        plain.insert(plain.end(), c.lastBlock.begin(), c.lastBlock.end());
        Bytes cipher, back;
        run(plain, key, key, cipher, 1, 0, 1, 0);
        // Invalid padding is not an error: the call still returns 1 and leaves the data whole.
        ASSERT_EQ(run(cipher, key, key, back, 0, 1, 1, 0), 1);
        EXPECT_EQ(back.size(), c.length) << toHex(c.lastBlock);
    }
}

TEST(DesTest, RoundTripsInEveryMode) {
    const Bytes key1 = hex("0123456789ABCDEF");
    const Bytes key2 = hex("FEDCBA9876543210");
    for (int passes : {1, 3}) {
        for (int cbc : {0, 1}) {
            // Lengths on both sides of a block border. Padding is on both ways, since it is what
            // brings the exact length back: 9 bytes become 16 and return as 9.
            for (size_t n : {0u, 1u, 7u, 8u, 9u, 31u, 64u}) {
                Bytes plain(n);
                for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 37 + 11);
                Bytes cipher, back;
                ASSERT_EQ(run(plain, key1, key2, cipher, 1, 1, passes, cbc), 1);
                ASSERT_EQ(run(cipher, key1, key2, back, 0, 1, passes, cbc), 1);
                EXPECT_EQ(back, plain) << "passes " << passes << " cbc " << cbc << " n " << n;
            }
        }
    }
}

TEST(DesTest, TripleIsEncryptDecryptEncrypt) {
    const Bytes key1 = hex("0123456789ABCDEF");
    const Bytes key2 = hex("FEDCBA9876543210");
    const Bytes plain = hex("0123456789ABCDEF");
    uint8_t k1[96], k2[96], a[8], b[8], c[8];
    KqwCreateSubKeys(key1.data(), k1);
    KqwCreateSubKeys(key2.data(), k2);
    // Built by hand from single blocks: encrypt with the first key, decrypt with the second,
    // encrypt with the first again. With equal keys the first two steps cancel out.
    KqwEncode64Bits(plain.data(), a, k1, 1);
    KqwEncode64Bits(a, b, k2, 0);
    KqwEncode64Bits(b, c, k1, 1);
    Bytes out;
    run(plain, key1, key2, out, 1, 0, 3, 0);
    EXPECT_EQ(toHex(out), toHex(c, 8));
    // With both keys the same it is single DES.
    run(plain, key1, key1, out, 1, 0, 3, 0);
    EXPECT_EQ(toHex(out), "56CC09E7CFDC4CEF");
    EXPECT_EQ(encryptBlock("0123456789ABCDEF", "0123456789ABCDEF"), "56CC09E7CFDC4CEF");
}

TEST(DesTest, ChainedEncryptionStartsFromAFreshBlock) {
    const Bytes key = hex("133457799BBCDFF1");
    const Bytes plain(24, 0x33);
    Bytes first, second;
    run(plain, key, key, first, 1, 0, 1, 1);
    run(plain, key, key, second, 1, 0, 1, 1);
    EXPECT_EQ(first.size(), 32u);
    // The same input and key must give different output, because the chaining block in front is
    // new for each call.
    EXPECT_NE(first, second);
    // Equal plain blocks give different cipher blocks once chained.
    EXPECT_NE(Bytes(first.begin() + 8, first.begin() + 16), Bytes(first.begin() + 16, first.begin() + 24));
}

TEST(DesTest, UnusableArgumentsFailWithoutWriting) {
    const Bytes key = hex("133457799BBCDFF1");
    const Bytes in(16, 1);
    Bytes out(64, 0xEE);

    uint64_t length = 23;  // one byte short of the 24 needed
    EXPECT_EQ(KqwDoDES2(in.data(), 16, key.data(), key.data(), out.data(), &length, 1, 1, 1, 0), 0);
    // On a short buffer the needed size, 16 plus a padding block, is handed back through length,
    // so a caller can allocate and call again.
    EXPECT_EQ(length, 24u);
    EXPECT_EQ(out, Bytes(64, 0xEE));

    struct Case {
        const char* what;
        const uint8_t* in;
        uint64_t inLength;
        uint8_t* out;
        int encrypt, passes, cbc;
    };
    const Case cases[] = {
        {"no input", nullptr, 16, out.data(), 1, 1, 0},
        {"no output", in.data(), 16, nullptr, 1, 1, 0},
        {"no passes", in.data(), 16, out.data(), 1, 0, 0},
        {"two passes", in.data(), 16, out.data(), 1, 2, 0},
        {"short chained input", in.data(), 5, out.data(), 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Set anew for each row, since a failing call may change it, as the short buffer above
        // shows.
        length = 64;
        EXPECT_EQ(KqwDoDES2(c.in, c.inLength, key.data(), key.data(), c.out, &length, c.encrypt, 0, c.passes, c.cbc),
                  0)
            << c.what;
        EXPECT_EQ(out, Bytes(64, 0xEE)) << c.what;
    }
    length = 64;
    // Five bytes cannot hold the 8-byte chaining block, so the call fails and reports a length of
    // 0.
    EXPECT_EQ(KqwDoDES2(in.data(), 5, key.data(), key.data(), out.data(), &length, 0, 0, 1, 1), 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(KqwDoDES2(in.data(), 16, key.data(), key.data(), out.data(), nullptr, 1, 0, 1, 0), 0);
    // The plain entry point is the unchained one.
    length = 64;
    // Comes last because it succeeds and writes to out, which the checks above need untouched.
    EXPECT_EQ(KqwDoDES(in.data(), 16, key.data(), key.data(), out.data(), &length, 1, 0, 1), 1);
    EXPECT_EQ(length, 16u);
}

}  // namespace
