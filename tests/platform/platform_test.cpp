#include "platform/codepage.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vx {
namespace {

TEST(Registry, ValuesSurviveASaveAndLoad)
{
    test::TempProgramFolder folder(false);
    RegistryFile reg(folder.root() + "/sub/registry.ini");
    EXPECT_FALSE(reg.load());
    reg.setValue(kProgramFolderKey, kProgramFolderValue, "/home/ann/My Folder");
    ASSERT_TRUE(reg.save());
    RegistryFile again(reg.path());
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(again.hasKey(kProgramFolderKey));
    EXPECT_EQ(again.value(kProgramFolderKey, kProgramFolderValue).value_or(""), "/home/ann/My Folder");
    EXPECT_FALSE(again.value(kProgramFolderKey, "Other").has_value());
}

TEST(Codepage, RoundTripsAndSubstitution)
{
    bool lossless = false;
    EXPECT_EQ(cp1252::fromUtf8("caf\xC3\xA9 \xE2\x80\x99 \xE2\x84\xA2", &lossless), "caf\xE9 \x92 \x99");
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp1252::toUtf8("caf\xE9 \x92"), "caf\xC3\xA9 \xE2\x80\x99");
    EXPECT_EQ(cp1252::fromUtf8("\xE4\xB8\xAD", &lossless), "?");  // a CJK character
    EXPECT_FALSE(lossless);
    EXPECT_FALSE(cp1252::canHold("\xF0\x9F\x98\x80"));
    EXPECT_EQ(cp1252::fromUtf16(u"it\u2019s"), "it\x92s");
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstReleases)
{
    test::TempProgramFolder folder(false);
    SingleInstanceLock first(folder.root() + "/app.lock");
    ASSERT_TRUE(first.acquire());
    // flock() locks belong to the open file, so another process is needed.
    const pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock second(folder.root() + "/app.lock");
        _exit(second.acquire() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    first.release();
    SingleInstanceLock third(folder.root() + "/app.lock");
    EXPECT_TRUE(third.acquire());
}

TEST(SingleInstance, RunningWindowCell)
{
    RunningWindowCell cell("/verbatrix-test-cell-" + std::to_string(getpid()));
    EXPECT_EQ(cell.read(), 0u);
    EXPECT_TRUE(cell.write(0x1234));
    EXPECT_EQ(cell.read(), 0x1234u);
    cell.remove();
}

}  // namespace
}  // namespace vx
