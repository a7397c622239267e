#pragma once
// Handing a document to the document component: the program does it at start
// (`verbatrix DOCUMENT`) and whenever the user chooses another document.
#include "platform/com/com.h"
#include "platform/com/registration.h"

#include <cstdint>
#include <string>

namespace vx::com {

// Creates the component, opens the document at `path` (UTF-8; empty closes
// the open one) through IDocumentSession and releases the component again.
// The HRESULT of the first failing activation step, or S_OK with *status the
// component's answer: 0, -103 (not readable as a document), -111 (fewer than
// six words), -101 (empty path). With -101 or -103, *problem (when given)
// receives the component's sentence on why (UTF-8; empty when it gives none).
// The path goes as its bytes (see platform/file_name_text.h). `progId` names
// the component (the file component by default).
HRESULT Open_Component_Document(const std::string& path, std::int16_t* status, std::string* problem = nullptr,
                                const std::string& progId = kDocumentProgId);

// Creates the component and asks for the path of its open document (its
// bytes; for the Writer backend, Writer's name of a document never saved).
HRESULT Component_Document_Path(const std::string& progId, std::string* path);

}  // namespace vx::com
