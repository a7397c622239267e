/*
 * Converts group records to and from their 50-byte file form and splits lexicon lines into word
 * and usage. A record holds the word zero-padded in bytes 0–31 and a zero byte 32. Byte 33 holds
 * the count, and bytes 34–49 hold eight 16-bit member indexes, low byte first.
 */
#include "common/lexicon_store.h"

#include "common/program_state.h"

#include <algorithm>
#include <cstring>

namespace vx {

void GroupRecord::encode(std::uint8_t* out) const
{
    std::memset(out, 0, kGroupRecordSize);
    const size_t n = std::min(word.size(), static_cast<size_t>(kGroupWordChars));
    std::memcpy(out, word.data(), n);
    out[33] = count;
    for (int i = 0; i < kMaxGroupMembers; ++i) {
        out[34 + 2 * i] = static_cast<std::uint8_t>(members[i] & 0xFF);
        out[35 + 2 * i] = static_cast<std::uint8_t>(members[i] >> 8);
    }
}

GroupRecord GroupRecord::decode(const std::uint8_t* in)
{
    GroupRecord r;
    const auto* text = reinterpret_cast<const char*>(in);
    // strnlen stops at 32, so a word filling all 32 bytes without a NUL is still read whole.
    r.word.assign(text, strnlen(text, kGroupWordChars));
    r.count = in[33];
    for (int i = 0; i < kMaxGroupMembers; ++i)
        r.members[i] = static_cast<std::uint16_t>(in[34 + 2 * i] | (in[35 + 2 * i] << 8));
    return r;
}

std::string Line_Word(std::string_view line)
{
    const size_t eq = line.find('=');
    // "cold = x\r\n" gives "cold". A line without "=" is its own word, with CR LF included.
    std::string_view word = line.substr(0, eq == std::string_view::npos ? line.size() : eq);
    if (eq != std::string_view::npos && !word.empty())
        word.remove_suffix(1);
    return std::string(word);
}

std::string Line_Usage(std::string_view line)
{
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return {};
    std::string_view usage = line.substr(eq + 1);
    // Only one leading space is dropped; any further spaces stay part of the usage.
    if (!usage.empty() && usage.front() == ' ')
        usage.remove_prefix(1);
    const size_t cr = usage.find_first_of("\r\n");
    if (cr != std::string_view::npos)
        usage = usage.substr(0, cr);
    return std::string(usage);
}

}  // namespace vx
