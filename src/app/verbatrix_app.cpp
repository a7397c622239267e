#include "app/verbatrix_app.h"

#include "common/installation.h"
#include "common/program_state.h"
#include "common/startup.h"
#include "platform/com/com.h"
#include "platform/registry.h"
#include "platform/single_instance.h"

#include <memory>

namespace vx {
namespace {

const char* const kSecondCopyWarning =
    "**** WARNING **** WARNING ****\nThe Verbatrix program is already running! \nYou cannot start multiple copies "
    "of Verbatrix.\nThis second copy of Verbatrix will exit \nafter you press the OK button.";

// Held for the life of the process once taken, so that a second copy finds it.
std::unique_ptr<SingleInstanceLock>& heldLock()
{
    static std::unique_ptr<SingleInstanceLock> lock;
    return lock;
}

void failIf(ProgramState& st, int rc)
{
    if (rc != 0)
        Fatal_Error_Box(st, rc);
}

}  // namespace

CVerbatrixApp::CVerbatrixApp(ProgramState& st, Settings settings) : st_(st), settings_(std::move(settings)) {}

bool CVerbatrixApp::refuseSecondCopy()
{
    auto lock = std::make_unique<SingleInstanceLock>(settings_.lockName);
    if (lock->acquire() || lock->failed()) {
        heldLock() = std::move(lock);
        return false;
    }
    // Another copy runs: the first copy may have left its window in the cell.
    RunningWindowCell cell;
    (void)cell.read();
    st_.showBox({kSecondCopyWarning, "Verbatrix", BoxIcon::Stop, BoxButtons::Ok, 0});
    return true;
}

bool CVerbatrixApp::InitInstance()
{
    // 1. Single-instance rule.
    if (refuseSecondCopy()) {
        refused_ = true;
        return false;
    }

    // 2. COM for the user-interface thread; a failure is reported and start-up
    // goes on (the document commands then fail with their own critical errors).
    if (com::FAILED(com::CoInitialize()))
        st_.showBox({"Critical failure. OLE failed to initialize. Contact Tavilon Software", "", BoxIcon::None,
                     BoxButtons::Ok, 0});

    // 3. Module table; module 0 alone on the trace.
    Build_Module_Table(st_);
    Push_Module(st_, kModVerbatrix);

    // 4. Program folder from the registry. A system-wide installation makes
    // the user's folder on first start.
    const std::string registryPath =
        settings_.registryPath.empty() ? RegistryFile::defaultPath() : settings_.registryPath;
    if (const InstallResult prepared = Prepare_User_Folder(Running_Program_Dir(), registryPath); !prepared.ok)
        st_.showBox({"Your Verbatrix folder could not be made: " + prepared.error, "Problem", BoxIcon::Stop,
                     BoxButtons::Ok, 0});
    RegistryFile registry(registryPath);
    registry.load();
    failIf(st_, Read_Program_Folder(st_, registry));

    // 5. whereis.dat and the folders it names.
    failIf(st_, Resolve_Folders(st_, st_.folders.programFolder));
    Push_Module(st_, kModVerbatrix);

    // 6, 7. Program options and the configuration records.
    failIf(st_, Load_Configuration(st_));

    // 8 - 11. Ignore states with the program parameters, the lexicon, the counts.
    failIf(st_, Load_States_And_Lexicon(st_));

    // 13 - 15. The main window; when it closed normally, the states and the
    // parameters are written back.
    const int result = runMainWindow ? runMainWindow(st_, settings_.documentPath) : kWindowNotCreated;
    if (result == kIdOk || result == kIdCancel)
        failIf(st_, Transfer_Checkmark_Data(st_, 1));
    return false;
}

}  // namespace vx
