// Documents the component has changed open in LibreOffice with only the
// chosen words different: each is converted to plain text by a headless
// LibreOffice (when installed) and compared with the text expected.
#include "component/component_client.h"
#include "component/document_builder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

// The text LibreOffice reads from the document, its line ends made "\n" and
// its byte order mark dropped; empty when it could not convert it.
std::string libreOfficeText(const std::string& document, const std::string& folder)
{
    const std::string out = folder + "/converted";
    const std::string command = "soffice -env:UserInstallation=file://" + folder + "/lo-profile --headless --convert-to txt:Text --outdir '" +
                                out + "' '" + document + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    std::string text = readFile(out + "/" + fs::path(document).stem().string() + ".txt");
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::string lines;
    for (const char c : text)
        if (c != '\r')
            lines.push_back(c);
    return lines;
}

TEST(LibreOfficeTest, ChangedDocumentsOpenWithOnlyTheChosenWordsDifferent)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    ComponentFolder folder;
    const std::string docxBody =
        "<w:p><w:r><w:t xml:space=\"preserve\">We saw the</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ir</w:t></w:r>"
        "<w:r><w:t xml:space=\"preserve\"> dog sit be</w:t><w:softHyphen/><w:t>low the tree, then</w:t></w:r>"
        "<w:r><w:tab/><w:t xml:space=\"preserve\">loose the lead.</w:t></w:r></w:p>"
        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Its cell is there.</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
    const std::string odtText =
        "<text:p>We saw the<text:span text:style-name=\"b\">ir</text:span> dog sit be\xC2\xADlow the tree, then<text:tab/> "
        "loose the lead.</text:p><text:p>Its cell is there.</text:p>";
    const struct {
        std::string name, bytes, text;
    } cases[] = {
        {"changed.docx", zipBytes(docxEntries(docxBody)), "We saw there dog sit above the tree, than\tlose the lead.\nIt's cell is there.\n"},
        {"changed.odt", zipBytes(odtEntries(odtText)), "We saw there dog sit above the tree, than\t lose the lead.\nIt's cell is there.\n"},
    };
    const std::pair<std::string, std::string> changes[] = {{"their", "there"}, {"below", "above"}, {"then", "than"},
                                                           {"loose", "lose"},  {"Its", "It's"}};
    for (const auto& k : cases) {
        const std::string path = folder.path(k.name);
        writeFile(path, k.bytes);
        Component c;
        ASSERT_EQ(c.open(path), 0) << k.name;
        std::int32_t position = 0;
        std::size_t made = 0;
        for (Word w = c.next(position); w.status == 0; w = c.next(position))
            for (const auto& [from, to] : changes)
                if (w.text.substr(0, w.text.find(' ')) == from) {
                    EXPECT_EQ(c.replace(to, position).status, 1) << k.name << ": " << from;
                    ++made;
                }
        EXPECT_EQ(made, std::size(changes)) << k.name;
        EXPECT_EQ(libreOfficeText(path, folder.path("")), k.text) << k.name;
        // The backup is the original, byte for byte, and opens as it was.
        EXPECT_EQ(readFile(folder.path(fs::path(k.name).stem().string() + ".backup" + fs::path(k.name).extension().string())), k.bytes);
    }
}

}  // namespace
}  // namespace vx::test
