/*
 * Orders lexicon words without regard to ASCII case. Each word becomes a sort text with its old
 * position appended. Sort texts compare byte by byte with only A–Z folded. Sorted_Order
 * stable-sorts the positions by those texts into a permutation.
 */
#include "common/lexicon_sort.h"

#include <algorithm>
#include <numeric>

namespace vx {
namespace {

// Only ASCII A–Z fold; cp1252 letters above 127 compare by raw byte value.
unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

std::string Sort_Text(std::string_view word, size_t oldPosition)
{
    std::string text(word);
    text += " =";
    text += std::to_string(oldPosition);
    return text;
}

int Compare_Folded(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(static_cast<unsigned char>(a[i]));
        const unsigned char y = fold(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<size_t> Sorted_Order(const std::vector<std::string>& words)
{
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        keys.push_back(Sort_Text(words[i], i));
    std::vector<size_t> order(words.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return Compare_Folded(keys[x], keys[y]) < 0; });
    return order;
}

}  // namespace vx
