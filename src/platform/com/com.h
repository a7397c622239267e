#pragma once
// Component activation: the small part of COM the program uses, with the same
// names and result codes. A ProgID is looked up in the component registration
// of the registry file (see registration.h); CoCreateInstance loads the
// registered shared library with dlopen and asks its exported factory
//
//   extern "C" vx::com::HRESULT VxGetClassObject(const vx::com::GUID& clsid,
//                                                 const vx::com::GUID& iid, void** out);
//
// for the interface. A library stays loaded for the life of the process.
//
// Results: CoInitialize S_OK (first), S_FALSE (again), E_INVALIDARG (reserved
// not null). CLSIDFromProgID CO_E_CLASSSTRING for a ProgID that is not
// registered (or a registry file that is missing). CoCreateInstance
// CLASS_E_NOAGGREGATION (outer object), CO_E_NOTINITIALIZED (no CoInitialize),
// REGDB_E_CLASSNOTREG (class not registered, library missing or not loadable),
// CO_E_ERRORINDLL (a library without the factory), and what the factory
// answers: E_NOINTERFACE for an interface it lacks, CLASS_E_CLASSNOTAVAILABLE
// for another class id.
#include <cstdint>
#include <string>

namespace vx::com {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using BSTR = std::u16string;  // a UTF-16 string

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9u);      // a library without the factory
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);

inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

inline constexpr std::uint32_t CLSCTX_INPROC_SERVER = 1;

struct GUID {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0, data3 = 0;
    std::uint8_t data4[8] = {};
    bool operator==(const GUID&) const = default;
};
using CLSID = GUID;
using IID = GUID;

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" <-> GUID.
bool ParseGuid(const std::string& text, GUID* out);
std::string GuidText(const GUID& guid);

struct IUnknown {
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// Where activation looks for component registrations: the per-user registry
// file unless set (tests point it at their own).
void SetRegistryPath(const std::string& path);

HRESULT CoInitialize(void* reserved = nullptr);
void CoUninitialize();
HRESULT CLSIDFromProgID(const std::u16string& progId, CLSID* clsid);
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid, void** out);

}  // namespace vx::com
