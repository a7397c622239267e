// Fuzzing entry point of the .docx reader (libFuzzer; AFL++ with its driver):
// a whole archive, or the XML of its word/document.xml.
#include "document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string archive = vx::fuzz::Zip_Part_Unless_Archive("word/document.xml", data, size);
    vx::fuzz::Exercise_Document("input.docx", reinterpret_cast<const std::uint8_t*>(archive.data()), archive.size());
    return 0;
}
