// The language server in a real editor: Neovim, headless, runs a script that
// starts the server as a user's configuration would and edits through it.
#include "cli_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace vx::test {
namespace {

class LanguageServerInNeovim : public CliFixture {};

TEST_F(LanguageServerInNeovim, ReplacesAWordAndFollowsEdits)
{
    if (std::system("command -v nvim >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Neovim is not installed (Debian package neovim).";
    writeFile(path("notes.md"), "Their dog.\n\nMore `their` than before.\n");
    const std::string command =
        "cd '" + temp.root() + "' && env HOME='" + temp.root() + "' XDG_CONFIG_HOME='" + temp.root() +
        "/config' XDG_DATA_HOME='" + temp.root() + "/nvim-data' XDG_STATE_HOME='" + temp.root() +
        "/nvim-state' XDG_RUNTIME_DIR='" + temp.root() + "/run' VX_CLI='" VX_TEST_BINARY_DIR
        "/src/verbatrix-cli' VX_PROGRAM='" + program + "' VX_DOCUMENT='" + path("notes.md") + "' VX_RESULT='" +
        path("result.txt") + "' timeout 60 nvim --headless --clean -n -c 'luafile " VX_TEST_SOURCE_DIR
        "/tests/fixtures/lsp/neovim_session.lua' >'" + path("nvim.log") + "' 2>&1";
    std::system(command.c_str());
    ASSERT_TRUE(std::filesystem::exists(path("result.txt"))) << readFile(path("nvim.log"));
    EXPECT_EQ(readFile(path("result.txt")), "ok");
}

}  // namespace
}  // namespace vx::test
