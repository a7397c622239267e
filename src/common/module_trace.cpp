/*
 * Keeps a table of thirty named modules, each coded 1000 plus its index, and a rolling trace of
 * the codes that routines push as they run. Fatal_Error_Box reads the trace back through
 * Module_Trace_Text, shows it after the last system error, and ends the process. Format_COM_Error
 * builds the text kept in comErrorText from an action code and a result code, filling in the
 * action, the hex code and the critical-error prefix.
 */
#include "common/module_trace.h"

#include "common/program_state.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vx {
namespace {

// Indexed by module entry. The empty names still get codes, so a trace line for one of them starts
// with the error wording alone.
constexpr const char* kModuleNames[kModuleCount] = {
    "Verbatrix",      "Alphadct",           "Process",
    "Procword",       "Identification",     "Add_Group",
    "Modification",   "Update_Word_Array",  "Word_Editor",
    "Setup_Definitions", "Control_Tabs",    "FileCtrl",
    "Make File Name", "VX_Config_Data",     "Transfer_User_Data",
    "Transfer_Language_Data", "Transfer_Lexicon_Data", "",
    "Transfer_Setup_Data", "Transfer_Users_Avaliable_Data", "prjdll",
    "Error_Handler",  "Filemngr",           "Transfer_Checkmark_Data",
    "", "", "", "", "", "",
};

bool clearsTrace(int entry) { return entry == 0 || entry == 4 || entry == 6 || entry == 9; }

std::string hex(std::uint32_t hr)
{
    char buffer[16];
    // Uppercase hex with no leading zeros and no 0x: 0x80070057 gives "80070057", which the format
    // then wraps as "0x80070057h".
    std::snprintf(buffer, sizeof buffer, "%X", hr);
    return buffer;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // Each search resumes after the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The format of a failed activation step, with the action (CHANGE, NEXT,
// CANCEL) still to be filled in; empty for codes without a format.
std::string comFormat(std::uint32_t hr, int step, const std::string& action)
{
    const std::string tail = " during " + action + " Button action. Error = 0x%Xh";
    switch (step) {
    case 10:
        if (hr == 0x80070057u) return "%s CoInitialize failed E_INVALIDARG" + tail;
        if (hr == 0x8007000Eu) return "%s CoInitialize failed E_OUTOFMEMORY" + tail;
        if (hr == 0x8000FFFFu) return "%s CoInitialize failed E_UNEXPECTED" + tail;
        return "%s Cannot CoInitialize OLE" + tail;
    case 20:
        return "%s ProGID Failed" + tail;
    case 30:
        if (hr == 0x80040154u) return "%s CoCreateInstance failed REGDB_E_CLASSNOTREG" + tail;
        if (hr == 0x80040110u) return "%s CoCreateInstance failed CLASS_E_NOAGGREGATION" + tail;
        if (hr == 0x80004002u) return "%s CoCreateInstance failed E_NOINTERFACE" + tail;
        if (action == "NEXT") return "%s CoCreateInstance failed during NEXT Button action. \nError = 0x%Xh";
        return "%s CoCreateInstance failed" + tail;
    default:
        return {};
    }
}

}  // namespace

void Build_Module_Table(ProgramState& st)
{
    for (int i = 0; i < kModuleCount; ++i) {
        st.modules.entries[i].name = kModuleNames[i];
        st.modules.entries[i].code = static_cast<std::uint16_t>(1000 + i);
    }
    // Building the table also empties the trace.
    Clear_Module_Trace(st);
}

void Clear_Module_Trace(ProgramState& st) { st.trace = ModuleTrace{}; }

void Push_Module(ProgramState& st, int entry)
{
    // An entry outside 0 to 29 is ignored, not clamped.
    if (entry < 0 || entry >= kModuleCount)
        return;
    if (clearsTrace(entry))
        Clear_Module_Trace(st);
    ModuleTrace& t = st.trace;
    // When the trace is full, every code moves one slot down and codes[0] is dropped. The new code
    // then lands at index 29 and count stays 30.
    if (t.count == kTraceSlots) {
        std::copy(t.codes.begin() + 1, t.codes.begin() + kTraceSlots, t.codes.begin());
        --t.count;
    }
    t.codes[t.count++] = st.modules.entries[entry].code;
}

std::string Module_Trace_Text(const ProgramState& st, std::int32_t errorNumber)
{
    std::string text;
    // Stops at the first zero code as well as at count. Example: codes 1000 and 1003 with error 5
    // give "Verbatrix internal error.  Error Number = 5", then the same line for Procword.
    for (int i = 0; i < st.trace.count && st.trace.codes[i] != 0; ++i) {
        const int entry = st.trace.codes[i] - 1000;
        if (entry >= 0 && entry < kModuleCount)
            text += st.modules.entries[entry].name;
        text += " internal error.  Error Number = " + std::to_string(static_cast<long>(errorNumber)) + "\n";
    }
    return text;
}

void Fatal_Error_Box(ProgramState& st, std::int32_t errorNumber)
{
    st.showBox({lastSystemErrorText(), "Verbatrix Error", BoxIcon::Information, BoxButtons::Ok, 0});
    st.showBox({Module_Trace_Text(st, errorNumber), "Verbatrix", BoxIcon::None, BoxButtons::Ok, 0});
    // Status 1: a fatal error is a failure for whatever started the program.
    st.ending->end(1);
    std::_Exit(1);  // an ending that returned
}

std::string Critical_Error_Prefix()
{
    return replaceAll("Verbatrix has encountered a critical error.\nVerbatrix will exit when you select the OK "
                      "button.\nPlease contact Tavilon Software for assistance.\n %1",
                      "%1", "\n");
}

int Format_COM_Error(ProgramState& st, std::uint32_t hr, int actionCode)
{
    std::string action;
    int step = 0;
    // Each action has a band of 21 codes, and the step is the code less the band's base. 10130
    // gives NEXT with step 30, and 10020 gives CHANGE with step 20. A step inside a band other
    // than 10, 20 or 30, such as 10015, has no format.
    if (actionCode >= 10010 && actionCode <= 10030) {
        action = "CHANGE";
        step = actionCode - 10000;
    } else if (actionCode >= 10110 && actionCode <= 10130) {
        action = "NEXT";
        step = actionCode - 10100;
    } else if (actionCode >= 10210 && actionCode <= 10230) {
        action = "CANCEL";
        step = actionCode - 10200;
    }
    const std::string format = comFormat(hr, step, action);
    if (format.empty())
        return 1;
    // The hex code goes in first, then %s becomes the prefix, whose own placeholder has already
    // been turned into a line break.
    std::string text = replaceAll(format, "%X", hex(hr));
    text = replaceAll(text, "%s", Critical_Error_Prefix());
    st.comErrorText = text;
    return 1;
}

}  // namespace vx
