// Fuzzing entry point of the .odt reader (libFuzzer; AFL++ with its driver):
// a whole archive, or the XML of its content.xml.
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string archive = vx::fuzz::Zip_Part_Unless_Archive("content.xml", data, size);
    vx::fuzz::Exercise_Document("input.odt", reinterpret_cast<const std::uint8_t*>(archive.data()), archive.size());
    return 0;
}
