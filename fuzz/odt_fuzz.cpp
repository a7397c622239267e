// Fuzzing entry point of the .odt reader (libFuzzer; AFL++ with its driver).
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vx::fuzz::Exercise_Document("input.odt", data, size);
    return 0;
}
