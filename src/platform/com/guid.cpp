// GUID text form. Also compiled into the document component, which links no
// project library.
#include "platform/com/com.h"

#include <cstdio>

namespace vx::com {

namespace {

// -1 for any character that is not a hex digit; readHex stops on it.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits at text[at].
bool readHex(const std::string& text, std::size_t at, int digits, std::uint64_t& value)
{
    // Most significant digit first: "1A" gives 1 * 16 + 10 = 26. Callers only read inside the 38
    // characters that ParseGuid has already checked.
    value = 0;
    for (int k = 0; k < digits; ++k) {
        const int v = hexValue(text[at + static_cast<std::size_t>(k)]);
        if (v < 0)
            return false;
        value = value * 16 + static_cast<std::uint64_t>(v);
    }
    return true;
}

}  // namespace

bool ParseGuid(const std::string& text, GUID* out)
{
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (!out || text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
        text[19] != '-' || text[24] != '-')
        return false;
    GUID g;
    std::uint64_t v;
    if (!readHex(text, 1, 8, v)) return false;
    g.data1 = static_cast<std::uint32_t>(v);
    if (!readHex(text, 10, 4, v)) return false;
    g.data2 = static_cast<std::uint16_t>(v);
    if (!readHex(text, 15, 4, v)) return false;
    g.data3 = static_cast<std::uint16_t>(v);
    // Offsets of the eight data4 bytes: two before the hyphen at 24 (digits 20 to 23), then six
    // after it (digits 25 to 36).
    const std::size_t bytesAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int k = 0; k < 8; ++k) {
        if (!readHex(text, bytesAt[k], 2, v))
            return false;
        g.data4[k] = static_cast<std::uint8_t>(v);
    }
    *out = g;
    return true;
}

std::string GuidText(const GUID& g)
{
    char buffer[40];
    // Upper-case, zero-padded digits: 38 characters plus the terminator fit the buffer. Lower-case
    // text parses, but comes back in upper case.
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3,
                  g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return buffer;
}

}  // namespace vx::com
