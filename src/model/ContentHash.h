// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace wh {

// Tells apart what a file held when it was read from what it holds at a later
// save. It runs over the whole file at every open and save, so it takes eight
// bytes a step (a multiply and a shift) in four independent lanes, which the
// processor runs side by side; and it can be fed in pieces: the value depends
// only on the bytes, not on where the pieces split them.
class ContentHash {
public:
    void add(std::span<const uint8_t> bytes) {
        size_ += bytes.size();
        size_t i = 0;
        while (carried_ != 0 && carried_ < kBlock && i < bytes.size())
            carry_[carried_++] = bytes[i++];
        if (carried_ == kBlock) {
            mixBlock(carry_);
            carried_ = 0;
        }
        for (; i + kBlock <= bytes.size(); i += kBlock)
            mixBlock(bytes.data() + i);
        while (i < bytes.size())
            carry_[carried_++] = bytes[i++];
    }

    uint64_t value() const {
        uint64_t h = kSeed;
        for (uint64_t lane : lanes_)
            h = step(h, lane);
        for (size_t k = 0; k < carried_; ++k)
            h = step(h, carry_[k]);
        return step(h, size_);
    }
    uint64_t size() const { return size_; }

private:
    static constexpr size_t kLanes = 4;
    static constexpr size_t kBlock = 8 * kLanes;
    static constexpr uint64_t kSeed = 0xcbf29ce484222325ull;
    static constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    static uint64_t step(uint64_t h, uint64_t word) {
        h = (h ^ word) * kMul;
        return h ^ (h >> 29);
    }
    void mixBlock(const uint8_t* p) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            uint64_t w;
            std::memcpy(&w, p + 8 * lane, 8);
            lanes_[lane] = step(lanes_[lane], w);
        }
    }

    uint64_t lanes_[kLanes] = {kSeed, kSeed + 1, kSeed + 2, kSeed + 3};
    uint64_t size_ = 0;
    uint8_t carry_[kBlock] = {};
    size_t carried_ = 0;
};

} // namespace wh
