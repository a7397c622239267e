// Component activation. The counts, the registry path and the loaded
// libraries are process-wide by nature: a library, once loaded, stays loaded
// until the process ends, so what a component keeps in it survives every
// CoUninitialize.
#include "platform/com/com.h"

#include "platform/registry.h"

#include <dlfcn.h>
#include <map>
#include <optional>
#include <mutex>

namespace vx::com {

namespace {

using Factory = HRESULT (*)(const GUID& clsid, const GUID& iid, void** out);

struct Activation {
    std::mutex mutex;
    int initializations = 0;
    std::string registryPath;                 // empty: the per-user registry file
    std::map<std::string, Factory> factories;  // loaded component libraries by path
};

Activation& activation()
{
    static Activation a;
    return a;
}

std::optional<std::string> registryValue(const std::string& key, const std::string& name)
{
    Activation& a = activation();
    RegistryFile registry(a.registryPath.empty() ? RegistryFile::defaultPath() : a.registryPath);
    if (!registry.load())
        return std::nullopt;
    return registry.value(key, name);
}

// The factory of the component library at `path`, loading it the first time.
// REGDB_E_CLASSNOTREG when it cannot be loaded, CO_E_ERRORINDLL when it is a
// library without the factory.
HRESULT factoryOf(const std::string& path, Factory* factory)
{
    Activation& a = activation();
    const auto known = a.factories.find(path);
    if (known != a.factories.end()) {
        *factory = known->second;
        return S_OK;
    }
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return REGDB_E_CLASSNOTREG;
    void* symbol = dlsym(library, "VxGetClassObject");
    if (!symbol) {
        dlclose(library);  // not a component: nothing of it is kept
        return CO_E_ERRORINDLL;
    }
    // The library is never closed.
    *factory = reinterpret_cast<Factory>(symbol);
    a.factories.emplace(path, *factory);
    return S_OK;
}

std::string asciiText(const std::u16string& text, bool* ok)
{
    std::string out;
    *ok = true;
    for (const char16_t c : text) {
        if (c == 0 || c > 0x7E)
            *ok = false;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

}  // namespace

void SetRegistryPath(const std::string& path)
{
    std::lock_guard lock(activation().mutex);
    activation().registryPath = path;
}

HRESULT CoInitialize(void* reserved)
{
    if (reserved)
        return E_INVALIDARG;
    std::lock_guard lock(activation().mutex);
    Activation& a = activation();
    if (a.initializations == 0x7FFFFFFF)
        return E_UNEXPECTED;
    return a.initializations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    std::lock_guard lock(activation().mutex);
    Activation& a = activation();
    if (a.initializations > 0)
        --a.initializations;
}

HRESULT CLSIDFromProgID(const std::u16string& progId, CLSID* clsid)
{
    if (!clsid)
        return E_INVALIDARG;
    bool ascii = false;
    const std::string name = asciiText(progId, &ascii);
    if (!ascii || name.empty() || name.find_first_of("[]=\r\n") != std::string::npos)
        return CO_E_CLASSSTRING;
    std::lock_guard lock(activation().mutex);
    const std::optional<std::string> text = registryValue(name, "CLSID");
    CLSID found;
    if (!text || !ParseGuid(*text, &found))
        return CO_E_CLASSSTRING;
    *clsid = found;
    return S_OK;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    std::lock_guard lock(activation().mutex);
    if (activation().initializations == 0)
        return CO_E_NOTINITIALIZED;
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    const std::optional<std::string> library = registryValue("CLSID\\" + GuidText(clsid), "InprocServer32");
    if (!library || library->empty())
        return REGDB_E_CLASSNOTREG;
    Factory factory = nullptr;
    const HRESULT loaded = factoryOf(*library, &factory);
    if (FAILED(loaded))
        return loaded;
    const HRESULT hr = factory(clsid, iid, out);
    if (FAILED(hr))
        *out = nullptr;
    return hr;
}

}  // namespace vx::com
