#pragma once
// The document component's interfaces.
#include "platform/com/com.h"

namespace vx::com {

// {B2DC1D7A-DD88-4D17-A1D8-37F239A1DCAA}
inline constexpr IID IID_IDocumentWords = {0xB2DC1D7A, 0xDD88, 0x4D17, {0xA1, 0xD8, 0x37, 0xF2, 0x39, 0xA1, 0xDC, 0xAA}};

// The two methods the checking commands use. A failed HRESULT is a failure
// at the component level; `result` is the method's own 16-bit result.
struct IDocumentWords : IUnknown {
    virtual HRESULT ProcessWord(BSTR* word, const BSTR& replacement, std::int32_t* position,
                                std::int16_t* wordStatus, std::int16_t* result) = 0;
    virtual HRESULT GetContext(std::int32_t* cursor, std::int16_t* contextStatus, BSTR* context,
                               std::int16_t* result) = 0;

protected:
    ~IDocumentWords() = default;
};

}  // namespace vx::com
