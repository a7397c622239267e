// Fuzzing entry point of the .txt reader (libFuzzer; AFL++ with its driver).
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vx::fuzz::Exercise_Document("input.txt", data, size);
    return 0;
}
