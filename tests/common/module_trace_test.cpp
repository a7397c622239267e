/*
 * Tests the module trace kept in the program state. Push_Module appends codes into a fixed number
 * of slots and drops the oldest when they are full, and a push of kModIdentification leaves only
 * its own code. Module_Trace_Text turns every kept code into a line carrying the error number.
 * Fatal_Error_Box shows two message boxes and, under the test support, ends by throwing
 * ProcessEnded. Format_COM_Error builds comErrorText from a fixed prefix plus a text chosen by the
 * code and the result value.
 */
#include "common/module_trace.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(ModuleTrace, ClearingEntriesStartANewTrace)
{
    test::TestState t;
    Push_Module(t.st, kModFileCtrl);
    Push_Module(t.st, kModFilemngr);
    Push_Module(t.st, kModAlphadct);
    Push_Module(t.st, kModIdentification);
    // Four pushes leave one code, so the last push started the trace afresh.
    ASSERT_EQ(t.st.trace.count, 1);
    EXPECT_EQ(t.st.trace.codes[0], 1004);
}

TEST(ModuleTrace, FullTraceKeepsTheMostRecentCodes)
{
    test::TestState t;
    Push_Module(t.st, kModVerbatrix);
    for (int i = 0; i < 39; ++i)
        Push_Module(t.st, i % 2 ? kModProcword : kModFilemngr);
    ASSERT_EQ(t.st.trace.count, kTraceSlots);
    // 40 pushes: the oldest ten are gone; the last push is last.
    EXPECT_EQ(t.st.trace.codes[kTraceSlots - 1], 1022);  // the 40th push
    EXPECT_EQ(t.st.trace.codes[0], 1003);                // the 11th push
}

TEST(ModuleTrace, TraceTextNamesEveryModuleWithTheNumber)
{
    test::TestState t;
    Push_Module(t.st, kModVerbatrix);
    Push_Module(t.st, kModFilemngr);
    Push_Module(t.st, kModTransferSetupData);
    Push_Module(t.st, kModVxConfigData);
    // There is one line per pushed module, oldest first, each with the same number.
    EXPECT_EQ(Module_Trace_Text(t.st, -107),
              "Verbatrix internal error.  Error Number = -107\n"
              "Filemngr internal error.  Error Number = -107\n"
              "Transfer_Setup_Data internal error.  Error Number = -107\n"
              "VX_Config_Data internal error.  Error Number = -107\n");
    Clear_Module_Trace(t.st);
    EXPECT_EQ(Module_Trace_Text(t.st, -107), "");
}

TEST(ModuleTrace, FatalErrorBoxShowsTwoBoxesAndEndsWithStatusOne)
{
    test::TestState t;
    Push_Module(t.st, kModVerbatrix);
    // The box must never return. The test support turns the process end into the ProcessEnded
    // exception.
    try {
        Fatal_Error_Box(t.st, -501);
        FAIL() << "the fatal error box returned";
    } catch (const ProcessEnded& e) {
        EXPECT_EQ(e.status, 1);
    }
    ASSERT_EQ(t.boxes.shown.size(), 2u);
    EXPECT_EQ(t.boxes.shown[0].caption, "Verbatrix Error");
    EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Information);
    // The second box carries the trace text, here from the one pushed module.
    EXPECT_EQ(t.boxes.shown[1].text, "Verbatrix internal error.  Error Number = -501\n");
}

struct ComCase {
    std::uint32_t hr;
    int code;
    std::string text;  // after the prefix
};

TEST(FormatComError, EveryFormatOfTheTable)
{
    // In the code, the hundreds digit picks the button (0 CHANGE, 1 NEXT, 2 CANCEL) and the tens
    // digit picks the step (1 CoInitialize, 2 ProgID, 3 CoCreateInstance). The result value then
    // picks a named error, or a general text when it has no name, such as 0x1 or 0x80004005.
    const std::vector<ComCase> cases = {
        {0x80070057, 10010, " CoInitialize failed E_INVALIDARG during CHANGE Button action. Error = 0x80070057h"},
        {0x8007000E, 10110, " CoInitialize failed E_OUTOFMEMORY during NEXT Button action. Error = 0x8007000Eh"},
        {0x8000FFFF, 10210, " CoInitialize failed E_UNEXPECTED during CANCEL Button action. Error = 0x8000FFFFh"},
        {0x1, 10010, " Cannot CoInitialize OLE during CHANGE Button action. Error = 0x1h"},
        {0x800401F3, 10120, " ProGID Failed during NEXT Button action. Error = 0x800401F3h"},
        {0x80040154, 10130, " CoCreateInstance failed REGDB_E_CLASSNOTREG during NEXT Button action. Error = 0x80040154h"},
        {0x80040110, 10030, " CoCreateInstance failed CLASS_E_NOAGGREGATION during CHANGE Button action. Error = 0x80040110h"},
        {0x80004002, 10230, " CoCreateInstance failed E_NOINTERFACE during CANCEL Button action. Error = 0x80004002h"},
        {0x80004005, 10030, " CoCreateInstance failed during CHANGE Button action. Error = 0x80004005h"},
        {0x80004005, 10130, " CoCreateInstance failed during NEXT Button action. \nError = 0x80004005h"},
        {0x80004005, 10230, " CoCreateInstance failed during CANCEL Button action. Error = 0x80004005h"},
    };
    const std::string prefix =
        "Verbatrix has encountered a critical error.\nVerbatrix will exit when you select the OK button.\n"
        "Please contact Tavilon Software for assistance.\n \n";
    for (const ComCase& c : cases) {
        test::TestState t;
        // Every code in the table returns 1 and replaces the whole text.
        EXPECT_EQ(Format_COM_Error(t.st, c.hr, c.code), 1);
        EXPECT_EQ(t.st.comErrorText, prefix + c.text) << c.code;
    }
}

TEST(FormatComError, OtherCodesLeaveTheTextAsItWas)
{
    test::TestState t;
    t.st.comErrorText = "before";
    // Tens digits 4 and 5 are not in the table, so the text is left unchanged.
    for (int code : {10040, 10050, 10140, 10150, 10250})
        Format_COM_Error(t.st, 0x80004005, code);
    EXPECT_EQ(t.st.comErrorText, "before");
}

}  // namespace
}  // namespace vx
