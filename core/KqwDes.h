#pragma once
// DES (FIPS 46-3) on 8-byte blocks, and a buffer routine over it with ECB or
// CBC chaining, block padding and single or two-key triple operation.
// Nothing in the game uses these to protect anything: DES is long broken.
//
// Bits of a buffer are numbered from 0, the most significant bit of byte 0
// first. Lengths are byte counts; flags are ints where 0 means no.
#include <cstdint>

// Kept out of the program's exported symbols: nothing outside should come
// to rely on a broken cipher.
#define KQW_INTERNAL __attribute__((visibility("hidden")))

// Sets bit i of destination for each i < count whose bit table[i] of source
// is set; other bits stay. count above 255 (or below 0) does nothing.
KQW_INTERNAL void KqwMapTrueBits(const uint8_t* table, int count, const uint8_t* source, uint8_t* destination);
// PC-1 of the 8-byte key into 7 bytes.
KQW_INTERNAL void KqwCreateKeyPlus(const uint8_t* key, uint8_t* out);
// IP of the 8-byte block into 8 bytes.
KQW_INTERNAL void KqwCreateInitialPermutation(const uint8_t* block, uint8_t* out);
// The 16 round keys of 48 bits (6 bytes each, round 1 first) into 96 bytes.
KQW_INTERNAL void KqwCreateSubKeys(const uint8_t* key, uint8_t* roundKeys);
// S-box box (0..7) at the row of bits 5 and 0 and the column of bits 4..1.
KQW_INTERNAL int KqwGetSBoxNibble(uint8_t sixBits, int box);
// The cipher function f of a 4-byte half block and a 6-byte round key.
KQW_INTERNAL void KqwMapThroughSBox(const uint8_t* right, const uint8_t* roundKey, uint8_t* out);
// One block; round keys 1..16 when encrypt is set, 16..1 otherwise.
KQW_INTERNAL void KqwEncode64Bits(const uint8_t* in, uint8_t* out, const uint8_t* roundKeys, int encrypt);

// A whole buffer. *outLength holds the capacity of out on entry and the
// result length on return. passes is 1 (single DES) or 3 (key1, key2, key1).
// Encrypting pads to whole blocks (a full block of 8s when pad is set and the
// length is a multiple of 8); CBC puts a random chaining block first.
// Returns 1 on success, 0 when an argument is unusable or out is too small
// (then *outLength tells the length needed, and out is untouched).
KQW_INTERNAL int KqwDoDES2(const uint8_t* in, uint64_t inLength, const uint8_t* key1, const uint8_t* key2,
                           uint8_t* out, uint64_t* outLength, int encrypt, int pad, int passes, int cbc);
// KqwDoDES2 in ECB mode.
KQW_INTERNAL int KqwDoDES(const uint8_t* in, uint64_t inLength, const uint8_t* key1, const uint8_t* key2,
                          uint8_t* out, uint64_t* outLength, int encrypt, int pad, int passes);
