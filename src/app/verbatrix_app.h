#pragma once
// The application object: the whole start-up, the modal main window and the
// final save of the ignore states and parameters.
#include <functional>
#include <string>

namespace vx {

struct ProgramState;

// Results of running the main window.
enum DialogResult : int { kWindowNotCreated = -1, kIdOk = 1, kIdCancel = 2 };

class CVerbatrixApp {
public:
    struct Settings {
        std::string registryPath;  // empty: the per-user registry file
        std::string lockName = "verbatrix.lock";
        std::string documentPath;  // the document to open, if any
    };

    CVerbatrixApp(ProgramState& st, Settings settings);

    // Runs the main window modally and returns its result.
    std::function<int(ProgramState&, const std::string& documentPath)> runMainWindow;

    // The start-up sequence; returns false in every case, as the process then ends.
    bool InitInstance();

    // True when InitInstance refused to run as a second copy.
    bool refusedSecondCopy() const { return refused_; }

private:
    bool refuseSecondCopy();
    // Damaged data found at start-up: offers to restore the last good set.
    // True when the data are whole again.
    bool restoreDamagedData();

    ProgramState& st_;
    Settings settings_;
    bool refused_ = false;
};

}  // namespace vx
