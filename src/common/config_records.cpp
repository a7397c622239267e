/*
 * Loads the configuration text records from line files in the configuration folder into
 * st.records, and reads or writes the binary options block. Each text reader pushes its module,
 * empties a line buffer, reads the file, then cuts each text line to its field width and turns
 * numeric lines into integers. A nonzero read code is returned at once, and the record is left as
 * it was. The user record's file name comes from the setup record, so Transfer_Setup_Data has to
 * run first.
 */
#include "common/config_records.h"

#include "common/program_state.h"

#include <algorithm>
#include <cstdlib>

namespace vx {
namespace {

// A text that must fit a field of the given width (terminator included).
std::string field(const std::string& text, size_t width) { return text.substr(0, width - 1); }

// The C rule for leading digits: text that does not start with a number is 0.
std::int32_t number(const std::string& text) { return static_cast<std::int32_t>(std::atol(text.c_str())); }

// Clears a line buffer, reads the record's file and returns its code.
int readRecord(ProgramState& st, int module, const std::string& fileName, LineBuffer& lines)
{
    Push_Module(st, module);
    // Every slot starts empty, so a slot the read leaves unset gives an empty field and a number
    // of 0.
    lines.fill(std::string());
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    return Read_Line_File(st, path + fileName, lines);
}

int readNameList(ProgramState& st, int module, const std::string& fileName, NameListRecord& record)
{
    LineBuffer lines;
    if (const int rc = readRecord(st, module, fileName, lines); rc != 0)
        return rc;
    // A width counts a terminator, so header1 keeps at most 100 characters, header2 20 and each
    // name 50.
    record.header1 = field(lines[0], 101);
    record.header2 = field(lines[1], 21);
    record.count = number(lines[2]);
    // record.count keeps the value as written, but only 0 to kLineSlots - 3 names are read, so
    // lines[3 + i] stays inside the buffer; a negative or non-numeric count reads no names.
    const int n = std::clamp<int>(record.count, 0, kLineSlots - 3);
    record.names.clear();
    for (int i = 0; i < n; ++i)
        record.names.push_back(field(lines[3 + i], 51));
    Push_Module(st, module);
    return 0;
}

}  // namespace

int Transfer_Setup_Data(ProgramState& st)
{
    LineBuffer lines;
    if (const int rc = readRecord(st, kModTransferSetupData, st.folders.setupRecordFile, lines); rc != 0)
        return rc;
    SetupRecord& r = st.records.setup;
    r.header1 = field(lines[0], 101);
    r.header2 = field(lines[1], 21);
    r.userName = field(lines[2], 51);
    r.userRecordFile = field(lines[3], 51);
    Push_Module(st, kModTransferSetupData);
    return 0;
}

int Transfer_User_Data(ProgramState& st)
{
    LineBuffer lines;
    // This name is set by Transfer_Setup_Data.
    if (const int rc = readRecord(st, kModTransferUserData, st.records.setup.userRecordFile, lines); rc != 0)
        return rc;
    UserRecord& r = st.records.user;
    r.header1 = field(lines[0], 101);
    r.header2 = field(lines[1], 21);
    r.userName = field(lines[2], 51);
    r.languageName = field(lines[3], 51);
    r.lexiconName = field(lines[4], 51);
    r.lexiconFile = field(lines[5], 51);
    // lines[6] to lines[16] hold the eleven settings; a line not starting with a number gives 0.
    for (int i = 0; i < 11; ++i)
        r.settings[i] = number(lines[6 + i]);
    Push_Module(st, kModTransferUserData);
    return 0;
}

int Transfer_Language_Data(ProgramState& st)
{
    return readNameList(st, kModTransferLanguageData, st.folders.languageRecordFile, st.records.languages);
}

int Transfer_Users_Avaliable_Data(ProgramState& st)
{
    return readNameList(st, kModTransferUsersAvailableData, st.folders.usersAvailableRecordFile,
                        st.records.usersAvailable);
}

int Transfer_Lexicon_Data(ProgramState& st)
{
    LineBuffer lines;
    if (const int rc = readRecord(st, kModTransferLexiconData, st.folders.lexiconRecordFile, lines); rc != 0)
        return rc;
    LexiconListRecord& r = st.records.lexicons;
    r.header1 = field(lines[0], 101);
    r.header2 = field(lines[1], 21);
    r.count = number(lines[2]);
    // Each lexicon takes two lines, name then file name, so at most (kLineSlots - 3) / 2 pairs fit
    // after the three header lines; with n pairs the last line read is lines[2n + 2].
    const int n = std::clamp<int>(r.count, 0, (kLineSlots - 3) / 2);
    r.lexicons.clear();
    for (int i = 0; i < n; ++i)
        r.lexicons.emplace_back(field(lines[3 + 2 * i], 20), field(lines[4 + 2 * i], 21));
    Push_Module(st, kModTransferLexiconData);
    return 0;
}

int Transfer_Options(ProgramState& st, int direction)
{
    // Checked before any path is built, so a bad direction touches no file.
    if (direction != 0 && direction != 1)
        return -101;
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    path += kProgramOptionsFile;
    return Transfer_Block(st, direction == 0 ? kTransferRead : kTransferWrite, st.options.bytes.data(),
                          ProgramOptions::size, path);
}

}  // namespace vx
