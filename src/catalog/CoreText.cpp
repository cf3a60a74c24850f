// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/CoreText.h"

#include <deque>
#include <mutex>

namespace wh {

namespace {

struct Filled {
    std::string text;
    FilledText from;
};

// A text is shown soon after it is made, and a message may hold a few filled
// parts; the recent ones are enough.
constexpr size_t kKept = 64;

std::mutex& keptLock() {
    static std::mutex lock;
    return lock;
}

std::deque<Filled>& kept() {
    static std::deque<Filled> texts;
    return texts;
}

} // namespace

std::string substituteParts(std::string_view format, const std::vector<std::string>& parts) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const size_t n = size_t(format[i + 1] - '1');
            if (n < parts.size()) {
                out += parts[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string fillText(const char* format, std::initializer_list<std::string_view> parts) {
    FilledText from{format, {}};
    for (std::string_view p : parts)
        from.parts.emplace_back(p);
    std::string text = substituteParts(format, from.parts);
    const std::lock_guard<std::mutex> hold(keptLock());
    auto& texts = kept();
    texts.push_back({text, std::move(from)});
    if (texts.size() > kKept) texts.pop_front();
    return text;
}

std::optional<FilledText> filledFrom(std::string_view text) {
    const std::lock_guard<std::mutex> hold(keptLock());
    const auto& texts = kept();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->text == text) return it->from;
    return std::nullopt;
}

} // namespace wh
