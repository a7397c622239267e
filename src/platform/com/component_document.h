#pragma once
// Handing a document to the document component: the program does it at start
// (`verbatrix DOCUMENT`) and whenever the user chooses another document.
#include "platform/com/com.h"

#include <cstdint>
#include <string>

namespace vx::com {

// Creates the component, opens the document at `path` (UTF-8; empty closes
// the open one) through IDocumentSession and releases the component again.
// The HRESULT of the first failing activation step, or S_OK with *status the
// component's answer: 0, -103 (not readable as a document), -111 (fewer than
// six words), -101 (empty path). With -103, *problem (when given) receives
// the component's sentence on why (UTF-8; empty when it gives none). The path
// goes as its bytes (see platform/file_name_text.h).
HRESULT Open_Component_Document(const std::string& path, std::int16_t* status, std::string* problem = nullptr);

}  // namespace vx::com
