#pragma once
// Where the component registration lives in the registry file:
//
//   [prjdll.clsdll]                       ProgID -> class id
//   CLSID={...}
//   [CLSID\{...}]                         class id -> shared library
//   InprocServer32=/path/to/libprjdll.so
#include <string>

namespace vx {
class RegistryFile;
}

namespace vx::com {

inline constexpr const char* kDocumentProgId = "prjdll.clsdll";
inline constexpr const char* kDocumentClsid = "{6E1B3F70-2C4A-4D8B-9F21-5A7C0D3E8B14}";
inline constexpr const char* kDocumentIid = "{B2DC1D7A-DD88-4D17-A1D8-37F239A1DCAA}";

// The same interfaces over the document open in LibreOffice Writer: a plugin
// of its own, registered only where it was built.
inline constexpr const char* kWriterProgId = "vxwriter.clsdll";
inline constexpr const char* kWriterClsid = "{CC9A890F-5468-4F65-936C-D298AEDB7EE6}";

// Writes the ProgID and class registration of an in-process server.
void Register_Server(RegistryFile& registry, const std::string& progId, const std::string& clsid,
                     const std::string& libraryPath);

}  // namespace vx::com
