/*
 * Writes the two entries that activation reads back: the ProgID's class id, and that class id's
 * shared library.
 */
#include "platform/com/registration.h"

#include "platform/registry.h"

namespace vx::com {

void Register_Server(RegistryFile& registry, const std::string& progId, const std::string& clsid,
                     const std::string& libraryPath)
{
    registry.setValue(progId, "CLSID", clsid);
    registry.setValue("CLSID\\" + clsid, "InprocServer32", libraryPath);
}

}  // namespace vx::com
