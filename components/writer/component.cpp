// The Writer backend's exported factory: the same component object as the
// file component's, over the Writer session.
#include "platform/com/registration.h"
#include "prjdll/component_object.h"
#include "writer/writer_session.h"

extern "C" __attribute__((visibility("default"))) vx::com::HRESULT
VxGetClassObject(const vx::com::GUID& clsid, const vx::com::GUID& iid, void** out)
{
    return vx::prjdll::ComponentObject<vx::writer::WriterSession>::create(clsid, vx::com::kWriterClsid, iid, out);
}
