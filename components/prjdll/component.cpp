// The document component's exported factory. What the component knows of
// the document lives in the library's session, which outlives every object.
#include "component_object.h"
#include "document_session.h"
#include "platform/com/registration.h"

extern "C" __attribute__((visibility("default"))) vx::com::HRESULT
VxGetClassObject(const vx::com::GUID& clsid, const vx::com::GUID& iid, void** out)
{
    return vx::prjdll::ComponentObject<vx::prjdll::DocumentSession>::create(clsid, vx::com::kDocumentClsid, iid, out);
}
