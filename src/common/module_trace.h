#pragma once
// The module table, the module trace and the program's one way of reporting a
// failure it cannot recover from: the fatal error box.
#include <array>
#include <cstdint>
#include <string>

namespace vx {

struct ProgramState;

struct ModuleEntry {
    std::string name;   // at most 29 characters
    std::uint16_t code = 0;
};

inline constexpr int kModuleCount = 30;
inline constexpr int kTraceSlots = 30;

struct ModuleTable {
    std::array<ModuleEntry, kModuleCount> entries;
};

struct ModuleTrace {
    std::array<std::uint16_t, kTraceSlots> codes{};
    std::uint16_t count = 0;
};

// Module entries pushed by the program's routines.
enum Module : int {
    kModVerbatrix = 0,
    kModAlphadct = 1,
    kModProcword = 3,
    kModIdentification = 4,
    kModModification = 6,
    kModSetupDefinitions = 9,
    kModFileCtrl = 11,
    kModVxConfigData = 13,
    kModTransferUserData = 14,
    kModTransferLanguageData = 15,
    kModTransferLexiconData = 16,
    kModTransferSetupData = 18,
    kModTransferUsersAvailableData = 19,
    kModFilemngr = 22,
    kModTransferCheckmarkData = 23,
    kModConfigureForSearch = 24,
    kModDefineWordGroups = 25,
};

void Build_Module_Table(ProgramState& st);
void Clear_Module_Trace(ProgramState& st);
// Entries 0, 4, 6 and 9 clear the trace first. A push onto a full trace drops
// the oldest code, so the trace always ends with the most recent modules.
void Push_Module(ProgramState& st, int entry);

// The trace as the second box of the fatal error box shows it: one line per
// traced module, each ending in the error number.
std::string Module_Trace_Text(const ProgramState& st, std::int32_t errorNumber);

// Shows the last system error and the module trace, then ends the process
// with status 1 through the state's ending seam.
[[noreturn]] void Fatal_Error_Box(ProgramState& st, std::int32_t errorNumber);

// Critical-error prefix: the resource text with its placeholder made a line break.
std::string Critical_Error_Prefix();

// Sets the COM error text for a failed activation step; returns 1. Codes other
// than 10010-10030, 10110-10130 and 10210-10230 leave the text as it was.
int Format_COM_Error(ProgramState& st, std::uint32_t hr, int actionCode);

}  // namespace vx
