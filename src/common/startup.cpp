/*
 * Runs the start-up sequence. It finds the program folder in the registry, derives the data and
 * configuration paths from whereis.dat, loads the configuration records, then loads the ignore
 * states and the lexicon. Each loader stops at the first non-zero code and returns it unchanged,
 * and a module push follows each loader that succeeds.
 */
#include "common/startup.h"

#include "common/data_set.h"
#include "common/file_transaction.h"
#include "common/program_state.h"
#include "common/word_check.h"
#include "platform/file_ops.h"
#include "platform/registry.h"

#include <optional>

namespace vx {

int Read_Program_Folder(ProgramState& st, const RegistryFile& registry)
{
    if (!registry.hasKey(kProgramFolderKey))
        return -501;
    // A key without the value gives an empty folder rather than an error.
    std::string folder = registry.value(kProgramFolderKey, kProgramFolderValue).value_or("");
    // The registry's buffer holds 127 characters.
    if (folder.size() > 127)
        folder.resize(127);
    // Trailing separators are stripped but a lone "/" stays, so "/opt/vx/" becomes "/opt/vx".
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    st.folders.programFolder = folder;
    return 0;
}

int Resolve_Folders(ProgramState& st, const std::string& programFolder, bool createLocator)
{
    Folders& f = st.folders;
    f.programFolder = programFolder;
    f.locatorPath = programFolder + "/Configurations/whereis.dat";
    if (!createLocator && !files::exists(f.locatorPath))
        return -101;
    // Cleared first, so any slot that whereis.dat does not fill is empty rather than left over
    // from an earlier call.
    f.locator.fill(std::string());
    if (const int rc = Read_Whereis(st, f.locatorPath, f.locator); rc != 0)
        return rc;
    // Slots 0 and 1 give the data and configuration folders, and slots 2 to 5 are record file
    // names kept as read.
    f.dataFolder = programFolder + "/" + Locator_Folder(f.locator[0]);
    f.configFolder = programFolder + "/" + Locator_Folder(f.locator[1]);
    f.languageRecordFile = f.locator[2];
    f.usersAvailableRecordFile = f.locator[3];
    f.lexiconRecordFile = f.locator[4];
    f.setupRecordFile = f.locator[5];
    f.helpFolder = programFolder + "/help";
    return 0;
}

int Load_Configuration(ProgramState& st)
{
    // Its result is not checked, unlike the five loaders below.
    Transfer_Options(st, 0);
    st.options.setLogoScreen(0);
    using Loader = int (*)(ProgramState&);
    const Loader loaders[] = {Transfer_Setup_Data, Transfer_User_Data, Transfer_Language_Data,
                              Transfer_Lexicon_Data, Transfer_Users_Avaliable_Data};
    for (Loader load : loaders) {
        if (const int rc = load(st); rc != 0)
            return rc;
        Push_Module(st, kModVerbatrix);
    }
    return 0;
}

namespace {

int loadStates(ProgramState& st)
{
    if (const int rc = Transfer_Checkmark_Data(st, 0); rc != 0)
        return rc;
    Push_Module(st, kModVerbatrix);

    int active = st.parameters.activeMode();
    // Example: a stored active mode of 0 or 9 becomes kFirstMode and is written back to the
    // parameters.
    if (active < kFirstMode || active > kLastActiveMode) {
        active = kFirstMode;
        st.parameters.setActiveMode(active);
    }
    st.searchMode = Valid_Search_Mode(st.parameters.searchMode());
    st.activeMode = active;
    st.previousMode = active;
    st.lexiconPrepared = st.parameters.lexiconPrepared();
    return 0;
}

}  // namespace

int Load_States_And_Lexicon(ProgramState& st)
{
    // A process that holds the data lock shared reads under it; finishing an
    // interrupted change or preparing the lexicon needs it exclusively. One
    // that holds no lock takes it for the load.
    std::optional<ExclusiveDataAccess> exclusive;
    // Goes exclusive when no shared lock is held or a change is pending. Otherwise the shared lock
    // is kept for the load.
    if (st.dataLock.mode() != LockMode::Shared || Pending_Change_Exists(st)) {
        exclusive.emplace(st);
        Recover_Interrupted_Changes(st);
    }
    if (const int rc = loadStates(st); rc != 0)
        return rc;
    // Under the shared lock, an unprepared lexicon still needs exclusive access. Recovery then
    // runs and the states are read again under the new lock.
    if (st.lexiconPrepared == 0 && !exclusive) {
        exclusive.emplace(st);
        Recover_Interrupted_Changes(st);
        if (const int rc = loadStates(st); rc != 0)
            return rc;
    }

    if (const int rc = Load_Lexicon(st); rc != 0)
        return rc;
    Push_Module(st, kModVerbatrix);

    Count_Ignore_States(st);
    Load_Context_Model(st);
    st.documentRead = false;
    st.automaticSeek = false;
    st.alternativesColumnsNeeded = true;
    // Runs last, after every file has loaded. An empty result means the data files agree.
    st.damage = Find_Data_Damage(st);
    return 0;
}

}  // namespace vx
