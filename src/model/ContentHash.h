// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace wh {

// Tells apart what a file held when it was read from what it holds at a later
// save. It runs over the whole file at every open and save, so it takes eight
// bytes a step (a multiply and a shift), and it can be fed in pieces: the
// value depends only on the bytes, not on where the pieces split them.
class ContentHash {
public:
    void add(std::span<const uint8_t> bytes) {
        size_ += bytes.size();
        size_t i = 0;
        while (carried_ != 0 && carried_ < 8 && i < bytes.size())
            carry_[carried_++] = bytes[i++];
        if (carried_ == 8) {
            mixWord(carry_);
            carried_ = 0;
        }
        for (; i + 8 <= bytes.size(); i += 8)
            mixWord(bytes.data() + i);
        while (i < bytes.size())
            carry_[carried_++] = bytes[i++];
    }

    uint64_t value() const {
        uint64_t h = h_;
        for (size_t k = 0; k < carried_; ++k)
            h = step(h, carry_[k]);
        return step(h, size_);
    }
    uint64_t size() const { return size_; }

private:
    static constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    static uint64_t step(uint64_t h, uint64_t word) {
        h = (h ^ word) * kMul;
        return h ^ (h >> 29);
    }
    void mixWord(const uint8_t* p) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h_ = step(h_, w);
    }

    uint64_t h_ = 0xcbf29ce484222325ull;
    uint64_t size_ = 0;
    uint8_t carry_[8] = {};
    size_t carried_ = 0;
};

} // namespace wh
