#pragma once
// One document as the command line walks it, through the document component
// created the same way the window creates it.
#include <cstdint>
#include <memory>
#include <string>

namespace vx::cli {

struct WalkedWord {
    std::u16string text;  // as the component gives it, trailing blanks included
    int line = 0;         // line (text files) or paragraph (.docx, .odt), from 1
    int column = 0;       // from 1
    int index = 0;        // the word's number among the document's words, from 0
};

class ComponentDocument {
public:
    // Creates the component and opens the document; throws CliError with a
    // clear message when either fails.
    explicit ComponentDocument(const std::string& path);
    // The document open in LibreOffice Writer, through the Writer backend.
    struct InWriter {};
    explicit ComponentDocument(InWriter);
    ~ComponentDocument();
    ComponentDocument(const ComponentDocument&) = delete;
    ComponentDocument& operator=(const ComponentDocument&) = delete;

    // The next word (its text only); false at the end of the document.
    bool next(WalkedWord& word);
    // Fills in where the current word is.
    void locate(WalkedWord& word);
    // The sentence around the current word, and the word's offset in it;
    // written over `text`, keeping its room.
    void context(std::u16string& text, std::size_t* offset = nullptr);
    // The document's file (or Writer's name for a document never saved).
    std::string path();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vx::cli
