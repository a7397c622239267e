#pragma once
// Everything the program holds for a run, owned by one object and handed by
// reference to the routines and windows that use it. Tests make their own
// instance over a temporary program folder.
#include "common/checking_state.h"
#include "common/collation_index.h"
#include "common/config_records.h"
#include "common/context_model.h"
#include "common/data_set.h"
#include "common/group_tokens.h"
#include "common/file_rdwr/record_files.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/list_ctrl_shared.h"
#include "common/module_trace.h"
#include "common/options_state.h"
#include "common/search_config_state.h"
#include "platform/data_lock.h"
#include "platform/com/registration.h"
#include "platform/message_box.h"
#include "platform/process_ending.h"

#include <memory>
#include <optional>
#include <string>

namespace vx {

class FileTransaction;

struct ProgramState {
    ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    // Seams: every message box goes through `boxes`; the fatal error box ends
    // the process through `ending`. Both default to standard error / _Exit.
    MessageBoxSeam* boxes;
    ProcessEnding* ending;

    ModuleTable modules;
    ModuleTrace trace;
    std::string comErrorText;
    // The ProgID of the document component the commands create: the file
    // component, or the Writer backend when Verbatrix checks the document
    // open in LibreOffice Writer.
    std::string componentProgId = com::kDocumentProgId;

    Folders folders;
    ConfigRecords records;
    ProgramOptions options;
    ProgramParameters parameters;

    LexiconStore lexicon;
    IgnoreStates ignore;

    // Working values copied from the parameters at start-up.
    int searchMode = 1;
    int activeMode = 1;
    int previousMode = 1;
    int lexiconPrepared = 0;

    bool automaticSeek = false;
    bool alternativesColumnsNeeded = true;
    bool documentRead = false;

    CheckingState checking;
    CollationIndex lookupIndex;  // the group table by collation key, for the lookup
    // Which member of a group fits a sentence; null when the installation has
    // no usable model file, and then nothing is judged.
    std::unique_ptr<const context::ContextModel> contextModel;
    context::JudgeScratch judgeScratch;
    GroupTokens groupTokens;

    // Shared by the word lists of the windows.
    ListCtrlShared lists;
    // Kept by the options sheet's pages and dialogs.
    OptionsSheetState sheet;
    // Kept by Configure for Search and Setup Custom Lexicons.
    SearchConfigState searchConfig;

    // While set, data-file writes are collected and reach the disk together
    // (common/file_transaction.h).
    FileTransaction* transaction = nullptr;

    // The data lock on the configuration folder (common/file_transaction.h:
    // ExclusiveDataAccess). The window holds it shared while open.
    DataLock dataLock;
    // Reading commands open every file for reading only, so that they work on
    // an installation they cannot write.
    bool readOnlyAccess = false;
    // Set by the start-up load when the data files disagree; every change is
    // refused while it is set (common/data_set.h).
    std::optional<DataDamage> damage;

    // Shows a box through the seam.
    BoxAnswer showBox(const BoxRequest& request) { return boxes->show(request); }

private:
    std::unique_ptr<MessageBoxSeam> defaultBoxes_;
    std::unique_ptr<ProcessEnding> defaultEnding_;
};

}  // namespace vx
