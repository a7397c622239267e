// Where the Writer backend is missing, or still registered after its file
// went (its package removed), the start-up chooser offers only the file
// chooser and `verbatrix --writer` says so.
#include "app/main_window_runner.h"
#include "platform/com/com.h"
#include "platform/com/registration.h"
#include "platform/registry.h"
#include "process_document/document_component.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

class WriterMissingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistryFile registry(folder.registryPath());
        ASSERT_TRUE(registry.load());
        registry.removeKey("vxwriter.clsdll");  // as on a machine without LibreOffice
        ASSERT_TRUE(registry.save());
        com::SetRegistryPath(folder.registryPath());
    }
    void TearDown() override { com::SetRegistryPath(""); }

    TempProgramFolder folder;
    TestState t;
};

TEST_F(WriterMissingTest, TheChooserOffersOnlyTheFileChooser)
{
    EXPECT_EQ(Choose_Writer_Or_File(t.st, [] { return std::string("/tmp/chosen.odt"); }), "/tmp/chosen.odt");
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_FALSE(Using_Writer_Backend(t.st));
}

TEST_F(WriterMissingTest, WriterOptionSaysLibreOfficeIsNotInstalled)
{
    EXPECT_FALSE(Use_Writer_Backend(t.st));
    EXPECT_EQ(t.boxes.texts(), std::vector<std::string>{"LibreOffice Writer is not installed."});
    EXPECT_FALSE(Using_Writer_Backend(t.st));
}

// The registration left behind by a removed package names a file that is gone.
class WriterGoneTest : public WriterMissingTest {
protected:
    void SetUp() override
    {
        WriterMissingTest::SetUp();
        RegistryFile registry(folder.registryPath());
        ASSERT_TRUE(registry.load());
        com::Register_Server(registry, com::kWriterProgId, com::kWriterClsid, folder.root() + "/gone/libvxwriter.so");
        ASSERT_TRUE(registry.save());
    }
};

TEST_F(WriterGoneTest, NeitherTheChooserNorTheWriterOptionUsesIt)
{
    EXPECT_EQ(Choose_Writer_Or_File(t.st, [] { return std::string("/tmp/chosen.odt"); }), "/tmp/chosen.odt");
    EXPECT_TRUE(t.boxes.shown.empty());
    EXPECT_FALSE(Use_Writer_Backend(t.st));
    EXPECT_EQ(t.boxes.texts(), std::vector<std::string>{"LibreOffice Writer is not installed."});
    EXPECT_FALSE(Using_Writer_Backend(t.st));
}

}  // namespace
}  // namespace vx::test
