#pragma once
// The Markdown reader: what of a Markdown text holds no words, and where
// its blocks begin.
#include "story.h"

namespace vx::document_text {

// Adds to the story (its text and lines made) the stretches that hold no
// words (code spans and blocks, links' targets, HTML, front matter) and a
// paragraph start for every block.
void Read_Markdown(Story& story);

}  // namespace vx::document_text
