#include "markdown.h"

namespace vx::document_text {

void Read_Markdown(Story&) {}

}  // namespace vx::document_text
