#pragma once
// What scan's arguments name, as the documents to check: files as given,
// folders walked, standard input, and text files of other names read as the
// type --as names.
#include <string>
#include <vector>

namespace vx::cli {

struct ScanInput {
    std::string shown;  // the name the output gives it
    std::string path;   // what the document component opens; empty when the input is refused
    std::string error;  // why it is refused
    bool writer = false;  // the document open in LibreOffice Writer (path empty)
};

// The extensions the document component reads.
bool Supported_Document(const std::string& path);

// Holds the temporary copies and names made for standard input and --as; they
// go when it does.
class ScanInputs {
public:
    // as: "", "txt" or "md".
    ScanInputs(const std::vector<std::string>& arguments, const std::string& as);
    ~ScanInputs();
    ScanInputs(const ScanInputs&) = delete;
    ScanInputs& operator=(const ScanInputs&) = delete;

    const std::vector<ScanInput>& inputs() const { return inputs_; }

private:
    void add(const std::string& argument);
    void addFolder(const std::string& folder);
    void addStandardInput();
    std::string temporaryFolder();
    std::string typed(const std::string& path, const std::string& name);

    std::string as_;
    std::string temp_;
    int named_ = 0;
    std::vector<ScanInput> inputs_;
};

}  // namespace vx::cli
