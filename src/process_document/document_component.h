#pragma once
// The document component as the checking commands use it: created at the
// start of a command and released at its end, with every failure turned into
// the Critical Error! text that the main window shows before it closes.
#include "platform/com/document_interfaces.h"

#include <cstdint>
#include <string>

namespace vx {

struct ProgramState;

// Action codes: the first of each command's three creation steps
// (CoInitialize, class id, CoCreateInstance) and its method failure codes.
enum ComAction : int {
    kChangeCreate = 10010,
    kChangeProcessWord = 10040,
    kChangeGetContext = 10050,
    kNextCreate = 10110,
    kNextProcessWord = 10140,
    kNextGetContext = 10150,
    kCancelCreate = 10210,
    kCancelGetContext = 10250,
};

// The Critical Error! text of a component method that failed (a failed call
// or a negative result): "%s ProcessWord failed during CHANGE Button action.
// Error = 0x%Xh" and its kin, %s being the critical-error prefix. The number
// is the failed call's code, or the method's 16-bit result.
std::string Method_Error_Text(int actionCode, std::uint32_t error);

// Hands a document's path (UTF-8) to the component through its session
// interface; status is the component's (0, -103 unreadable, -111 too short).
// With -101 or -103, *problem (when given) is the component's sentence on why.
// False when the component could not be created or the call failed; the COM
// error text is then set.
bool Open_Document_In_Component(ProgramState& st, const std::string& path, std::int16_t& status,
                                std::string* problem = nullptr);

// The Writer backend: whether it is installed (registered and loadable),
// whether the commands use it, and the name of the text document Writer
// would give it (empty when no Writer with a text document runs).
bool Writer_Backend_Installed();
bool Using_Writer_Backend(const ProgramState& st);
std::string Writer_Document_Name();
// The path and the file name of the component's open document (Writer's
// name for one never saved); empty when none is open.
std::string Component_Document_File(const std::string& progId);
std::string Component_Document_Name(const std::string& progId);

class DocumentComponent {
public:
    explicit DocumentComponent(ProgramState& st) : st_(st) {}
    ~DocumentComponent() { release(); }
    DocumentComponent(const DocumentComponent&) = delete;
    DocumentComponent& operator=(const DocumentComponent&) = delete;

    // CoInitialize, CLSIDFromProgID, CoCreateInstance. A failed step sets the
    // COM error text for createCode + 0, 10 or 20 and returns false.
    bool create(int createCode, const com::IID& iid = com::IID_IDocumentWords);
    // Release and CoUninitialize.
    void release();

    // The two methods. False on a failed call or a negative result, after
    // setting the COM error text for the code.
    bool processWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                     std::int16_t& status, int failureCode);
    bool getContext(std::int32_t& cursor, std::int16_t& status, std::u16string& context, int failureCode);

    // The number of the component's current word; false when no word is
    // current or the component cannot say.
    bool currentWordIndex(std::int32_t& index);
    // Makes the words from `index` on that read `text` the current word, for
    // a replacement to put back what they replaced; false when they no longer
    // read so (or the component cannot go back).
    bool selectWords(std::int32_t index, const std::u16string& text);

    // The component's sentence on why its document cannot be read (UTF-8);
    // empty when it gives none.
    std::string documentProblem();

private:
    bool fail(int code, std::uint32_t error);

    ProgramState& st_;
    com::IDocumentWords* words_ = nullptr;
    com::IDocumentSession* session_ = nullptr;
    bool initialised_ = false;
};

}  // namespace vx
